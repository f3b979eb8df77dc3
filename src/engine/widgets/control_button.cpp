/*
 * Shows one background for the current state and turns a finger's touches into states and events.
 * A touch that is accepted highlights the button and sends TouchDown; moves switch the highlight
 * as the finger leaves and returns, and the lift reports whether it ended inside. The backgrounds
 * and the title are children, and setPreferredSize keeps them centred on the button.
 */
#include "engine/widgets/control_button.h"

#include "engine/actions/actions.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr int kZoomAction = 0x200f;
constexpr float kZoomScale = 1.1f;
constexpr float kZoomSeconds = 0.05f;

}  // namespace

ControlButton::ControlButton(NineSlice* background) {
  setAnchor({0.5f, 0.5f});
  listenToTouches(TouchMode::Swallow);
  if (background) setBackground(ControlState::Normal, background);
}

void ControlButton::setBackground(ControlState state, NineSlice* background) {
  NineSlice*& slot = backgrounds_[static_cast<int>(state)];
  if (slot) slot->removeFromParent();
  slot = add(background, {.z = -1});
  // A button without a size takes the background's; a later background is stretched to the size
  // already set.
  setPreferredSize(size() == Size{} ? background->size() : size());
  // Settles visibility again: a Disabled background added while the button is Normal must stay
  // hidden.
  setState(state_);
}

void ControlButton::setTitle(Label* title) {
  if (title_) title_->removeFromParent();
  title_ = add(title);
  setPreferredSize(size() == Size{} ? title->size() : size());
}

void ControlButton::setPreferredSize(Size size) {
  setSize(size);
  if (title_) title_->setPosition(center());
  for (NineSlice* background : backgrounds_) {
    if (!background) continue;
    background->setSize(size);
    background->setPosition(center());
  }
}

void ControlButton::setState(ControlState state) {
  state_ = state;
  const NineSlice* wanted = backgrounds_[static_cast<int>(state)];
  if (!wanted) wanted = backgrounds_[static_cast<int>(ControlState::Normal)];
  for (NineSlice* background : backgrounds_) {
    if (background) background->setVisible(background == wanted);
  }
}

void ControlButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  setState(enabled ? ControlState::Normal : ControlState::Disabled);
}

void ControlButton::setHighlighted(bool highlighted) {
  // A disabled button keeps its look, yet the lines below still run, so one that is disabled while
  // pressed shrinks back on the next move or lift.
  if (enabled_) setState(highlighted ? ControlState::Highlighted : ControlState::Normal);
  // Stores the flag and goes on only if it changed; otherwise each move inside the button would
  // restart the zoom.
  if (std::exchange(highlighted_, highlighted) == highlighted || !zooms_) return;
  // Growing and shrinking share this tag, so that two zooms never pull at the scale together.
  stopActions(kZoomAction);
  run(scaleTo(kZoomSeconds, highlighted ? kZoomScale : 1), kZoomAction);
}

bool ControlButton::touchBegan(const Touch& touch) {
  // A second finger is refused while the first is held.
  if (!enabled_ || !isShown() || !covers(touch.position) || input().holdsFinger(*this)) return false;
  setHighlighted(true);
  send(ControlEvent::TouchDown);
  return true;
}

void ControlButton::touchMoved(const Touch& touch) { setHighlighted(enabled_ && covers(touch.position)); }

void ControlButton::touchEnded(const Touch& touch) {
  // The highlight goes before the event is sent, so the callback finds the button already
  // released.
  setHighlighted(false);
  if (enabled_ && isShown())
    send(covers(touch.position) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::touchCancelled(const Touch&) { setHighlighted(false); }

}  // namespace engine

/*
 * Provides the layer that blocks touches beneath a dialog, with optional background, title bar,
 * buttons and icon. Construction registers for swallowed touches and then adds the parts of the
 * dressing, the title before the pieces that hang on it. The title buttons, closeView and a
 * self-dismissing touch all end in removeFromParent, which takes the background along. Entering
 * the stage cancels other fingers before the owner's callback runs.
 */
#include "kit/ui/pop_layer.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace PZUI {

PZPopLayer* PZPopLayer::create(std::initializer_list<Node*> children) {
  auto* layer = make<PZPopLayer>();
  for (Node* child : children) layer->add(child);
  return layer;
}

PZPopLayer* PZPopLayer::create(const Dressing& dressing) { return make<PZPopLayer>(dressing); }

PZPopLayer* PZPopLayer::createVeil() {
  PZPopLayer* veil = create();
  veil->setIsSelfDismiss(false);
  veil->run(dimming());
  return veil;
}

PZPopLayer::PZPopLayer() { listenToTouches(TouchMode::Swallow, kTouchPriority); }

PZPopLayer::PZPopLayer(const Dressing& dressing) : PZPopLayer() {
  if (dressing.background) addBackground(dressing);
  // Buttons and icon are children of the title. Without it no button is made, and a touch still
  // dismisses the layer.
  if (!dressing.title) return;
  setTitleBackground(dressing.title);
  if (dressing.close) addTitleButton(dressing.close, dressing.closePressed, false);
  if (dressing.confirm) addTitleButton(dressing.confirm, dressing.confirmPressed, true);
  if (dressing.icon) setIcon(dressing.icon);
}

ActionPtr PZPopLayer::dimming() { return fadeTo(0.3f, 150); }

void PZPopLayer::addBackground(const Dressing& dressing) {
  Sprite* sprite = Sprite::create(dressing.background);
  // Remembered because a background added to the scene is no child of this layer and would
  // otherwise stay behind on removal.
  background_ = sprite;
  if (dressing.scene) {
    dressing.scene->add(
        sprite, {.at = windowSize().center(), .scale = PZUtilities::calculateFillScaleTimes(kSizeDevice)});
  } else {
    add(sprite, {.at = kSizeDevice.center()});
  }
}

void PZPopLayer::addTitleButton(const Picture& normal, const Picture& pressed, bool atRight) {
  auto* button = MenuItem::create(normal, pressed, {this, &PZPopLayer::goBackCallBack});
  // Half the width puts the button flush with the edge: one 60 wide is centred 30 from it.
  const float inset = button->width() / 2;
  addButton(*title_, button, {.at = {atRight ? kSizeDevice.width - inset : inset, title_->height() / 2}});
  // With a button to close it, a touch elsewhere must no longer do so.
  selfDismiss_ = false;
}

Sprite* PZPopLayer::setTitleBackground(Picture picture) {
  // The buttons and icon on the old title go with it.
  if (title_) title_->removeFromParent();
  title_ = add(Sprite::create(std::move(picture)), {.at = kSizeDevice.at(0, 1), .anchor = {0, 1}});
  return title_;
}

void PZPopLayer::setIcon(Picture picture) {
  if (!title_) return;
  if (icon_) icon_->removeFromParent();
  icon_ = title_->add(Sprite::create(std::move(picture)), {.at = title_->center()});
}

void PZPopLayer::removeFromParent() {
  ColorLayer::removeFromParent();
  if (background_) background_->removeFromParent();
}

// What other fingers hold under the dialog would otherwise go on: a button would fire and open a second
// one, a tool would reach its target.
void PZPopLayer::onEnter() {
  // A hidden layer takes no touches, so it leaves the other fingers alone.
  if (isShown()) input().cancelFingersBelow(*this);
  onEnter_();
}

bool PZPopLayer::touchBegan(const Touch&) {
  // A touch that is refused here can go on to what lies below.
  if (!isShown()) return false;
  touched_ = true;
  if (selfDismiss_) removeFromParent();
  // The touch that dismisses the layer is still claimed, so it does not also press something
  // underneath.
  return true;
}

}  // namespace PZUI

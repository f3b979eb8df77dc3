/*
 * Keeps one button of a set disabled as the chosen one, and reports choices made through choose,
 * which updates the index first so that a listener reads the new one.
 */
#include "doodle/widgets/button_group.h"

using namespace engine;

namespace QuilloDraw {

ButtonGroup::ButtonGroup(Size size) {
  setAnchor({0.5f, 0.5f});
  setSize(size);
}

void ButtonGroup::setSelectedIndex(int index) {
  selectedIndex_ = index;
  // With -1, or an index past the end, no button matches and all are enabled.
  for (int i = 0; i < std::ssize(buttons_); ++i) buttons_[i]->setEnabled(i != index);
}

HXPlusControlButton* ButtonGroup::makeChoice(NineSlice* normal, NineSlice* selected, Callback onTouchDown) {
  auto* button = twoFacedButton<HXPlusControlButton>(normal, ControlState::Disabled, selected);
  button->on(ControlEvent::TouchDown, std::move(onTouchDown));
  return button;
}

void ButtonGroup::setAllButtons(std::vector<HXPlusControlButton*> buttons) {
  for (Node* old : std::exchange(buttons_, std::move(buttons))) old->removeFromParent();
  for (Node* button : buttons_) add(button);
}

void ButtonGroup::choose(int index) {
  setSelectedIndex(index);
  valueChanged_();
}

}  // namespace QuilloDraw

#include "doodle/widgets/button_group.h"

#include <algorithm>

using namespace engine;

namespace QuilloDraw {

ButtonGroup::ButtonGroup(Size size) {
  setAnchor({0.5f, 0.5f});
  setSize(size);
}

void ButtonGroup::setSelectedIndex(int index) {
  selectedIndex_ = index;
  for (int i = 0; i < std::ssize(buttons_); ++i) buttons_[i]->setEnabled(i != index);
}

HXPlusControlButton* ButtonGroup::addChoice(NineSlice* normal, NineSlice* selected) {
  auto* button = add(twoFacedButton<HXPlusControlButton>(normal, ControlState::Disabled, selected));
  button->on(ControlEvent::TouchDown, {this, &ButtonGroup::choose, static_cast<int>(buttons_.size())});
  return buttons_.emplace_back(button);
}

void ButtonGroup::removeAllChoices() {
  for (Node* button : std::exchange(buttons_, {})) button->removeFromParent();
}

void ButtonGroup::setLayout(const std::vector<int>& rows) {
  const Size slot{width() / static_cast<float>(std::ranges::max(rows)),
                  height() / static_cast<float>(rows.size())};
  auto button = buttons_.begin();
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < rows[row] && button != buttons_.end(); ++column, ++button) {
      const Vec2 fromTopLeft = slot.at(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
      (*button)->setPosition({fromTopLeft.x, height() - fromTopLeft.y});
    }
  }
}

void ButtonGroup::choose(int index) {
  setSelectedIndex(index);
  valueChanged_();
}

}  // namespace QuilloDraw

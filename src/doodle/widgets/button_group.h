#pragma once

#include <vector>

#include "doodle/widgets/control_buttons.h"

namespace QuilloDraw {

/// Buttons of which one is selected. A touch-down selects at once and reports it. The selected button is the
/// disabled one: that gives it its look, and keeps it from being chosen again.
class ButtonGroup : public engine::Node {
 public:
  /// -1 before the first selection.
  int getSelectedIndex() const { return selectedIndex_; }
  /// Reports nothing.
  void setSelectedIndex(int index);
  void setValueChangedSelector(engine::Callback callback) { valueChanged_ = std::move(callback); }

  const std::vector<HXPlusControlButton*>& getAllButtons() const { return buttons_; }

 protected:
  /// Anchored at its centre.
  explicit ButtonGroup(engine::Size size);

  static HXPlusControlButton* makeChoice(engine::NineSlice* normal, engine::NineSlice* selected,
                                         engine::Callback onTouchDown);
  /// In the order of their indices, and in place of the old ones.
  void setAllButtons(std::vector<HXPlusControlButton*> buttons);
  /// Selects and reports.
  void choose(int index);

 private:
  std::vector<HXPlusControlButton*> buttons_;
  int selectedIndex_ = -1;
  engine::Callback valueChanged_;
};

}  // namespace QuilloDraw

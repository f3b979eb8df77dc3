#pragma once

#include <optional>

#include "doodle/catalogue/pen_settings.h"
#include "doodle/widgets/button_group.h"

namespace QuilloDraw {

/// A button group that is laid out as a grid.
class CellList : public ButtonGroup {
 protected:
  using ButtonGroup::ButtonGroup;

  HXPlusControlButton* makeCell(int index, engine::NineSlice* normal, engine::NineSlice* selected);
  /// Spreads the cells over the whole list, row by row from the top; `rows` says how many each row has.
  void setLayout(const std::vector<int>& rows);

 private:
  void penCellSelectedCallback(int index) { choose(index); }
};

/// The grid of one pen's colours, the normal pen's at first. The random-colour pen has a single large cell.
class DrawPensListLayer : public CellList {
 public:
  explicit DrawPensListLayer(engine::Size size) : CellList(size) { setPenType(PenType::Normal); }
  static DrawPensListLayer* create(engine::Size size) { return engine::make<DrawPensListLayer>(size); }

  /// Builds that pen's cells, of which none looks selected until `setSelectedIndex`.
  void setPenType(PenType pen);
  /// The random-colour pen's cell has no selected look, and stays pressable: it is how that pen is taken.
  void setSelectedIndex(int index);

 private:
  std::optional<PenType> pen_;
};

/// The grid of the stamps.
class DrawStampsListLayer : public CellList {
 public:
  explicit DrawStampsListLayer(engine::Size size) : CellList(size) { loadButtons(); }
  static DrawStampsListLayer* create(engine::Size size) { return engine::make<DrawStampsListLayer>(size); }

  void loadButtons();
};

}  // namespace QuilloDraw

#pragma once

#include <functional>

#include "engine/widgets/menu.h"
#include "engine/widgets/scroll_view.h"

/// Rows of equal cells, filled from the top left.
struct GridShape {
  int count = 0;
  int perRow = 0;
  engine::Size cell;

  /// Without room for a cell in a row, the grid is empty.
  int rows() const { return count > 0 && perRow > 0 ? (count + perRow - 1) / perRow : 0; }
  /// The middle of a cell's top edge, measured from the grid's bottom left.
  engine::Vec2 topOfCell(int index) const {
    const int row = index / perRow;
    return cell.at(static_cast<float>(index % perRow) + 0.5f, static_cast<float>(rows() - row));
  }
};

/// What every scrolling grid of buttons shares. It hears a finger before the cells do, and switches them off
/// while that finger scrolls, so that lifting it presses nothing. A grid that fits its view does not scroll.
class GridView : public engine::ScrollView {
 public:
  static constexpr int kTouchPriority = -129;

  explicit GridView(engine::Size viewSize);

 protected:
  /// Starts again with an empty container of that height, scrolled to its top.
  void resetContent(float height);
  /// Fills `menu` with the cells, moved by `shift`, and puts it into the container.
  void addCells(engine::Menu* menu, const GridShape& shape,
                const std::function<engine::MenuItem*(int)>& cellAt, engine::Vec2 shift = {});
  engine::Menu* cellMenu() const { return menu_; }
  void setCellsEnabled(bool enabled);

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch&) override { setCellsEnabled(true); }
  void touchCancelled(const engine::Touch&) override { setCellsEnabled(true); }
  void didScroll() override;

 private:
  engine::Menu* menu_ = nullptr;
  float lastOffset_ = 0;
};

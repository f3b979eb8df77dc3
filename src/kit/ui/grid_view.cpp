/*
 * Lays out cells in a scrolling container and keeps a scrolling finger from pressing them. A
 * subclass resets the content first and then adds cells, since both work on the current container.
 */
#include "kit/ui/grid_view.h"

using namespace engine;

namespace {

/// A finger that moves the content further than this at once is scrolling, not pressing.
constexpr float kScrollThreshold = 5;

}  // namespace

GridView::GridView(Size viewSize) : ScrollView(viewSize) {
  setAnchor({0, 0});
  setTouchPriority(kTouchPriority);
}

void GridView::resetContent(float height) {
  // Forgotten along with the old container, so that setCellsEnabled does not reach for cells that
  // are gone.
  menu_ = nullptr;
  Layer* content = Layer::create();
  content->setSize({width(), height});
  setContainer(content);
  setOffset(topOffset());
}

void GridView::addCells(Menu* menu, const GridShape& shape, const std::function<MenuItem*(int)>& cellAt,
                        Vec2 shift) {
  // The test of the rows keeps topOfCell from dividing by zero. With 7 cells, 3 to a row, cell 4
  // sits at 1.5 widths and 2 heights.
  for (int index = 0; index < shape.count && shape.rows() > 0; ++index) {
    menu->add(cellAt(index), {.at = shape.topOfCell(index) + shift, .anchor = {0.5f, 1}});
  }
  menu_ = container()->add(menu, {.anchor = {0, 0}});
}

void GridView::setCellsEnabled(bool enabled) {
  if (!menu_) return;
  menu_->setEnabled(enabled);
  for (MenuItem* cell : menu_->items()) cell->setEnabled(enabled);
}

bool GridView::touchBegan(const Touch& touch) {
  return container()->height() > height() && ScrollView::touchBegan(touch);
}

void GridView::didScroll() {
  // Compares with the previous call, not with the start of the drag.
  if (isDragging() && std::abs(offset() - lastOffset_) > kScrollThreshold) setCellsEnabled(false);
  lastOffset_ = offset();
}

/*
 * Puts a scrolling grid of cells on the running scene and fills it from a delegate. reloadData
 * asks the delegate for its counts, sizes and covered height during the call, so whatever the
 * answers rest on, such as the bar, must exist by then.
 */
#include "minigames/frame/scroll_view.h"

#include "engine/engine.h"
#include "minigames/frame/util.h"

using namespace engine;

namespace {

/// A menu that cannot be touched above a height in the window.
class MenuBelow : public Menu {
 public:
  explicit MenuBelow(float ceiling) : Menu({}), ceiling_(ceiling) {}

 protected:
  MenuItem* itemAt(Vec2 point) const override { return point.y < ceiling_ ? Menu::itemAt(point) : nullptr; }

 private:
  float ceiling_;
};

}  // namespace

Node* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate) {
  Node* layer = MiniGameUtil::scaleLayerToLeftbottom(Layer::create(), kMiniGameSizeDevice);
  // The window's size in the frame's units: with a frame 320 wide, a window of 640 by 960 gives
  // 320 by 480.
  const Size viewSize = windowSize() * (kMiniGameSizeDevice.width / windowSize().width);
  layer->add(createWithSize(viewSize, delegate))->reloadData();
  return director().runningScene()->add(layer, {.z = 1});
}

void MiniGameScrollView::reloadData() {
  const GridShape shape{.count = delegate_->numberOfCellInScrollView(this),
                        .perRow = delegate_->numberOfCellInARow(this),
                        .cell = delegate_->sizeOfCellInScrollView(this)};
  // One row more than the cells fill: four rows of 152 make 5 * 152 = 760.
  resetContent(static_cast<float>(shape.rows() + 1) * shape.cell.height);
  const auto cellAt = [this](int index) { return delegate_->itemInScrollViewAtIndex(this, index); };
  Menu* menu = make<MenuBelow>(windowSize().height - delegate_->coveredHeightOfScrollView(this));
  addCells(menu, shape, cellAt, kMiniGameSizeDevice.at(0.02f, 0.2f));
}

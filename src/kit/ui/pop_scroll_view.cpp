/*
 * Opens a grid of cells as a pop-up over the running scene and folds it away again. Showing
 * creates the dark layer, fills the view with small cells from the delegate and grows them to full
 * size. Closing shrinks the cells while the view fades, then removes the layer with everything on
 * it. The closing_ flag makes that a single pass, whether the close button or the owner starts it.
 */
#include "kit/ui/pop_scroll_view.h"

#include "engine/engine.h"
#include "kit/app/sounds.h"
#include "kit/ui/menus.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

constexpr float kW = kSizeDevice.width;
constexpr float kPopSeconds = 0.3f;
constexpr float kFoldedCellScale = 0.1f;

}  // namespace

PZUI::PZPopLayer* PZScrollView::showPopupScrollViewWithDelegate(PZScrollViewDelegate* delegate) {
  auto* popUp = PZUI::PZPopLayer::create();
  popUp->setIsSelfDismiss(false);
  director().runningScene()->add(PZUtilities::scaleLayerToLeftbottom(popUp), {.z = 10});

  // The height follows the window's proportions: a window of 640 by 960 with a kW of 320 gives 320
  // by 480.
  auto* view = createWithSize({kW, kW * windowSize().height / windowSize().width}, delegate);
  view->reloadData();
  popUp->add(view);

  popUp->run(PZUI::PZPopLayer::dimming());
  // Needs the cells that reloadData has just made at the folded scale.
  for (MenuItem* cell : view->cellMenu()->items()) cell->run(scaleTo(kPopSeconds, 1));
  return popUp;
}

void PZScrollView::reloadData() {
  const GridShape shape{delegate_->numberOfCellInScrollView(this), delegate_->numberOfCellInARow(this),
                        delegate_->sizeOfCellInScrollView(this)};
  // Three rows of cells 100 high give a content height of 400. This comes before addHeader, which
  // measures from the container's top.
  resetContent(static_cast<float>(shape.rows() + 1) * shape.cell.height);  // the top band is the header's
  addHeader();
  addCells(PZMenu::createWithArray({}), shape, [this](int index) {
    MenuItem* cell = delegate_->itemInScrollViewAtIndex(this, index);
    cell->setScale(kFoldedCellScale);
    return cell;
  });
}

void PZScrollView::addHeader() {
  auto* bar = Sprite::create("ui_slt.png");
  const Vec2 middle{kW / 2, container()->height() - bar->height() / 2};
  container()->add(bar, {.at = middle, .scale = kW / bar->width()});
  container()->add(Sprite::create("ui_choose.png"), {.at = middle});

  auto* close = MenuItem::create("ui_cancel.png", "ui_cancel.png", {this, &PZScrollView::removeScrollView});
  // The button's centre is one button width from the right edge, which leaves half a width free.
  container()->add(PZMenu::createWithArray({close}), {.at = {kW - close->width(), middle.y}});
}

void PZScrollView::removeScrollView() {
  // A tap during the closing animation neither sounds nor reports again.
  if (closing_) return;
  audio().playEffect(sounds::kSubButton);
  delegate_->clickCloseButtonScrollView();
  removePopScrollView();
}

void PZScrollView::removePopScrollView() {
  if (std::exchange(closing_, true)) return;
  ignoreTouches();  // or the end of a scroll would switch the cells on again
  setCellsEnabled(false);
  for (MenuItem* cell : cellMenu()->items()) {
    // A cell may still be growing, and that action would work against the shrinking one.
    cell->stopActions();
    cell->run(scaleTo(kPopSeconds, kFoldedCellScale));
  }
  // The fade lasts as long as the shrinking, so the view is removed when both are done.
  run(sequence(fadeOut(kPopSeconds), call(this, &PZScrollView::removeCallFunc)));
}

void PZScrollView::removeCallFunc() {
  // The parent is the pop-up layer, so the darkening goes together with the view.
  if (parent()) parent()->removeFromParent();
}

#pragma once

#include "kit/ui/grid_view.h"

class MiniGameScrollView;

/// Feeds a `MiniGameScrollView`.
class MiniGameScrollViewDelegate {
 public:
  virtual ~MiniGameScrollViewDelegate() = default;

  virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
  virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
  virtual engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
  virtual engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
  /// How much of the top of the window lies behind a bar. Cells that have scrolled there take no touch.
  virtual float coveredHeightOfScrollView(MiniGameScrollView* view) = 0;
};

/// The hub page's grid of games, which fills the window.
class MiniGameScrollView : public GridView {
 public:
  /// Shows the grid on the running scene, and gives its layer. The delegate must outlive it.
  static Node* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate);

  static MiniGameScrollView* createWithSize(engine::Size viewSize, MiniGameScrollViewDelegate* delegate) {
    return engine::make<MiniGameScrollView>(viewSize, delegate);
  }

  MiniGameScrollView(engine::Size viewSize, MiniGameScrollViewDelegate* delegate)
      : GridView(viewSize), delegate_(delegate) {}

  void reloadData();

 private:
  MiniGameScrollViewDelegate* delegate_;
};

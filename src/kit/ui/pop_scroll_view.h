#pragma once

#include "kit/ui/grid_view.h"
#include "kit/ui/pop_layer.h"

class PZScrollView;

/// Feeds a `PZScrollView` and hears its close button.
class PZScrollViewDelegate {
 public:
  virtual ~PZScrollViewDelegate() = default;

  virtual int numberOfCellInScrollView(PZScrollView* view) = 0;
  virtual int numberOfCellInARow(PZScrollView* view) = 0;
  virtual engine::Size sizeOfCellInScrollView(PZScrollView* view) = 0;
  virtual engine::MenuItem* itemInScrollViewAtIndex(PZScrollView* view, int index) = 0;
  virtual void clickCloseButtonScrollView() {}
};

/// A full-screen pop-up with a grid of cells under a header bar, as the wardrobe uses it.
class PZScrollView : public GridView {
 public:
  /// Shows the pop-up on the running scene, and gives its modal layer. The delegate must outlive it.
  static PZUI::PZPopLayer* showPopupScrollViewWithDelegate(PZScrollViewDelegate* delegate);

  /// Empty until `reloadData`.
  static PZScrollView* createWithSize(engine::Size viewSize, PZScrollViewDelegate* delegate) {
    return engine::make<PZScrollView>(viewSize, delegate);
  }

  PZScrollView(engine::Size viewSize, PZScrollViewDelegate* delegate)
      : GridView(viewSize), delegate_(delegate) {}

  void reloadData();
  /// Shrinks the cells and then removes the pop-up.
  void removePopScrollView();

 private:
  void addHeader();
  void removeScrollView();
  void removeCallFunc();

  PZScrollViewDelegate* delegate_;
  bool closing_ = false;
};

#pragma once

#include "kit/ui/grid_view.h"

class YRTouchableSprite;

/// The tally at the end of a visit. It lists the shared service's `toolResults`, pays for those that were
/// used, once, and leads back to the hall.
class LW_ToolsResultAlertDialog : public GridView {
 public:
  /// Builds the whole pop-up on the running scene, unless it is already there, and returns its modal layer.
  static Node* showPopupScrollViewWithDelegate();
  static LW_ToolsResultAlertDialog* createWithSize(engine::Size viewSize) {
    return engine::make<LW_ToolsResultAlertDialog>(viewSize);
  }

  using GridView::GridView;

  void reloadData();

 protected:
  void onEnter() override;

 private:
  static engine::MenuItem* createCell(const YRTouchableSprite& tool);
  void addTotal(Node& panel);
  void scrollToFirstRow();
  void removeScrollView();

  int total_ = 0;
  bool paid_ = false;
};

#pragma once

#include "doodle/menus/board_menu.h"
#include "doodle/menus/lists.h"

namespace QuilloDraw {

/// Chooses a stamp. A new one is reported, and then closes the menu.
class DrawStampsMenu : public BoardMenu {
 public:
  DrawStampsMenu();
  static DrawStampsMenu* create() { return engine::make<DrawStampsMenu>(); }

  int getSelectedIndex() const { return stamps_->getSelectedIndex(); }
  void setSelectedIndex(int index) { stamps_->setSelectedIndex(index); }
  void setStampChangedSelector(engine::Callback callback) { stampChanged_ = std::move(callback); }

 private:
  void drawStampsListLayerValueChangedCallback();

  DrawStampsListLayer* stamps_;
  engine::Callback stampChanged_;
};

}  // namespace QuilloDraw

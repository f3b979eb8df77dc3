#pragma once

#include "doodle/menus/board_menu.h"
#include "doodle/widgets/control_buttons.h"

namespace QuilloDraw {

/// Offers four places to send a painting to, and reports the one that is tapped. No screen opens it yet.
class DrawSaveMenu : public BoardMenu {
 public:
  DrawSaveMenu();
  static DrawSaveMenu* create() { return engine::make<DrawSaveMenu>(); }

  void setSaveToAlbumSelector(engine::Callback callback) { album_->on(kTap, std::move(callback)); }
  void setShareToTwitterSelector(engine::Callback callback) { twitter_->on(kTap, std::move(callback)); }
  void setShareToFacebookSelector(engine::Callback callback) { facebook_->on(kTap, std::move(callback)); }
  void setShareWithMailSelector(engine::Callback callback) { mail_->on(kTap, std::move(callback)); }

 private:
  static constexpr auto kTap = engine::ControlEvent::TouchUpInside;

  /// `quarter` points from the board's middle to the button: each of its coordinates is -1 or 1.
  HXMenuControlButton* addDestination(const char* icon, const char* captionKey, engine::Vec2 quarter);

  HXMenuControlButton* album_;
  HXMenuControlButton* twitter_;
  HXMenuControlButton* facebook_;
  HXMenuControlButton* mail_;
};

}  // namespace QuilloDraw

#pragma once

#include <vector>

#include "doodle/widgets/button_group.h"
#include "doodle/widgets/pen_picture.h"

namespace QuilloDraw {

/// The row of the five pens in the pens menu, each in the colour that it was last given. Its indices are the
/// pen types; it starts on the normal pen.
class DrawPenTypeSegmentedControl : public ButtonGroup {
 public:
  DrawPenTypeSegmentedControl();
  static DrawPenTypeSegmentedControl* create() { return engine::make<DrawPenTypeSegmentedControl>(); }

  void setNormalPenColor(engine::Color color) { tint(PenType::Normal, {color, color}); }
  void setLightPenColor(engine::Color color) { tint(PenType::Light, {color, color}); }
  void setDoubleColorPenColor(engine::Color outside, engine::Color inside) {
    tint(PenType::DoubleColor, {outside, inside});
  }
  void setChalkPenColor(engine::Color color) { tint(PenType::Chalk, {color, color}); }

 private:
  struct Icons {
    PenPicture* normal;
    PenPicture* selected;
  };

  void tint(PenType pen, PenColors colors);
  void segButtonPressedCallback(PenType pen) { choose(static_cast<int>(pen)); }

  std::vector<Icons> icons_;
};

/// Chooses what to paint on: a plain colour (index 0, at first) or a picture (index 1). Its third button asks
/// for the device's album and leaves the selection alone. No screen uses it yet.
class DrawBgTypeSegmentedControl : public ButtonGroup {
 public:
  DrawBgTypeSegmentedControl();
  static DrawBgTypeSegmentedControl* create() { return engine::make<DrawBgTypeSegmentedControl>(); }

  void setSysAlbumCallSelector(engine::Callback callback) {
    albumButton_->on(engine::ControlEvent::TouchUpInside, std::move(callback));
  }

 private:
  HXMenuControlButton* albumButton_;
};

}  // namespace QuilloDraw

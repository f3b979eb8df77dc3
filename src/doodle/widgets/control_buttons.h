#pragma once

#include <string>

#include "engine/widgets/control_button.h"

/// A control button that is asked for touches as early as a menu, and so before the pop layer that it is on.
class HXMenuControlButton : public engine::ControlButton {
 public:
  explicit HXMenuControlButton(engine::NineSlice* background = nullptr);

  static HXMenuControlButton* create(engine::NineSlice* background = nullptr) {
    return engine::make<HXMenuControlButton>(background);
  }
  static HXMenuControlButton* create(engine::Label* title, engine::NineSlice* background);
  static HXMenuControlButton* create(const std::string& title, const std::string& font, float fontSize);
};

namespace QuilloDraw {

/// A button that may disable itself on touch-down, and then reports no touch-up. Every control button does
/// so.
using HXPlusControlButton = HXMenuControlButton;

/// A button's background from a sheet's frame, with an icon in its middle, or `sink` points below that.
engine::NineSlice* buttonFace(const std::string& frame, engine::Node* icon = nullptr, float iconScale = 1,
                              float sink = 0);

/// A sprite of a sheet's frame.
inline engine::Sprite* frameSprite(const std::string& frame) {
  return engine::Sprite::create(engine::Picture::frame(frame));
}

/// A button that answers a touch with a second face for `state`, in place of zooming.
template <class Button>
Button* twoFacedButton(engine::NineSlice* normal, engine::ControlState state, engine::NineSlice* second) {
  auto* button = engine::make<Button>(normal);
  button->setBackground(state, second);
  button->setZoomOnTouchDown(false);
  return button;
}

}  // namespace QuilloDraw

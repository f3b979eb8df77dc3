#pragma once

#include <string>

#include "engine/scene/sprite.h"

/// One of the small things on the baby that tools treat one by one: a dirt spot, foam, a drop, a mark.
class KWA_Element : public engine::Sprite {
 public:
  using Sprite::Sprite;
  /// None when the picture cannot be loaded.
  static KWA_Element* spriteWithFileName(const std::string& file);
  /// Never none: a picture that cannot be loaded is transparent.
  static KWA_Element* create(engine::Picture picture) {
    return engine::make<KWA_Element>(std::move(picture));
  }

  /// Whether it is still to be treated.
  bool getShow() const { return show_; }
  void setShow(bool show) { show_ = show; }
  /// Whether a tool has put something on it.
  bool getHaveChild() const { return haveChild_; }
  void setHaveChild(bool haveChild) { haveChild_ = haveChild; }

  /// Fades by one level of opacity each hundredth of a second, then leaves its parent.
  void startFadeout();
  void pauseFadeout();

 private:
  void reduceOpacity();

  bool show_ = true;
  bool haveChild_ = false;
};

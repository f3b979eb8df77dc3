#pragma once

#include "engine/scene/sprite.h"

/// The place for one arrow or one finger that shows the way; empty while none is shown.
class Prompt {
 public:
  explicit operator bool() const { return sprite() != nullptr; }
  engine::Sprite* sprite() const { return sprite_; }
  engine::Sprite* operator->() const { return sprite_; }

 private:
  friend class ArrowActivity;
  friend class FingerActivity;

  void remove() {
    if (engine::Sprite* shown = std::exchange(sprite_, nullptr)) shown->removeFromParent();
  }

  engine::Weak<engine::Sprite> sprite_;
};

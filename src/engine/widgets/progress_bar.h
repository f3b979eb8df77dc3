#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A picture that fills from the bottom upwards. It starts empty.
class ProgressBar : public Sprite {
 public:
  using Sprite::Sprite;
  static ProgressBar* create(Picture picture) { return make<ProgressBar>(std::move(picture)); }

  /// From 0 to 100.
  float percentage() const { return percentage_; }
  void setPercentage(float percentage);

 private:
  void draw(Renderer& renderer, const Transform& toTarget) const override;

  float percentage_ = 0;
};

}  // namespace engine

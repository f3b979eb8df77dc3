#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A picture that takes any size given with `setSize`: its middle third stretches, its corners do not.
class NineSlice : public Sprite {
 public:
  using Sprite::Sprite;
  static NineSlice* create(Picture picture) { return make<NineSlice>(std::move(picture)); }

 private:
  void draw(Renderer& renderer, const Transform& toTarget) const override;
};

}  // namespace engine

#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

/// A picture of the design size, centred and enlarged until it covers the window.
class PZBgLayer : public engine::Layer {
 public:
  static PZBgLayer* layerWithFile(const std::string& file);
  static PZBgLayer* layerWithTexture(engine::Texture* texture);

  explicit PZBgLayer(engine::Picture picture);

  void setBackground(const engine::Picture& picture) { sprite_->setTexture(picture.texture); }
  engine::Texture* getBackgroundTexture() const { return sprite_->picture().texture; }

 private:
  engine::Sprite* sprite_;
};

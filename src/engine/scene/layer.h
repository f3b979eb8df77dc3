#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A sheet to arrange nodes on. It starts window-sized, is positioned by its lower-left corner whatever its
/// anchor, and scales about that anchor, which starts at the centre.
class Layer : public Node {
 public:
  Layer();
  static Layer* create() { return make<Layer>(); }
};

/// A layer filled with its colour, at its opacity.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color = kBlack, int opacity = 0);
  static ColorLayer* create(Color color, int opacity) { return make<ColorLayer>(color, opacity); }

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) const override;
};

/// What the director shows. It can also be another scene's child, as a plain container.
class Scene : public Layer {
 public:
  static Scene* create() { return make<Scene>(); }
};

}  // namespace engine

/*
 * Gives layers their initial geometry and paints coloured ones as a single quad.
 */
#include "engine/scene/layer.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/director.h"

namespace engine {

Layer::Layer() {
  positionByCorner();
  setAnchor({0.5f, 0.5f});
  // Read once: a later change of the design size does not resize existing layers.
  setSize(windowSize());
}

ColorLayer::ColorLayer(Color color, int opacity) {
  Node::setColor(color);
  Node::setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toTarget) const {
  renderer.drawQuad(toTarget, bounds(), {}, {.tint = color(), .opacity = opacity()});
}

}  // namespace engine

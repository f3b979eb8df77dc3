/*
 * Draws nodes into a texture by bracketing the work between the renderer's begin and end, tied to
 * a Painter's lifetime.
 */
#include "engine/scene/render_texture.h"

#include "engine/graphics/renderer.h"

namespace engine {

RenderTexture::Painter::Painter(RenderTexture& texture) { renderer().begin(*texture.target_); }

RenderTexture::Painter::~Painter() { renderer().end(); }

void RenderTexture::Painter::draw(const Node& node) const { node.visit(renderer(), {}); }

RenderTexture::RenderTexture(Size size) : target_(make<TargetTexture>(size)) {
  setPicture(Picture(target_.get()));
}

void RenderTexture::clear(ColorF color) {
  // Stays open until the function returns, so the clear reaches this texture.
  const Painter open(*this);
  renderer().clear(color);
}

}  // namespace engine

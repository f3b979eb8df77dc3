#include "engine/scene/sprite.h"

#include "engine/graphics/renderer.h"

namespace engine {

Sprite::Sprite(Picture picture) {
  setAnchor({0.5f, 0.5f});
  setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture) {
  picture_ = std::move(picture);
  setSize(picture_.size());
}

void Sprite::setTexture(Texture* texture) {
  picture_.texture = texture;
  picture_.name = texture ? texture->name() : "";
}

void Sprite::setTextureRect(const Rect& rect) {
  picture_.rect = rect;
  setSize(rect.size());
}

Paint Sprite::paint() const { return {picture_.texture, color(), opacity(), blend_}; }

void Sprite::draw(Renderer& renderer, const Transform& toTarget) const {
  if (!picture_) return;
  const Size shown = picture_.size();
  const Transform mirrored = flippedX_ ? toTarget * Transform{.a = -1, .tx = shown.width} : toTarget;

  if (picture_.texture->repeat() != Repeat::None && !picture_.isMissing()) {
    drawTiles(renderer, mirrored);
  } else if (!picture_.texture->inkBands().empty() && blend_ == kNormalBlend && mirrored.isUpright()) {
    drawInk(renderer, mirrored);
  } else {
    renderer.drawQuad(mirrored, Rect::from({}, shown), picture_.rect, paint());
  }
}

// Filling pixels is most of what a frame costs, and much of a large picture is transparent. A turned picture
// is not cut up, since hairlines could open between its bands.
void Sprite::drawInk(Renderer& renderer, const Transform& toTarget) const {
  const Rect& rect = picture_.rect;
  for (const Rect& band : picture_.texture->inkBands()) {
    const Rect source = band.intersection(rect);
    if (source.width == 0 || source.height == 0) continue;
    renderer.drawQuad(toTarget, Rect::from({source.x - rect.x, rect.top() - source.top()}, source.size()),
                      source, paint());
  }
}

// Only the tiles in view are drawn, each from an origin of its own, so that no large number meets a float.
void Sprite::drawTiles(Renderer& renderer, const Transform& toTarget) const {
  const Rect& rect = picture_.rect;
  const Rect seen =
      toTarget.inverse().apply(renderer.visibleArea()).intersection(Rect::from({}, rect.size()));
  if (seen.width == 0 || seen.height == 0) return;

  // Along the repeating axis, in the texture's direction: rightwards or downwards.
  const bool across = picture_.texture->repeat() == Repeat::Horizontally;
  const double period = across ? picture_.texture->size().width : picture_.texture->size().height;
  const double start = across ? rect.x : rect.y;
  const double end = start + (across ? rect.width : rect.height);
  const double seenStart = start + (across ? seen.x : rect.height - seen.top());
  const double seenEnd = seenStart + (across ? seen.width : seen.height);

  for (auto index = static_cast<long>(std::floor(seenStart / period)); index * period < seenEnd; ++index) {
    const double from = std::max(start, index * period);
    const double to = std::min(end, (index + 1) * period);
    const auto offset = static_cast<float>(from - index * period);
    const auto length = static_cast<float>(to - from);
    const Rect source =
        across ? Rect{offset, rect.y, length, rect.height} : Rect{rect.x, offset, rect.width, length};
    const Transform origin = across ? Transform{.tx = from - start} : Transform{.ty = end - to};
    renderer.drawQuad(toTarget * origin, Rect::from({}, source.size()), source, paint());
  }
}

}  // namespace engine

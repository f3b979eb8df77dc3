/*
 * Composes a sprite with an outline and a shadow rendered from its own shape. A changed style
 * value or a new sprite goes through reload, which detaches the old parts, renders the wanted ones
 * and has arrange size the sticker and stack them.
 */
#include "doodle/widgets/sticker.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr int kOutlineStepDegrees = 20;

/// The sprite's shape, filled with one colour: a sheet of that colour, masked by the sprite.
RenderTexture* silhouette(const Sprite& sprite, ColorF color) {
  RenderTexture* shape = RenderTexture::create(sprite.size());
  Sprite* mask = Sprite::create(sprite.picture());
  mask->place({.at = shape->center(), .opacity = sprite.opacity()});
  mask->setBlend(kMaskBlend);
  shape->clear(color);
  shape->stamp(*mask);
  return shape;
}

/// The silhouette stamped all round a circle, which grows it by the circle's radius.
RenderTexture* outline(const Sprite& sprite, float width, ColorF color) {
  RenderTexture* shape = silhouette(sprite, color);
  // A width of 3 turns a 100 by 40 shape into 106 by 46, which leaves room for the shift on each
  // side; steps of 20 degrees then give 18 stamps.
  RenderTexture* grown = RenderTexture::create({shape->width() + 2 * width, shape->height() + 2 * width});
  const RenderTexture::Painter painter(*grown);
  for (int degrees = 0; degrees < 360; degrees += kOutlineStepDegrees) {
    const float angle = toRadians(static_cast<float>(degrees));
    shape->setPosition(grown->center() + Vec2{std::sin(angle), std::cos(angle)} * width);
    painter.draw(*shape);
  }
  return grown;
}

}  // namespace

void HXSticker::setSprite(Sprite* sprite) {
  // This cannot be left to reload, which by then finds only the new sprite among the parts.
  if (sprite_) sprite_->detach();
  sprite_ = sprite;
  reload();
}

void HXSticker::setColor(Color color) {
  Sprite::setColor(color);
  for (Sprite* part : parts()) part->setColor(color);
}

std::vector<Sprite*> HXSticker::parts() const {
  std::vector<Sprite*> present{shadow_, border_, sprite_};
  std::erase(present, nullptr);
  return present;
}

void HXSticker::reload() {
  for (Sprite* part : parts()) part->detach();
  border_ = shadow_ = nullptr;
  setSize({});
  if (!sprite_) return;

  if (style_.borderWidth != 0) border_ = outline(*sprite_, style_.borderWidth, style_.borderColor);
  // The shadow is still null here, so the front part is the outline if there is one, otherwise the
  // sprite.
  if (style_.shadowOffset != Vec2{}) shadow_ = silhouette(*parts().front(), style_.shadowColor);
  for (Sprite* part : parts()) part->setVisible(sprite_->isVisible());
  arrange();
}

void HXSticker::arrange() {
  const Vec2 offset = style_.shadowOffset;
  const Size largest = parts().front()->size();
  // For a 106 by 46 part and an offset of (3, -4) the size is 109 by 50; the shadow moves by (1.5,
  // -2) from the centre and the others by (-1.5, 2), a full offset apart.
  setSize({largest.width + std::abs(std::trunc(offset.x)), largest.height + std::abs(std::trunc(offset.y))});

  if (shadow_) add(shadow_, {.at = center() + offset * 0.5f, .z = 1});
  if (border_) add(border_, {.at = center() - offset * 0.5f, .z = 2});
  add(sprite_, {.at = center() - offset * 0.5f, .z = 3});
}

}  // namespace QuilloDraw

#pragma once

#include "engine/graphics/blend.h"
#include "engine/graphics/picture.h"
#include "engine/scene/node.h"

namespace engine {

struct Paint;

/// A picture, anchored at its centre. Without one it draws only its children.
class Sprite : public Node {
 public:
  explicit Sprite(Picture picture = {});
  static Sprite* create(Picture picture = {}) { return make<Sprite>(std::move(picture)); }

  const Picture& picture() const { return picture_; }
  /// The sprite takes the picture's size.
  void setPicture(Picture picture);
  /// Keeps the rectangle, and so the size.
  void setTexture(Texture* texture);
  /// In points from the texture's top-left corner. A rectangle larger than a repeating texture tiles it.
  void setTextureRect(const Rect& rect);

  /// Mirrors the picture in its place; the children stay as they are.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }

  Blend blend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }

  std::string pictureName() const override { return picture_.name; }

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) const override;
  Paint paint() const;

 private:
  void drawInk(Renderer& renderer, const Transform& toTarget) const;
  void drawTiles(Renderer& renderer, const Transform& toTarget) const;

  Picture picture_;
  Blend blend_;
  bool flippedX_ = false;
};

}  // namespace engine

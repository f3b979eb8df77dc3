#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace engine {

/// What a sprite shows: a rectangle of a texture. A file name converts to its picture by itself, so
/// `Sprite::create("coin.png")` and `Picture("coin.png").size()` both work.
struct Picture {
  /// No picture at all.
  Picture() = default;
  Picture(const char* file) : Picture(std::string(file)) {}
  Picture(const std::string& file);
  explicit Picture(Texture* whole);

  /// A frame of a sprite sheet that has been added to the asset pack.
  static Picture frame(const std::string& name);

  /// The part inside `part`, which is measured from this picture's top-left corner.
  Picture cropped(const Rect& part) const;

  Size size() const { return rect.size(); }
  explicit operator bool() const { return texture != nullptr; }
  /// It was asked for and could not be read.
  bool isMissing() const { return texture && texture->isMissing(); }

  Ref<Texture> texture;
  Rect rect;         // in points from the texture's top-left corner
  std::string name;  // of the file or the frame
};

}  // namespace engine

/*
 * Builds pictures as rectangles on shared textures: names are looked up in the asset pack, and
 * cropping moves the rectangle without copying pixels or clipping to the original.
 */
#include "engine/graphics/picture.h"

#include "engine/graphics/asset_pack.h"

namespace engine {

Picture::Picture(const std::string& file) : Picture(assetPack().texture(file)) {}

Picture::Picture(Texture* whole) : texture(whole) {
  if (!whole) return;
  rect = Rect::from({}, whole->size());
  name = whole->name();
}

Picture Picture::frame(const std::string& name) { return assetPack().frame(name); }

Picture Picture::cropped(const Rect& part) const {
  Picture result = *this;
  result.rect = Rect::from(rect.origin() + part.origin(), part.size());
  return result;
}

}  // namespace engine

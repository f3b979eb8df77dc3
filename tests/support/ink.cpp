/*
 * Measures how far nodes cover each other by sampling the window on a half-point grid and looking
 * up the alpha of the picture files at each sample. A node is first flattened into its visible
 * sprites, then each sprite of one side is compared with each of the other, within the
 * intersection of their boxes. The areas of all pairs are added up, so a spot where several pairs
 * meet counts once for each.
 */
#include "tests/support/ink.h"

#include <map>
#include <optional>

#include "engine/engine.h"
#include "engine/services/files.h"

using namespace engine;

namespace {

/// A window pixel of the usual 640-pixel-wide window.
constexpr float kPixel = 0.5f;

const Image* pixelsOf(const Texture& texture) {
  // Kept for the whole run, by texture name. A file that cannot be read or decoded stays in the
  // map as an empty entry, so it is tried once and gives null from then on.
  static std::map<std::string, std::optional<Image>> read;
  auto [found, isNew] = read.try_emplace(texture.name());
  if (isNew) {
    if (const std::optional<std::string> bytes = files().read(texture.name()))
      found->second = Image::decode(*bytes);
  }
  return found->second ? &*found->second : nullptr;
}

bool showsInkAt(const Sprite& sprite, Vec2 windowPoint) {
  const Picture& picture = sprite.picture();
  const Image* image = pixelsOf(*picture.texture);
  const Vec2 point = sprite.fromWorld(windowPoint);
  const Size shown = picture.size();
  if (!image || point.x < 0 || point.y < 0 || point.x >= shown.width || point.y >= shown.height) return false;
  const float density = static_cast<float>(image->width) / picture.texture->size().width;
  const int x = static_cast<int>((picture.rect.x + point.x) * density);
  // Points count upwards and image rows downwards. In a picture 50 high whose rect starts at y 10,
  // with 2 image pixels to a point, the point at y 20 reads row (10 + 50 - 20) * 2 = 80.
  const int y = static_cast<int>((picture.rect.y + shown.height - point.y) * density);
  return x >= 0 && y >= 0 && x < image->width && y < image->height && image->at(x, y).a > 127;
}

void collectSprites(const Node& node, std::vector<const Sprite*>& sprites) {
  // A hidden node hides its children too, while a fully transparent sprite is left out alone and
  // its children are still visited.
  if (!node.isVisible()) return;
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (sprite && sprite->picture() && sprite->opacity() > 0) sprites.push_back(sprite);
  for (const Ref<Node>& child : node.children()) collectSprites(*child, sprites);
}

std::vector<const Sprite*> spritesOf(const Node& node) {
  std::vector<const Sprite*> sprites;
  collectSprites(node, sprites);
  return sprites;
}

float overlap(const Sprite& one, const Sprite& other) {
  const Rect both = one.worldBox().intersection(other.worldBox());
  int pixels = 0;
  // Samples lie in the middle of their cells: a box from 0 to 1 is sampled at 0.25 and 0.75.
  for (float y = both.y + kPixel / 2; y < both.top(); y += kPixel) {
    for (float x = both.x + kPixel / 2; x < both.right(); x += kPixel) {
      pixels += showsInkAt(one, {x, y}) && showsInkAt(other, {x, y});
    }
  }
  // Each hit stands for a quarter of a square point, so 100 hits make 25.
  return static_cast<float>(pixels) * kPixel * kPixel;
}

}  // namespace

float inkOverlap(const Node& one, const Node& other) {
  float area = 0;
  for (const Sprite* some : spritesOf(one)) {
    for (const Sprite* more : spritesOf(other)) area += overlap(*some, *more);
  }
  return area;
}

float inkOverlap(const std::vector<Node*>& some, const std::vector<Node*>& others) {
  float area = 0;
  for (const Node* one : some) {
    for (const Node* other : others) area += inkOverlap(*one, *other);
  }
  return area;
}

#include "engine/widgets/nine_slice.h"

#include <algorithm>
#include <array>

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

/// The four edges of the three slices along one axis. Corners shrink when there is no room for them.
std::array<float, 4> edges(float length, float pictureLength) {
  const float corner = std::min(pictureLength / 3, length / 2);
  return {0, corner, length - corner, length};
}

}  // namespace

void NineSlice::draw(Renderer& renderer, const Transform& toTarget) const {
  if (!picture()) return;
  const Rect& whole = picture().rect;
  const auto xs = edges(width(), whole.width);
  const auto ys = edges(height(), whole.height);
  const Size slice = whole.size() * (1.0f / 3);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect area{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      const Vec2 corner = whole.origin() + slice.at(static_cast<float>(column), static_cast<float>(2 - row));
      renderer.drawQuad(toTarget, area, Rect::from(corner, slice), paint());
    }
  }
}

}  // namespace engine

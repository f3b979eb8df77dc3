/*
 * Works out overlaps, bounding boxes and inverse maps.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // Without the clamp, spans 0 to 10 and 20 to 30 would give a width of -10.
  return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
          std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

// All four corners are mapped, since after a turn any of them may be the outermost.
Rect Transform::apply(const Rect& rect) const {
  const Vec2 p = apply(rect.origin());
  const Vec2 q = apply(Vec2{rect.right(), rect.y});
  const Vec2 r = apply(Vec2{rect.x, rect.top()});
  const Vec2 s = apply(Vec2{rect.right(), rect.top()});
  const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
  const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
  return {left, bottom, right - left, top - bottom};
}

// Doubling and then moving by 10 inverts to halving and moving by -5, so 10 goes back to 0.
Transform Transform::inverse() const {
  constexpr double kOutOfReach = -1e9;
  const double determinant = a * d - b * c;
  if (determinant == 0) return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
  return {d / determinant,
          -b / determinant,
          -c / determinant,
          a / determinant,
          (c * ty - d * tx) / determinant,
          (b * tx - a * ty) / determinant};
}

}  // namespace engine

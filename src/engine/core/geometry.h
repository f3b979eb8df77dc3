#pragma once

#include <cmath>
#include <numbers>

namespace engine {

/// A place or a displacement, in points. The origin is at the bottom left and y grows upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;

  /// The point at the given fractions of the width and the height.
  constexpr Vec2 at(float fractionX, float fractionY) const {
    return {width * fractionX, height * fractionY};
  }
  constexpr Vec2 at(Vec2 fractions) const { return at(fractions.x, fractions.y); }
  constexpr Vec2 center() const { return at(0.5f, 0.5f); }
};

/// A rectangle of whole pixels, from the bottom left of what holds it.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PixelArea&) const = default;
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect from(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
  static constexpr Rect around(Vec2 center, Size size) { return from(center - size.center(), size); }

  constexpr bool operator==(const Rect&) const = default;

  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 center() const { return origin() + size().center(); }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }

  constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  /// The shared area; of no width or height when there is none.
  Rect intersection(const Rect& other) const;
};

constexpr float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// An affine map. Kept in doubles so that a camera millions of points along still lands on whole pixels.
struct Transform {
  double a = 1, b = 0;    // where the x axis goes
  double c = 0, d = 1;    // where the y axis goes
  double tx = 0, ty = 0;  // where the origin goes

  Vec2 apply(Vec2 point) const {
    return {static_cast<float>(a * point.x + c * point.y + tx),
            static_cast<float>(b * point.x + d * point.y + ty)};
  }
  /// The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;

  /// It neither turns nor shears.
  bool isUpright() const { return b == 0 && c == 0; }

  /// `inner` first, then this.
  Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  /// A map that flattens the plane has no inverse; its stand-in sends every point far out of reach.
  Transform inverse() const;
};

}  // namespace engine

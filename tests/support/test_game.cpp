/*
 * Fails a test whose game missed an asset, reads single pixels from window pictures, and prints
 * points, sizes and colours legibly in failed expectations.
 */
#include "tests/support/test_game.h"

#include <cmath>

#include "engine/scene/director.h"

using namespace engine;

TestGame::~TestGame() { EXPECT_THAT(takeMissing(), testing::IsEmpty()) << "assets are missing"; }

Pixel pixelOf(const Image& picture, Vec2 point) {
  const float density = static_cast<float>(picture.width) / windowSize().width;
  const int x = static_cast<int>(std::floor(point.x * density));
  // Points count upwards and rows downwards: in a picture 100 high, with 2 pixels to a point, y 10
  // is row 100 - 1 - 20 = 79.
  const int y = picture.height - 1 - static_cast<int>(std::floor(point.y * density));
  if (x < 0 || x >= picture.width || y < 0 || y >= picture.height) return {};
  return picture.at(x, y);
}

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

void PrintTo(Pixel pixel, std::ostream* out) {
  *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

}  // namespace engine

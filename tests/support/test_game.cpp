#include "tests/support/test_game.h"

TestGame::~TestGame() { EXPECT_THAT(takeMissing(), testing::IsEmpty()) << "assets are missing"; }

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

void PrintTo(Pixel pixel, std::ostream* out) {
  *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

}  // namespace engine

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "drive/game.h"

/// A game for a test. Whatever the test does with it, no asset may turn out to be missing.
class TestGame : public drive::Game {
 public:
  explicit TestGame(const drive::Options& options = {}) : Game(options) {}
  ~TestGame();
};

/// The pixel of a window-sized picture, such as a shot, at a point of the window; transparent off the window.
engine::Pixel pixelOf(const engine::Image& picture, engine::Vec2 point);

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Pixel pixel, std::ostream* out);

}  // namespace engine

MATCHER_P(IsNear, expected, "") { return (arg - expected).length() < 0.01f; }

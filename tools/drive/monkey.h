#pragma once

#include <array>
#include <random>

#include "drive/game.h"

namespace drive {

/// Small hands: up to five fingers that tap, double-tap and drag, mostly on things that answer, while the
/// device is tilted, put away, and robbed of its GL context. The same seed does the same again.
class Monkey {
 public:
  Monkey(Game& game, std::uint32_t seed) : game_(game), dice_(seed) {}

  /// One logic step, with whatever the hands do in it.
  void step();

 private:
  struct Finger {
    bool isDown = false;
    engine::Vec2 place;
    engine::Vec2 goal;
    int stepsLeft = 0;
    bool tapsAgain = false;
  };

  void land(int id, engine::Vec2 place);
  void moveOn(int id);
  void meddle();
  engine::Vec2 somewhere();
  engine::Vec2 onOneOf(const std::vector<engine::Node*>& nodes);
  engine::Vec2 onSomethingThatAnswers();
  int below(int count) { return static_cast<int>(dice_() % count); }
  bool oneIn(int count) { return below(count) == 0; }
  float between(float low, float high) {
    return std::lerp(low, high, static_cast<float>(below(1001)) / 1000);
  }

  Game& game_;
  std::mt19937 dice_;
  std::array<Finger, 5> fingers_;
  int eagerness_ = 10;  // a finger lands once in so many steps
};

}  // namespace drive

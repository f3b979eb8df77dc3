#pragma once

#include <optional>

#include "minigames/frame/mini_game.h"

/// The bunny. It hops on the spot until the start, is then thrown high, and from there on falls unless
/// something lifts it. Its greatest height is the score, and a fall of more than one screen ends the game.
/// Speeds are in points a frame.
class Jumper : public engine::Sprite {
 public:
  explicit Jumper(MiniGame& game);

  /// It takes off when it next lands.
  void start() { state_ = State::Starting; }
  bool isClimbing() const { return state_ == State::Climbing && game_.isPlaying(); }

  engine::Vec2 speed() const { return speed_; }
  void steer(float sideways) { speed_.x = sideways; }
  /// Off an element; a jumper that is already faster keeps its speed.
  void bounce();

 protected:
  void update() override;

 private:
  enum class State { Hopping, Starting, Climbing };

  void YSpeedUpdate();
  void hop();
  void takeOff();
  void move();
  void comfirmGameOver();

  MiniGame& game_;
  State state_ = State::Hopping;
  engine::Vec2 speed_;
  std::optional<float> fallStart_;
};

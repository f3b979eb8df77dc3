#pragma once

#include "minigames/frame/mini_game.h"

/// The bird. It glides level until the start; from then on it climbs while it is held up and sinks otherwise,
/// and the game ends when it reaches the ground. Speeds are in points a frame.
class Bird : public engine::Sprite {
 public:
  /// The highest that anything may be placed, and the bird be held: just under the bar.
  static float ceiling();

  explicit Bird(MiniGame& game);

  void start();
  bool isFlying() const { return state_ == State::Flying; }
  bool isStunned() const { return speed_.x == 0; }
  engine::Vec2 speed() const { return speed_; }

  /// Whether a finger holds it up.
  void setHeld(bool held) { held_ = held && alive_; }
  /// Once a frame, before it moves.
  void climbIfHeld();
  /// Off a balloon.
  void bounce();
  /// It takes no more touches, and so sinks to the ground.
  void tire();
  /// By a dark cloud: it drops where it is.
  void stun();

 protected:
  void update() override;

 private:
  enum class State { Gliding, Flying, Grounded };

  void YSpeedUpdate();
  void comfirmGameOver();

  MiniGame& game_;
  State state_ = State::Gliding;
  engine::Vec2 speed_;
  bool held_ = false;
  bool alive_ = true;
};

#pragma once

#include "engine/scene/sprite.h"

/// The line and its hook. The line swings until it is cast, runs out until the hook leaves the frame or takes
/// something, and is reeled in until the hook is above the height at which it first hung. Line and hook are
/// children at the places that they have in the game.
class FishingTackle : public engine::Node {
 public:
  enum class State { SwingingLeft, SwingingRight, Casting, Reeling };

  explicit FishingTackle(engine::Vec2 pivot);

  State state() const { return state_; }
  /// Degrees; positive with the hook to the left of the pivot.
  float angle() const { return line_->rotation(); }
  engine::Vec2 pivot() const { return line_->position(); }
  const Node& hook() const { return *hook_; }
  bool hasCatch() const { return caught_; }

  /// Does nothing unless it is swinging.
  void cast();
  /// Whether the hook is out and free, and meets this box.
  bool canTake(const engine::Rect& box) const;
  /// Reels a catch in, at a share of the usual speed.
  void take(float speed);

  /// Moves it on by a frame.
  void fishHookUpdate();

 private:
  bool isOut() const { return state_ == State::Casting || state_ == State::Reeling; }
  void swing(float degrees);
  void runOut();
  void reelIn();
  void placeHook();

  engine::Sprite* line_;
  engine::Sprite* hook_;
  float restY_;
  float speed_ = 1;  // lengths of the line's picture a frame
  State state_ = State::SwingingLeft;
  State lastSwing_ = State::SwingingLeft;
  bool caught_ = false;
};

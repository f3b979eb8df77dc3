#pragma once

#include "minigames/bird_fly/bird.h"
#include "minigames/bird_fly/groups.h"

/// Something in the bird's way. Hearts and balloons give or take time and are gone; balloons rise and throw
/// the bird upwards; a dark cloud stuns it.
class BirdFlyElement : public engine::Sprite {
 public:
  /// At a height that suits its kind.
  BirdFlyElement(bird_fly::Kind kind, MiniGame& game, Bird& bird);

 protected:
  void update() override;

 private:
  void MoveProcess();
  void meetBird();

  bird_fly::Kind kind_;
  MiniGame& game_;
  Bird& bird_;
  float risingSpeed_ = 0;
};

#pragma once

#include "minigames/frame/mini_game.h"

class BirdFlyGameLayer;

/// The bird game: the farther the bird flies before it lands, the higher the score. When the clock runs out
/// it can no longer climb.
class MiniGameBirdFlyScene : public MiniGame {
 public:
  static engine::Scene* scene();

  MiniGameBirdFlyScene();

  void goStart() override;

 protected:
  void play() override;

 private:
  BirdFlyGameLayer* playLayer_;
};

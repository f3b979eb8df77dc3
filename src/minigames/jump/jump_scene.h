#pragma once

#include "minigames/frame/mini_game.h"

class JumpGameLayer;

/// The jump game: a bunny bounces up the sky from treat to treat, steered by tilting. There is no clock.
class MiniGameJumpScene : public MiniGame {
 public:
  static engine::Scene* scene();

  MiniGameJumpScene();

  void goStart() override;

 protected:
  void play() override;

 private:
  void addScenery();
  void keepSkyInView();

  JumpGameLayer* playLayer_;
  engine::Sprite* sky_ = nullptr;
};

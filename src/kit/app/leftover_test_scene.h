#pragma once

#include "kit/ui/base_scene.h"

/// A bench for trying out the mini-games button, the turning draw button and the powder. No screen leads
/// here.
class LeftoverTestScene : public PZBaseScene {
 public:
  static engine::Scene* scene();

  LeftoverTestScene();

  void showPowder();

 private:
  void addMiniGamesButton();
  void addDrawButton();
};

#pragma once

#include <vector>

#include "minigames/frame/mini_game.h"
#include "minigames/odd_picture/odd_picture_rules.h"

/// Find the odd picture: a grid of equal pictures hides a different one. A touch on any picture is marked
/// right or wrong and brings a new grid.
class MiniGameFindDiffScene : public MiniGame {
 public:
  static engine::Scene* scene();

  MiniGameFindDiffScene();

 protected:
  void play() override;
  bool touchBegan(const engine::Touch& touch) override;

 private:
  void InitPicMatrix();
  void ChangMatrixStyle();
  void pick(const engine::Sprite& cell);

  OddPictureRules rules_;
  engine::Sprite* marker_;
  std::vector<engine::Sprite*> cells_;
  engine::Sprite* oddCell_ = nullptr;
  int hits_ = 0;
  int framesUntilRebuild_ = 0;  // 0 while the grid waits for a touch
};

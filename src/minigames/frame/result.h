#pragma once

#include "minigames/frame/games.h"
#include "minigames/frame/widgets.h"

/// Shows the score, the best score and the coins won. The coins are paid once: when the panel is left, or at
/// the next start if the game is closed first.
class MiniGameResult : public engine::Layer {
 public:
  static engine::Scene* scene(int score, int coins, int best);

  MiniGameResult(int score, int coins, int best);

  // Each takes the place of the game and of the hub page under it.

  /// To a fresh hub page, which counts the coins in.
  void Quit();
  /// To a new round of the same game.
  void Restart();

  /// Flashes "Game over" across the panel and darkens the game.
  void initGameOver();

 protected:
  void update() override { ++frames_; }

 private:
  void initResultLayer(int score, int best);
  /// Pays and pops the game's scene; false when it is too early for that, or has been done.
  bool leave();
  void upLoadData() const;

  MiniGameId game_ = globle_GameId;
  int coins_;
  MINIGAMEUI::MiniGamePopLayer* veil_;
  int frames_ = 0;
  bool paid_ = false;
};

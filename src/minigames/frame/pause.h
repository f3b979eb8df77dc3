#pragma once

#include "minigames/frame/games.h"
#include "minigames/frame/widgets.h"

/// The screen that is pushed over a game to hold it. It goes back to the game, starts it again, or drops it
/// unpaid for the hub page underneath.
class MiniGamePause : public MiniGameBaseLayer {
 public:
  static engine::Scene* scene();

  /// Joins the scene and fills it.
  explicit MiniGamePause(engine::Scene& scene);

 private:
  void addTopBar(Node& top);
  void addPanel();

  void closePause();
  void closePage();
  void Restart();
  void Quit();

  MiniGameId game_ = globle_GameId;
};

#pragma once

#include "minigames/frame/games.h"
#include "minigames/frame/widgets.h"

/// The instructions of the chosen game. Its start button replaces it by the game.
class MiniGameReminder : public MiniGameBaseLayer {
 public:
  static engine::Scene* scene();

  /// Joins the scene and fills it.
  explicit MiniGameReminder(engine::Scene& scene);

 private:
  void initReminderLayer(Node& top);
  void closeReminder();
  void closeScene();

  int gameNumber_ = static_cast<int>(globle_GameId);
};

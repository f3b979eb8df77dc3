#pragma once

#include "engine/scene/layer.h"
#include "engine/widgets/menu.h"

/// A layer whose back key asks the shell whether to leave the game.
class PZKeyPadScence : public engine::Layer {
 public:
  PZKeyPadScence() { listenToBackKey(true); }

 protected:
  void backKeyPressed() override;
};

/// The base of every screen of the hub and the care rooms. Building one drops the textures that earlier
/// screens left behind.
class PZBaseScene : public PZKeyPadScence {
 public:
  /// Seconds of the cross-fade between two screens.
  static constexpr float kSceneFade = 0.3f;

  PZBaseScene();

  /// Adds the gift that opens the mini-games, at the top right of `layer`, and silences every effect. The
  /// gift is at the origin of its menu, so it is moved by moving its parent.
  engine::MenuItem* addMiniGameButton(engine::Node& layer);
  void showMiniGames();

  /// A short heartbeat every 2.4 s, for a button that wants to be noticed.
  static engine::ActionPtr attentionPulse();
};

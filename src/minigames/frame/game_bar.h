#pragma once

#include "minigames/frame/widgets.h"

/// The bar along the top of every game: the score, the pause button and, in a timed game, a clock that ticks
/// through the last ten seconds.
class MiniGameCommomBgLayer : public engine::Layer {
 public:
  /// An empty scene: the bar only ever joins a game's.
  static engine::Scene* scene() { return engine::Scene::create(); }
  static MiniGameCommomBgLayer* creatUILayer(bool hasClock, int seconds);

  MiniGameCommomBgLayer(bool hasClock, int seconds);

  /// Shown at the bar's next update. A figure below zero leaves its label as it is.
  void getScoreAndTimer(int seconds, int score);

  /// Set when the pause screen is opened, for a game that has something to take up again; the game clears it.
  bool paused = false;

 protected:
  void update() override;

 private:
  void initTimer(Node& top);
  void addTargetBar(Node& top, const Node& board);
  void Pause();

  int seconds_;
  int score_ = 0;
  int lastTickedSecond_ = 11;
  MiniGameImageLabelSprite* clockLabel_ = nullptr;
  MiniGameImageLabelSprite* scoreLabel_;
};

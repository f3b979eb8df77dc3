#pragma once

#include "minigames/frame/delegates.h"
#include "minigames/frame/widgets.h"

/// What a game opens with. It keeps every touch from the game until it goes, and then starts the play.
class MiniGameOpeningLayer : public engine::Layer {
 protected:
  explicit MiniGameOpeningLayer(MiniGameStartDelegate* delegate)
      : veil_(minigames::addVeil(*this)), delegate_(delegate) {}

  MINIGAMEUI::MiniGamePopLayer& veil() const { return *veil_; }
  void close();

 private:
  MINIGAMEUI::MiniGamePopLayer* veil_;
  MiniGameStartDelegate* delegate_;
};

/// Three, two, one, go: a second each.
class MiniGameCountDownLayer : public MiniGameOpeningLayer {
 public:
  static engine::Scene* scene(MiniGameCountDownFinishedDelegate* delegate);

  explicit MiniGameCountDownLayer(MiniGameCountDownFinishedDelegate* delegate);

 private:
  using Step = void (MiniGameCountDownLayer::*)();

  void showBeat(const char* picture, const char* sound, Step next);

  // Each runs when the beat that it is named after has faded.
  void action3Callback();
  void action2Callback();
  void action1Callback();
  void actionEndCallback() { close(); }

  engine::Sprite* digit_;
};

/// A tapping finger on the darkened game, until the first touch.
class MiniGameTapLayer : public MiniGameOpeningLayer {
 public:
  static engine::Scene* scene(MiniGameTapLayerFinishedDelegate* delegate);

  explicit MiniGameTapLayer(MiniGameTapLayerFinishedDelegate* delegate);

 protected:
  void update() override;
};

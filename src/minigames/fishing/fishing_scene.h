#pragma once

#include "engine/services/audio.h"
#include "minigames/fishing/tackle.h"
#include "minigames/frame/mini_game.h"

/// The fishing game: a tap casts the swinging line, and what it brings up scores when it lands in the boat.
/// Five fish are always about; shells and bubbles come now and then.
class MiniGameFishingScene : public MiniGame {
 public:
  static constexpr float kWaterLine = kMiniGameSizeDevice.height - 150;

  static engine::Scene* scene();

  MiniGameFishingScene();

  void goStart() override;

  FishingTackle& tackle() const { return *tackle_; }
  /// A catch flies to the first of these, and from there to the second.
  engine::Vec2 dropPoint() const { return tackle_->pivot() + kMiniGameSizeDevice.at(-0.1f, 0.1f); }
  engine::Vec2 boatPoint() const { return boat_->position() + boat_->size().at(0.4f, 0.2f); }

  void addOneFishToScene();
  /// Makes room for another shell.
  void forgetShell() { --shellsShown_; }
  /// The sound of the reel, over and over until nothing is on the hook.
  void playSoundLagan();

 protected:
  void update() override;
  void play() override;
  bool touchBegan(const engine::Touch& touch) override;

 private:
  /// Counts the frames of a wait of some whole seconds, drawn anew each time.
  struct Wait {
    int leastSeconds;
    int mostSeconds;
    int length = createRandomInt(leastSeconds, mostSeconds) * kFramesPerSecond;
    int frames = 0;

    void restart() { *this = {leastSeconds, mostSeconds}; }
  };

  void addBackdrop(const std::string& picture, float y);
  void addShelleToScene();
  void addBubbleToScene();
  void resumeSoundAfterPause();
  void _playSoundLagan();
  void stopSoundLagan();

  Node* boat_;
  FishingTackle* tackle_;
  Wait specialFishWait_{5, 15};
  Wait shellWait_{3, 8};
  Wait bubbleWait_{3, 6};
  int shellsShown_ = 0;
  engine::EffectId reelSound_ = engine::EffectId::None;
  bool resuming_ = false;
};

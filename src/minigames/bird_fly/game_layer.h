#pragma once

#include "minigames/bird_fly/bird.h"
#include "minigames/frame/actors.h"

/// The camera that holds the bird at a quarter of the window's width.
class BirdFollow : public ParallaxFollow {
 public:
  using ParallaxFollow::ParallaxFollow;
  static std::unique_ptr<BirdFollow> create(engine::Node* followed, const engine::Rect& boundary);
};

/// The scrolling part of the bird game. It passes the player's finger on to the bird, and places one group
/// after another just beyond the right edge of the window.
class BirdFlyGameLayer : public engine::Layer {
 public:
  static BirdFlyGameLayer* createLevel(MiniGame& game) { return engine::make<BirdFlyGameLayer>(game); }

  explicit BirdFlyGameLayer(MiniGame& game);

  Bird& bird() const { return *bird_; }
  /// Lets the bird fly. Distances count from where the layer has scrolled to by now.
  void start();
  float distance() const { return bird_->x() - startOffset_; }

 protected:
  void update() override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch&) override { bird_->setHeld(false); }
  void touchCancelled(const engine::Touch& touch) override { touchEnded(touch); }

 private:
  void loadLevel();
  void CreatWhiteBalloon_BlackBalloon();

  MiniGame& game_;
  Bird* bird_ = nullptr;
  float startOffset_ = 0;
  float nextGroupX_ = 400;
};

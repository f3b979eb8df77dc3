#pragma once

#include <vector>

#include "minigames/break_out/pieces.h"
#include "minigames/frame/mini_game.h"

/// The brick breaker: a finger drags the paddle, and every brick scores one. It starts at once, and ends with
/// the last ball or the last brick.
class MiniGameBreakOutScene : public MiniGame {
 public:
  static engine::Scene* scene();

  MiniGameBreakOutScene();

  /// Where the balls fly: as wide as the wall of bricks, from the bottom bar up to the top one.
  const engine::Rect& court() const { return court_; }
  Plate& paddle() const { return *paddle_; }
  /// Lost ones too.
  const std::vector<Ball*>& balls() const { return balls_; }
  bool hasBallInPlay() const;
  /// Resting or flying; none when there is none about.
  BreakOutRocket* rocket() const { return rocket_ && rocket_->parent() ? rocket_.get() : nullptr; }

  void AddBallToScene();
  void addRocket();
  void maybeDropProp(engine::Vec2 place);
  void countBrick();

 protected:
  void play() override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;

 private:
  void InitBrickMatrix();
  void addFrameBars();

  engine::Rect court_;
  Plate* paddle_;
  PropElement* extraBallProp_;
  PropElement* rocketProp_;
  std::vector<Ball*> balls_;
  engine::Weak<BreakOutRocket> rocket_;
  int bricksLeft_ = 0;
};

#pragma once

#include "engine/scene/sprite.h"
#include "minigames/break_out/rules.h"

class MiniGameBreakOutScene;

/// A piece of the brick breaker. All of them stand still once the play has ended. Speeds are in points a
/// frame.
class BreakOutPiece : public engine::Sprite {
 protected:
  BreakOutPiece(MiniGameBreakOutScene& game, engine::Picture picture);

  MiniGameBreakOutScene& game() const { return game_; }
  bool meets(const Node& other) const { return boundingBox().intersects(other.boundingBox()); }

  /// One frame of play.
  virtual void play() = 0;

 private:
  void update() override;

  MiniGameBreakOutScene& game_;
};

/// Sets off upwards at a slant and keeps that slant: every bounce only turns one of its two speeds round.
class Ball : public BreakOutPiece {
 public:
  explicit Ball(MiniGameBreakOutScene& game);

  engine::Vec2 speed() const { return speed_; }
  void reverseX() { speed_.x = -speed_.x; }
  void reverseY() { speed_.y = -speed_.y; }

  bool isLost() const { return !isVisible(); }
  void lose() { setVisible(false); }

 private:
  void play() override;
  void SetBallPostion();

  engine::Vec2 speed_;
};

/// The paddle. It returns a ball that comes from above; one that it meets with its side is lost.
class Plate : public BreakOutPiece {
 public:
  explicit Plate(MiniGameBreakOutScene& game);

  /// As far as the walls let it.
  void slide(float distance);

 private:
  void play() override;
};

/// Breaks at the first touch of a ball or a flying rocket.
class Brick : public BreakOutPiece {
 public:
  static engine::Size standardSize();

  Brick(MiniGameBreakOutScene& game, int pictureNumber);

 private:
  void play() override;
  void deflect(Ball& ball) const;
  void CreateProp();
  void HitRockrt();
  void shatter();
};

/// One of the two pick-ups, which fall from bricks and are caught with the paddle. One that is missed falls
/// on and never comes again.
class PropElement : public BreakOutPiece {
 public:
  PropElement(MiniGameBreakOutScene& game, break_out::Drop kind);

  break_out::Supply supply() const { return {.stock = stock_, .busy = isVisible()}; }
  void dropFrom(engine::Vec2 place);

 private:
  void play() override;

  break_out::Drop kind_;
  int stock_ = break_out::Supply{}.stock;
};

/// Rides on the paddle until it is launched, and then flies straight up through every brick in its way.
class BreakOutRocket : public BreakOutPiece {
 public:
  explicit BreakOutRocket(MiniGameBreakOutScene& game);

  bool isFlying() const { return flying_; }
  void launch() { flying_ = true; }

 private:
  void play() override { RocketProcess(); }
  void RocketProcess();

  bool flying_ = false;
};

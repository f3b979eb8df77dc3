#pragma once

#include "engine/scene/sprite.h"

class MiniGameFishingScene;

/// Something that can be hooked. It then hangs on the hook while the line is reeled in, tumbles through the
/// air into the boat, and is counted there.
class FishingCatch : public engine::Sprite {
 protected:
  struct Handling {
    int points;
    float reelSpeed;
    float hang;       // how far below the hook's top it hangs, in heights of the hook
    float lastScale;  // on reaching the boat
  };

  FishingCatch(MiniGameFishingScene& game, engine::Picture picture, Handling handling);

  MiniGameFishingScene& game() const { return game_; }
  /// Takes the hook if that is free and near, and says so.
  bool bite();

  /// One frame before it is hooked.
  virtual void live() = 0;
  /// Removes it from the game, whether landed or not.
  virtual void leave() = 0;

 private:
  enum class State { Free, Hooked, Flying };

  void update() override;
  void hang();
  void flyToBoat();
  void land();

  MiniGameFishingScene& game_;
  Handling handling_;
  State state_ = State::Free;
};

/// A fish that swims once across the sea, and is replaced when it has gone. A special one also gives time.
class FishTag : public FishingCatch {
 public:
  static constexpr int kKinds = 16;

  /// `number` is that of its picture, from 1 to `kKinds`; the higher ones are large.
  FishTag(MiniGameFishingScene& game, int number);

  void makeSpecial();
  /// Points a frame, negative to the left.
  float speed() const { return speed_; }

 private:
  void live() override;
  void leave() override;

  float speed_;
  float length_ = width();  // of its own picture, also when it is special
  bool special_ = false;
};

/// A shell that shows itself on the sea bed for a few seconds. It can be hooked once it has faded in.
class ShellTag : public FishingCatch {
 public:
  explicit ShellTag(MiniGameFishingScene& game);

 private:
  void live() override;
  void leave() override;

  int life_;
  int frames_ = 0;
};

/// A bubble that rises from the bottom and bursts below the surface.
class BubbleTag : public engine::Sprite {
 public:
  BubbleTag();

 private:
  void update() override;

  float burstY_;
};

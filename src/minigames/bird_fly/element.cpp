/*
 * Builds one heart, balloon or dark cloud from a constant table and runs it frame by frame. The
 * constructor takes the picture and a random starting height from the row of its kind, while the
 * horizontal place is left to the caller. Each update moves the piece, then either drops it once
 * it lies far enough behind the bird or tests for a meeting. A meeting acts on the bird, on the
 * game's time or on both.
 */
#include "minigames/bird_fly/element.h"

#include <array>

#include "engine/engine.h"
#include "minigames/frame/actors.h"

using namespace engine;
using namespace minigames;
using bird_fly::Kind;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;
constexpr float kH = kMiniGameSizeDevice.height;

constexpr auto path = MiniGameUtil::getBirdFlyPath;

struct Traits {
  const char* picture;
  const char* string = nullptr;  // which makes it a balloon
  float lowest;                  // where it may start, as a share of the frame's height
  float reach = 0.7f;            // the share of the pictures' overlap that counts as meeting
  int frames = 0;
  const char* sign = nullptr;
  const char* sound;
};

// The rows follow the order of Kind, because traitsOf uses the enum's value as the index.
constexpr std::array kTraits{
    Traits{.picture = "xin.png",
           .lowest = 0.35f,
           .reach = 1,
           .frames = 180,
           .sign = "add3.png",
           .sound = "WhackBoo_time.mp3"},
    Traits{.picture = "qiqiu1.png",
           .string = "xian1.png",
           .lowest = -0.1f,
           .frames = 60,
           .sign = "add1.png",
           .sound = kCatchSound},
    Traits{.picture = "qiqiu2.png",
           .string = "xian2.png",
           .lowest = -0.1f,
           .frames = -180,
           .sign = "reduce3.png",
           .sound = "WhackBoo_baohu.mp3"},
    Traits{.picture = "wuyun.png", .lowest = 0.5f, .sound = "WhackBoo_boom.mp3"},
};

const Traits& traitsOf(Kind kind) { return kTraits[static_cast<int>(kind)]; }

}  // namespace

BirdFlyElement::BirdFlyElement(Kind kind, MiniGame& game, Bird& bird)
    : Sprite(path(traitsOf(kind).picture)), kind_(kind), game_(game), bird_(bird) {
  const Traits& traits = traitsOf(kind);
  if (traits.string) {
    add(Sprite::create(path(traits.string)), {.at = {width() / 2, 0}, .anchor = {0.5f, 1}});
    risingSpeed_ = createRandomInt(1, 3);
  }
  const float highest = traits.string ? 0.2f * kH : Bird::ceiling() - height();
  setY(createRandomInt(static_cast<int>(traits.lowest * kH), static_cast<int>(highest)));
  setUpdating(true);
}

void BirdFlyElement::update() {
  if (!bird_.isFlying() || bird_.isStunned()) return;
  MoveProcess();
  // The margin is half the frame's width plus half the piece's own, measured from the bird.
  if (x() < bird_.x() - (width() + kW) / 2) {
    removeFromParent();
  } else if (areWithinReach(*this, bird_, traitsOf(kind_).reach)) {
    meetBird();
  }
}

void BirdFlyElement::MoveProcess() {
  // A balloon waits until its centre is within 1.4 frame widths of the left edge, so the last one
  // of a long group does not climb away before the bird gets there. For the other kinds the speed
  // stays 0.
  if (toWorld(center()).x < 1.4f * kW) setY(y() + risingSpeed_);
}

void BirdFlyElement::meetBird() {
  const Traits& traits = traitsOf(kind_);
  audio().playEffect(traits.sound);
  // The return must come before the sign is used, since the cloud's row has none.
  if (kind_ == Kind::DarkCloud) return bird_.stun();

  if (traits.string) bird_.bounce();
  game_.addFrames(traits.frames);
  // The sign goes to the game, not to the scrolling layer, hence the world position; it also
  // outlives the piece.
  game_.add(Sprite::create(path(traits.sign)), {.at = toWorld(center()), .z = 2})
      ->run(riseAndVanish(0.3f, 60));
  removeFromParent();
}

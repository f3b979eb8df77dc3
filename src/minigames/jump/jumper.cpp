/*
 * Drives the bunny by a speed that gravity lowers every frame of play. Before the climb, falling
 * at kHopSpeed counts as landing, which starts another hop or, after start(), the launch. During
 * the climb only bounce() lifts it, and a long fall ends the play.
 */
#include "minigames/jump/jumper.h"

#include <algorithm>

#include "engine/engine.h"
#include "minigames/frame/actors.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;
constexpr float kH = kMiniGameSizeDevice.height;

constexpr float kGravity = 0.25f;
constexpr float kHopSpeed = 8;
constexpr float kBounceSpeed = 9;
constexpr float kScorePerPoint = 2;

/// From 1, crouching, to 5, flying.
const std::string kPose = MiniGameUtil::getJumpPath("dh");

}  // namespace

Jumper::Jumper(MiniGame& game) : Sprite(numbered(kPose, 1)), game_(game) {
  hop();
  setUpdating(true);
}

void Jumper::update() {
  if (!game_.isPlaying()) return;
  YSpeedUpdate();
  comfirmGameOver();
}

void Jumper::YSpeedUpdate() {
  speed_.y -= kGravity;
  // From 8, the speed reaches -8 on the 64th frame. The 63 moves before it cancel out, so the hop
  // ends at the height where it began.
  if (state_ == State::Climbing || speed_.y > -kHopSpeed) return move();

  audio().playEffect(kCatchSound);
  if (state_ == State::Hopping) {
    hop();
  } else {
    takeOff();
  }
}

void Jumper::hop() {
  speed_.y = kHopSpeed;
  run(animate(0.1f, numbered(kPose, {1, 2, 3, 4, 5})));
}

void Jumper::takeOff() {
  speed_.y = 2 * kBounceSpeed;
  state_ = State::Climbing;
}

void Jumper::bounce() {
  speed_.y = std::max(speed_.y, kBounceSpeed);
  run(animate(0.05f, numbered(kPose, {5, 4, 5})));
  audio().playEffect(kCatchSound);
}

void Jumper::move() {
  if (speed_.y >= 0) {
    // Any upward speed, as after a bounce, forgets the fall, so separate falls never add up.
    fallStart_.reset();
  } else if (!fallStart_) {
    fallStart_ = y();
  }

  setPosition(position() + speed_);
  if (x() > kW) setX(0);
  if (x() < 0) setX(kW);
  game_.setScore(std::max(game_.score(), static_cast<int>(y() * kScorePerPoint)));
}

void Jumper::comfirmGameOver() {
  if (fallStart_ && *fallStart_ - y() > kH) game_.endPlay();
}

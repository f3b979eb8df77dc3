/*
 * Handles the accelerometer switch, taps and the swinging hint for sprites that supply their own
 * reaction through tapped and showSwing.
 */
#include "kit/ui/motion_sprite.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 1;

}  // namespace

MotionSprite::MotionSprite(Picture picture) : Sprite(std::move(picture)) { listenToAccelerometer(true); }

void MotionSprite::setAccelerometerEnabled(bool enabled) {
  // Acts on a change alone, so enabling it twice does not claim the readings again.
  if (std::exchange(accelerometerEnabled_, enabled) != enabled) listenToAccelerometer(enabled);
}

void MotionSprite::setTouchEnabled(bool enabled) {
  enabled ? listenToTouches(TouchMode::Share, kTouchPriority) : ignoreTouches();
}

bool MotionSprite::touchBegan(const Touch& touch) {
  if (covers(touch.position)) tapped();
  return true;
}

void MotionSprite::startSwinging(int limit) {
  swingLimit_ = limit;
  schedule(&MotionSprite::swing, 0.01f);
}

void MotionSprite::swing() {
  // The limit must not be 0. With a limit of 3 the phase runs 1, 2, 3, 4, 5, 0 and the offset 1,
  // 2, 3, 2, 1, 0.
  swingPhase_ = (swingPhase_ + 1) % (2 * swingLimit_);
  showSwing(static_cast<float>(swingLimit_ - std::abs(swingLimit_ - swingPhase_)));
}

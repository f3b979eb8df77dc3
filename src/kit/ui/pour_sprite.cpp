/*
 * Turns a sprite towards an angle set by the device's tilt: a reading may move the target, and
 * then brings the rotation one step closer to it. A tap skips the readings and runs one timed turn
 * to the same limit. Both ways switch touches and readings off and end in the delegate's
 * startPourOut. The angle range has to be set first, since both work towards pourAngle_.
 */
#include "kit/ui/pour_sprite.h"

#include <algorithm>

#include "engine/actions/actions.h"

using namespace engine;

namespace {

// In degrees.
constexpr float kAnglePerG = 300;
constexpr float kStep = 2;
constexpr float kHysteresis = 20;
constexpr float kTapSpeed = 100;  // a second
constexpr int kArrowRock = 40;

constexpr const char* kTiltArrow = "qmvt_gj_zsjt.png";

}  // namespace

YRPourOutAccelerateSprite* YRPourOutAccelerateSprite::spriteWithFileName(const std::string& file) {
  return make<YRPourOutAccelerateSprite>(file);
}

YRPourOutAccelerateSprite::YRPourOutAccelerateSprite(Picture picture) : MotionSprite(std::move(picture)) {
  setTouchEnabled(true);
}

void YRPourOutAccelerateSprite::setPourOutAngleRange(float rotation, float pourAngle, float restAngle) {
  if (orientation_ != PourOutOrientationEnum::Left) return;
  setRotation(rotation);
  pourAngle_ = pourAngle;
  restAngle_ = restAngle;
}

void YRPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
  mode_ = mode;
  setTouchEnabled(false);
  setAccelerometerEnabled(mode == PourOutModeEnum::Tilting);
}

void YRPourOutAccelerateSprite::accelerated(const Acceleration& reading) {
  if (mode_ != PourOutModeEnum::Tilting || orientation_ != PourOutOrientationEnum::Left) return;
  aimAt(reading.x);
  if (turnTowardsTarget()) {
    // Switched off before the report, so no later reading starts a second pour, and whatever the
    // delegate switches on stays on.
    setTouchEnabled(false);
    setAccelerometerEnabled(false);
    startSpritePourOutInTouchCallFunc();
  } else if (delegate_) {
    delegate_->didCheckPourOutSpriteAngle(rotation());
  }
}

void YRPourOutAccelerateSprite::aimAt(float tilt) {
  const float angle = kAnglePerG * tilt;
  // With limits of -90 and 0, a tilt of -0.2 aims at -60, and one of -0.4 at -90 instead of -120.
  // Changes of 20 degrees or less are ignored, so small tremors do not move the target.
  if (tilt < 0 && std::abs(targetAngle_ - angle) > kHysteresis) {
    targetAngle_ = std::min(std::max(angle, pourAngle_), restAngle_);
  }
}

bool YRPourOutAccelerateSprite::turnTowardsTarget() {
  const float angle = rotation();
  if (angle < pourAngle_ || angle > restAngle_ || std::abs(angle - targetAngle_) <= kStep) return false;
  if (angle < targetAngle_) {
    setRotation(std::min(angle + kStep, restAngle_));
    return false;
  }
  setRotation(std::max(angle - kStep, pourAngle_));
  // True one step short of the limit, on the way down: with pourAngle_ at -90, the step from -86
  // to -88 starts the pour. The exact comparison relies on the angle moving in whole steps.
  return rotation() == pourAngle_ + kStep;
}

void YRPourOutAccelerateSprite::tapped() {
  // The time follows from the angle left: from 0 to -90 takes 0.9 seconds.
  run(sequence(rotateTo(std::abs(rotation() - pourAngle_) / kTapSpeed, pourAngle_),
               call(this, &YRPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc)));
  setSpritePourOutMode(PourOutModeEnum::Pouring);
}

void YRPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc() {
  if (delegate_) delegate_->startPourOut(this);
}

void YRPourOutAccelerateSprite::startAccelerateTipAction() {
  if (!parent()) return;
  stopAccelerateTipAction();
  arrow_ = parent()->add(Sprite::create(kTiltArrow), {.at = position(), .z = 15});
  startSwinging(kArrowRock);
}

void YRPourOutAccelerateSprite::stopAccelerateTipAction() {
  // The swing stops first, because showSwing uses arrow_ without a check.
  stopSwinging();
  if (arrow_) tipSpriteRemoveCallFunc(std::exchange(arrow_, nullptr));
}

/*
 * Reports a strong jolt of the device, or a tap, to the delegate through one shared function. Two
 * arrows in the sprite's parent serve as a hint; they are placed from the sprite's position when
 * the hint starts and moved around that resting place by the swing.
 */
#include "kit/ui/shake_sprite.h"

#include <algorithm>

#include "engine/actions/actions.h"

using namespace engine;

namespace {

constexpr float kJolt = 1.5f;  // in g, on any axis
constexpr int kArrowBob = 30;

constexpr const char* kUpArrow = "qmvt_gj_jt_1.png";
constexpr const char* kDownArrow = "qmvt_gj_jt_2.png";

}  // namespace

YRShakeAccelerateSprite* YRShakeAccelerateSprite::spriteWithFileName(const std::string& file) {
  return make<YRShakeAccelerateSprite>(file);
}

YRShakeAccelerateSprite::YRShakeAccelerateSprite(Picture picture) : MotionSprite(std::move(picture)) {}

void YRShakeAccelerateSprite::accelerated(const Acceleration& reading) {
  // A device lying still measures about 1 g, which stays below the threshold.
  if (std::max({std::abs(reading.x), std::abs(reading.y), std::abs(reading.z)}) >= kJolt) report();
}

void YRShakeAccelerateSprite::tapped() {
  // Readings stop before the report, so a jolt does not add to the tap's own report unless the
  // delegate switches them on again.
  setAccelerometerEnabled(false);
  stopAccelerateTipAction();
  // The moves of 15, -30 and 15 add up to 0, so the sprite ends where it began, after 1.6 seconds.
  // The report does not wait for that.
  run(repeat(2, sequence(moveBy(0.2f, {0, 15}), moveBy(0.4f, {0, -30}), moveBy(0.2f, {0, 15}))));
  report();
}

void YRShakeAccelerateSprite::report() {
  if (delegate_) delegate_->startOrResumeShakeOutFlour(this);
}

void YRShakeAccelerateSprite::startAccelerateTipAction() {
  if (!parent()) return;
  addArrow(arrows_[0], kUpArrow, size().at(-0.6f, 0));
  addArrow(arrows_[1], kDownArrow, size().at(0.6f, 0.2f));
  // Comes last, since showSwing expects both arrows to exist.
  startSwinging(kArrowBob);
}

void YRShakeAccelerateSprite::addArrow(Arrow& arrow, const char* picture, Vec2 away) {
  if (arrow.sprite) arrow.sprite->removeFromParent();
  arrow.rest = position() + away;
  arrow.sprite = parent()->add(Sprite::create(picture), {.at = arrow.rest, .z = 2});
}

void YRShakeAccelerateSprite::showSwing(float offset) {
  for (const Arrow& arrow : arrows_) arrow.sprite->setPosition(arrow.rest - Vec2{0, offset});
}

void YRShakeAccelerateSprite::stopAccelerateTipAction() {
  // The arrows are only hidden and stay in the parent until addArrow replaces them.
  stopSwinging();
  for (const Arrow& arrow : arrows_) {
    if (arrow.sprite) arrow.sprite->setVisible(false);
  }
}

/*
 * Turns finger movement into rotation and builds a one-shot timer switch on top of it. The knob
 * adds up the angle of each move and reports to its delegate, which for the switch is the switch
 * itself. The switch limits the angle, latches once the knob passes the mark, and starts on
 * release. Its own delegate hears of the start and, after the running time, of the stop.
 */
#include "kit/ui/knob.h"

#include <algorithm>

#include "engine/engine.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 1;
constexpr float kRunningTime = 2;

/// Clockwise. Comparable only between points on the same side of the vertical.
float slopeAngle(Vec2 spoke) { return -toDegrees(std::atan(spoke.y / spoke.x)); }

}  // namespace

YRRotateSprite* YRRotateSprite::spriteWithFileName(const std::string& file) {
  return Picture(file).isMissing() ? nullptr : make<YRRotateSprite>(file);
}

YRRotateSprite::YRRotateSprite(Picture picture) : Sprite(std::move(picture)) { setTouchEnabled(true); }

void YRRotateSprite::setTouchEnabled(bool enabled) {
  enabled ? listenToTouches(TouchMode::Share, kTouchPriority) : ignoreTouches();
}

bool YRRotateSprite::touchBegan(const Touch&) {
  if (delegate_) delegate_->didStartRotateSprite(this);
  return true;
}

void YRRotateSprite::touchMoved(const Touch& touch) {
  // Both points are taken in the parent's space, relative to the knob's position, so the knob's
  // own rotation does not distort the angle.
  const Vec2 from = parent()->fromWorld(touch.previous) - position();
  const Vec2 to = parent()->fromWorld(touch.position) - position();
  // The slope angle jumps at the vertical, so a move that crosses or touches it is dropped. From
  // (1, 10) to (-1, 10) the difference would be about 169 degrees instead of 11 the other way.
  // This also keeps x = 0 out of the division.
  if (from.x * to.x <= 0) return;

  const float turn = slopeAngle(to) - slopeAngle(from);
  setRotation(rotation() + turn);
  logDebug(format("rotation------:%f, rotateAngle:%f", rotation(), turn));
  // Called after the rotation is set, so that the delegate can correct it.
  if (delegate_) delegate_->didRotateSprite(this);
}

void YRRotateSprite::touchEnded(const Touch&) {
  if (delegate_) delegate_->didEndRotateSprite(this);
}

MicroWaveSwitchSptrite* MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(const std::string& dial,
                                                                                     const std::string& knob,
                                                                                     const std::string& mark,
                                                                                     float maxAngle) {
  return Picture(dial).isMissing() ? nullptr : make<MicroWaveSwitchSptrite>(dial, knob, mark, maxAngle);
}

MicroWaveSwitchSptrite::MicroWaveSwitchSptrite(Picture dial, Picture knob, Picture mark, float maxAngle)
    : Sprite(std::move(dial)),
      knob_(add(make<YRRotateSprite>(std::move(knob)), {.at = center()})),
      mark_(add(Sprite::create(std::move(mark)), {.at = center(), .rotation = maxAngle, .opacity = 0})),
      maxAngle_(maxAngle) {
  knob_->setDelegate(this);
  // The anchor is a fraction of the mark's own height. A dial 200 high and a mark 40 high give
  // -2.5, which is 100 below the mark's lower edge: the mark pivots about the dial's centre.
  mark_->setAnchor({0.5f, -height() / (2 * mark_->height())});  // just outside the dial
  mark_->run(forever(sequence(fadeIn(1), fadeOut(1))));
}

void MicroWaveSwitchSptrite::didRotateSprite(YRRotateSprite* knob) {
  // The latch is never released. With a maximum of 90, a turn to 95 snaps to 90 and stays there
  // through later moves, while a turn to -5 before that is held at 0.
  if (knob->rotation() > maxAngle_) switched_ = true;
  knob->setRotation(switched_ ? maxAngle_ : std::max(knob->rotation(), 0.0f));
  mark_->setVisible(!switched_);
}

void MicroWaveSwitchSptrite::didEndRotateSprite(YRRotateSprite*) {
  if (switched_) startMicroWave();
}

void MicroWaveSwitchSptrite::startMicroWave() {
  if (delegate_) delegate_->didStartMicroWave(this);
  // Without touches the knob cannot be let go a second time and start another run.
  knob_->setTouchEnabled(false);
  scheduleOnce(&MicroWaveSwitchSptrite::stopMicroWave, kRunningTime);
}

void MicroWaveSwitchSptrite::stopMicroWave() {
  if (delegate_) delegate_->didStopMicroWave(this);
}

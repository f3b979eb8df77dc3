/*
 * Moves a fishing line and its hook frame by frame through a cycle of states: swinging, casting,
 * reeling and swinging again. The states change only the line's rotation and vertical scale, and
 * placeHook() then derives the hook from these. Tests on the hook's position in runOut() and
 * reelIn() therefore see where it was after the last frame.
 */
#include "minigames/fishing/tackle.h"

#include "kit/app/layout.h"
#include "minigames/frame/util.h"

using namespace engine;

namespace {

constexpr float kRestScale = 25;
constexpr float kWidestAngle = 60;

const std::string kLine = MiniGameUtil::getFishingPath("xian.png");
const std::string kHook = MiniGameUtil::getFishingPath("gou.png");

}  // namespace

FishingTackle::FishingTackle(Vec2 pivot)
    : line_(add(Sprite::create(kLine), {.at = pivot, .anchor = {0.5f, 1}})),
      hook_(add(Sprite::create(kHook), {.anchor = {0.5f, 1}})),
      restY_(pivot.y - line_->height() * kRestScale) {
  line_->setScaleY(kRestScale);
  placeHook();
}

void FishingTackle::cast() {
  // Keeps the direction of the swing for reelIn() to take up again. Without the test, a tap while
  // the line is out would overwrite it with Casting or Reeling.
  if (!isOut()) lastSwing_ = std::exchange(state_, State::Casting);
}

bool FishingTackle::canTake(const Rect& box) const {
  return isOut() && !caught_ && box.intersects(hook_->boundingBox());
}

void FishingTackle::take(float speed) {
  caught_ = true;
  state_ = State::Reeling;
  speed_ = speed;
}

void FishingTackle::fishHookUpdate() {
  switch (state_) {
    case State::SwingingLeft: swing(1); break;
    case State::SwingingRight: swing(-1); break;
    case State::Casting: runOut(); break;
    case State::Reeling: reelIn(); break;
  }
  placeHook();
}

void FishingTackle::swing(float degrees) {
  line_->setRotation(angle() + degrees);
  if (angle() >= kWidestAngle) state_ = State::SwingingRight;
  if (angle() <= -kWidestAngle) state_ = State::SwingingLeft;
}

void FishingTackle::runOut() {
  line_->setScaleY(line_->scaleY() + speed_);
  if (hook_->x() < 0 || hook_->x() > kMiniGameSizeDevice.width || hook_->y() < 0) state_ = State::Reeling;
}

void FishingTackle::reelIn() {
  line_->setScaleY(line_->scaleY() - speed_);
  // Judged by height, not by length: straight down, the line is in at about 25 picture heights,
  // but at 60 degrees, where the cosine is 0.5, already at about 50.
  if (hook_->y() <= restY_) return;
  state_ = lastSwing_;
  // take() may have slowed the line, and the next cast would run out at that speed.
  speed_ = 1;
  caught_ = false;
}

void FishingTackle::placeHook() {
  const float radians = toRadians(angle());
  // An angle of 0 puts the hook straight below the pivot; 30 puts it half the line's length to the
  // left.
  hook_->setPosition(pivot() -
                     Vec2{std::sin(radians), std::cos(radians)} * (line_->height() * line_->scaleY()));
  hook_->setRotation(angle());
}

/*
 * Moves the bird by its speed once a frame and then checks it against the ceiling and the ground.
 * Touches and collisions do not move it themselves; they change the speed or the flags that the
 * next update works with. Landing is final for a round: it stops the updates and ends the game.
 */
#include "minigames/bird_fly/bird.h"

#include <algorithm>

#include "engine/engine.h"
#include "minigames/frame/actors.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr float kGravity = 0.5f;
constexpr float kGlideSpeed = 2;
constexpr float kFlightSpeed = 3.5f;
constexpr float kClimbSpeed = 3;
constexpr float kBounceSpeed = 9;

const std::string kPose = MiniGameUtil::getBirdFlyPath("n");
constexpr int kDazedPose = 4;
const std::string kShock = MiniGameUtil::getBirdFlyPath("dian");

}  // namespace

float Bird::ceiling() { return windowSize().height - 100; }

Bird::Bird(MiniGame& game) : Sprite(numbered(kPose, 1)), game_(game), speed_{kGlideSpeed, 0} {
  run(forever(animate(0.1f, numbered(kPose, {1, 2, 3}))));
  setUpdating(true);
}

void Bird::start() {
  state_ = State::Flying;
  speed_ = {kFlightSpeed, kClimbSpeed};
}

void Bird::climbIfHeld() {
  // Raises a slower speed to 3 but leaves a faster bounce alone. Gravity then takes 0.5, so a held
  // bird climbs 2.5 points a frame.
  if (held_) speed_.y = std::max(speed_.y, kClimbSpeed);
}

void Bird::bounce() { speed_.y = kBounceSpeed; }

void Bird::tire() { alive_ = held_ = false; }

void Bird::stun() {
  tire();
  // A horizontal speed of 0 is also what isStunned tests. The vertical speed stays, and gravity
  // pulls it down from there.
  speed_.x = 0;
  // The endless flapping would otherwise replace the dazed picture.
  stopActions();
  setPicture(numbered(kPose, kDazedPose));

  Sprite* shock = parent()->add(Sprite::create(numbered(kShock, 1)), {.at = position(), .z = 2});
  shock->run(sequence(animate(0.1f, numbered(kShock, {1, 2, 1, 2})), fadeOut(0.2f)));
}

void Bird::update() {
  if (state_ == State::Grounded) return;
  YSpeedUpdate();
  comfirmGameOver();
}

void Bird::YSpeedUpdate() {
  if (isFlying()) speed_.y -= kGravity;
  setPosition(position() + speed_);
}

void Bird::comfirmGameOver() {
  if (y() > ceiling() - height() / 2) {
    // Lets go at the ceiling, so gravity turns the bird back until setHeld is called again.
    held_ = false;
  } else if (y() + speed_.y < height() / 2) {
    state_ = State::Grounded;
    stopActions();
    game_.endPlay();
  }
}

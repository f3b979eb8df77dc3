/*
 * Checks two sprites driven by the accelerometer: one reports jolts, the other tips over and
 * pours. Tests set a tilt on the stage, which stays in force until the next one, and then let
 * frames pass. Taps work as a replacement for the movement in both sprites, and each has an
 * animated hint. The fixtures are the delegates and count what is reported.
 */
#include "engine/scene/director.h"
#include "kit/ui/pour_sprite.h"
#include "kit/ui/shake_sprite.h"
#include "tests/support/test_game.h"

using namespace engine;

namespace {

constexpr Vec2 kPlace{160, 240};
constexpr Vec2 kElsewhere{10, 10};

class ShakeSprite : public testing::Test, public YRShakeAccelerateSpriteDelegate {
 protected:
  ShakeSprite() { sprite_->setDelegate(this); }
  void startOrResumeShakeOutFlour(YRShakeAccelerateSprite*) override { ++reports_; }

  // Declared before the sprite because members are initialised in this order, and the sprite is
  // added to the running scene.
  drive::Stage stage_;
  YRShakeAccelerateSprite* sprite_ = director().runningScene()->add(
      YRShakeAccelerateSprite::spriteWithFileName("ws_tool_np_1.png"), {.at = kPlace});
  int reports_ = 0;
};

TEST_F(ShakeSprite, ReportsEveryStepOfAJoltOnAnyAxis) {
  // Just below the limit of 1.5 on two axes, with -1 on the third: neither this nor a tap may
  // report.
  stage_.tilt({1.49f, -1.49f, -1});
  stage_.tap(kPlace);
  EXPECT_EQ(reports_, 0);

  // Three jolts, each held for two steps, make the six reports, one for each step.
  for (const Acceleration jolt : {Acceleration{-1.5f, 0, 0}, {0, 1.5f, 0}, {0, 0, -2}}) {
    stage_.tilt(jolt);
    stage_.step(2);
  }
  EXPECT_EQ(reports_, 6);

  // The last jolt is still in force, so only the switch can have stopped the reports.
  sprite_->setAccelerometerEnabled(false);
  stage_.step();
  EXPECT_EQ(reports_, 6);
}

TEST_F(ShakeSprite, ItsHintBobsUntilATapJigglesIt) {
  // Stopping a hint that never started must be harmless.
  sprite_->stopAccelerateTipAction();
  sprite_->setTouchEnabled(true);
  sprite_->startAccelerateTipAction();
  const Vec2 rest = kPlace + sprite_->size().at(0.6f, 0.2f);
  stage_.wait(0.3);
  EXPECT_THAT(stage_.placeOf("qmvt_gj_jt_2.png"), IsNear(rest - Vec2{0, 30}));
  stage_.wait(0.3);
  EXPECT_THAT(stage_.placeOf("qmvt_gj_jt_2.png"), IsNear(rest));

  stage_.tap(kElsewhere);
  EXPECT_EQ(reports_, 0);
  stage_.down(kPlace);
  // A strong jolt is held through the whole jiggle, yet the tap's own report remains the only one.
  stage_.tilt({2, 0, 0});
  stage_.wait(1.4);
  EXPECT_THAT(sprite_->position(), IsNear(kPlace - Vec2{0, 15}));
  stage_.wait(1);
  EXPECT_THAT(sprite_->position(), IsNear(kPlace));
  EXPECT_EQ(reports_, 1);
  EXPECT_FALSE(stage_.shows("qmvt_gj_jt_1.png"));
}

class PourSprite : public testing::Test, public YRPourOutAccelerateSpriteDelegate {
 protected:
  PourSprite() {
    sprite_->setDelegate(this);
    sprite_->setPourOutAngleRange(0, -120, 0);
  }
  void didCheckPourOutSpriteAngle(float angle) override { reportedAngle_ = angle; }
  void startPourOut(YRPourOutAccelerateSprite*) override { ++pours_; }

  // Holds the tilt for a number of frames and answers where the sprite then stands; rotation
  // carries over from call to call.
  float angleAfter(float tilt, int steps) {
    stage_.tilt({tilt, 0, -1});
    stage_.step(steps);
    return sprite_->rotation();
  }

  drive::Stage stage_;
  YRPourOutAccelerateSprite* sprite_ = director().runningScene()->add(
      YRPourOutAccelerateSprite::spriteWithFileName("ws_tool_bz.png"), {.at = kPlace});
  float reportedAngle_ = 0;
  int pours_ = 0;
};

TEST_F(PourSprite, FollowsTheTiltAndPoursOnceOneStepShortOfItsLimit) {
  // Ten steps bring 20 degrees, so the sprite turns 2 degrees a step towards a target set by the
  // tilt.
  EXPECT_EQ(angleAfter(-0.25f, 10), -20);
  EXPECT_EQ(angleAfter(0.5f, 60), -74) << "a tilt to the right leaves the target where it was";
  EXPECT_EQ(angleAfter(-0.3f, 60), -74) << "so does a small change";
  // A big enough change sets a new target, and the sprite also turns back, from -74 to -38.
  EXPECT_EQ(angleAfter(-0.125f, 60), -38);
  EXPECT_EQ(reportedAngle_, -38);
  EXPECT_EQ(pours_, 0);

  // The limit is -120 and the pour comes at -118, one step of 2 degrees before it. A later tap
  // must not pour again.
  EXPECT_EQ(angleAfter(-0.9f, 120), -118);
  stage_.tap(kPlace);
  stage_.wait(1);
  EXPECT_EQ(pours_, 1);
}

TEST_F(PourSprite, ATapTipsItOverWhateverTheTiltOrFurtherTaps) {
  stage_.tap(kElsewhere);
  stage_.down(kPlace);
  stage_.tap(kPlace);
  // After 69 steps nothing has poured; the next one completes the turn to the limit. The second
  // tap has neither restarted nor doubled it.
  angleAfter(-0.9f, 69);
  EXPECT_EQ(pours_, 0);
  EXPECT_EQ(angleAfter(-0.9f, 1), -120);
  stage_.wait(2);
  EXPECT_EQ(pours_, 1);
}

TEST_F(PourSprite, IgnoresTheTiltWhenItFacesRight) {
  sprite_->setPourOutOrientationEnum(PourOutOrientationEnum::Right);
  sprite_->setPourOutAngleRange(-10, -120, 0);
  // The tilt that pours when facing left leaves the rotation at 0 here, outside the range given.
  EXPECT_EQ(angleAfter(-0.9f, 10), 0);
}

TEST_F(PourSprite, ItsHintRocksUntilItIsStopped) {
  sprite_->startAccelerateTipAction();
  stage_.wait(0.4);
  EXPECT_EQ(stage_.find("qmvt_gj_zsjt.png")->rotation(), -40);
  stage_.wait(0.3);
  EXPECT_EQ(stage_.find("qmvt_gj_zsjt.png")->rotation(), -10);
  sprite_->stopAccelerateTipAction();
  stage_.step();
  EXPECT_FALSE(stage_.shows("qmvt_gj_zsjt.png"));
}

}  // namespace

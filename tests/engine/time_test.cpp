/*
 * Checks how the engine turns elapsed time into timer firings and action progress, counted in
 * steps of a sixtieth of a second. Each test has its own stage and one counting node in the
 * running scene; it starts timers or actions on the node, steps the stage and reads back the ticks
 * or the node's properties.
 */
#include "engine/engine.h"
#include "tests/support/test_game.h"

using namespace engine;

namespace {

class Counter : public Node {
 public:
  void tick() { ++ticks; }
  void tickAndLeave() {
    tick();
    removeFromParent();
  }

  int ticks = 0;
};

class Time : public testing::Test {
 protected:
  ActionPtr tick() { return call(node.get(), &Counter::tick); }

  drive::Stage stage;
  // Must follow stage, as its initialiser already asks for the running scene. The Ref keeps the
  // counter readable once it has left its parent.
  Ref<Counter> node = director().runningScene()->add(make<Counter>());
};

TEST_F(Time, TimersKeepTheirRemainder) {
  node->schedule(&Counter::tick, 0.06f);
  // 179 steps are 2.983 s, or 49.7 intervals of 0.06 s. Rounding each interval up to 4 whole steps
  // would give only 44.
  stage.step(179);
  EXPECT_EQ(node->ticks, 49);
  stage.step();
  EXPECT_EQ(node->ticks, 50);

  node->schedule(&Counter::tick, 0.01f);
  stage.step(60);
  EXPECT_EQ(node->ticks, 150) << "one timer, at the new interval, firing twice in some steps";
}

TEST_F(Time, ATimerThatRemovesItsNodeFiresNoMore) {
  node->schedule(&Counter::tickAndLeave, 0.001f);
  stage.step(3);
  EXPECT_EQ(node->ticks, 1);
}

TEST_F(Time, StandsStillUnderAPushedSceneAndEndsOnlyWithCleanUp) {
  node->run(moveBy(1, {60, 0}));
  node->scheduleOnce(&Counter::tick, 0.6f);
  stage.step(30);
  director().pushScene(Scene::create());
  stage.step(100);
  director().popScene();
  stage.step(10);
  EXPECT_NEAR(node->x(), 40, 0.01);
  EXPECT_EQ(node->ticks, 1);

  // The half-done move survives detach() and goes on from 40 to 50, whereas removeFromParent()
  // ends it there.
  node->detach();
  director().runningScene()->add(node);
  stage.step(10);
  node->removeFromParent();
  director().runningScene()->add(node);
  stage.step(10);
  EXPECT_NEAR(node->x(), 50, 0.01);
}

TEST_F(Time, ActionsEndExactlyOnTheirTargetsOnTheirLastStep) {
  node->place({.at = {0.1f, 0.7f}, .rotation = 350, .opacity = 200});
  node->run(sequence(spawn(easeInOut(jumpTo(0.3f, {33.3f, 7.7f}, 20, 3), 1.8f), scaleTo(0.1f, 0.7f),
                           rotateTo(0.2f, 20), fadeTo(0.3f, 100), blink(0.3f, 2)),
                     tick()));
  // After 0.15 s the turn is three quarters along the 30 degrees from 350 up to 20: 372.5, read as
  // 12.5.
  stage.step(9);
  EXPECT_EQ(node->opacity(), 150) << "a fade starts from the current opacity";
  EXPECT_NEAR(node->rotation(), 12.5, 0.01) << "the shorter way round";
  stage.step(8);
  EXPECT_EQ(node->ticks, 0);
  stage.step();
  EXPECT_EQ(node->ticks, 1);
  EXPECT_EQ(node->position(), (Vec2{33.3f, 7.7f}));
  EXPECT_EQ(node->scaleX(), 0.7f);
  EXPECT_EQ(node->rotation(), 20);
  EXPECT_EQ(node->opacity(), 100);
  EXPECT_TRUE(node->isVisible());
  EXPECT_FALSE(node->hasActions());
}

TEST_F(Time, RepeatsDoNotDriftAndAnInstantOneDoesNotHang) {
  node->run(repeat(100, sequence(delay(0.025f), tick())));
  // A round lasts 1.5 steps, so the hundredth ends on step 150. Starting each round on a whole
  // step would give 74 by now.
  stage.step(149);
  EXPECT_EQ(node->ticks, 99);
  stage.step(20);
  EXPECT_EQ(node->ticks, 100);

  node->run(forever(tick()));
  stage.step(5);
  EXPECT_EQ(node->ticks, 105);
}

TEST_F(Time, ASequenceStoppedFromInsideGoesNoFurther) {
  node->run(repeat(2, sequence(tick(), call(node.get(), [this] { node->stopActions(); }), tick())));
  stage.step(2);
  EXPECT_EQ(node->ticks, 1);
}

TEST_F(Time, AdvancesInFixedStepsAndCapsTheCatchUp) {
  node->run(forever(tick()));
  for (int frame = 0; frame < 144; ++frame) stage.app().advance(1.0 / 144);
  EXPECT_EQ(node->ticks, 60);
  // Thirty seconds at once yield just 6 steps, a tenth of a second of game time.
  stage.app().advance(30);
  EXPECT_EQ(node->ticks, 66);
  stage.app().pause();
  stage.app().advance(0.05);
  EXPECT_EQ(node->ticks, 66);
}

}  // namespace

/*
 * Checks the flying game, from the odds of what appears to how a flight ends. The fixture starts a
 * real flight and keeps raw pointers to its scene and bird, which hold only while that scene is
 * open. Most cases place an element right on the bird, step one frame and look at the clock, the
 * speed and whether the element is gone.
 */
#include <map>

#include "engine/engine.h"
#include "minigames/bird_fly/element.h"
#include "tests/minigames/arcade_players.h"
#include "tests/support/test_game.h"

using namespace engine;
using namespace testing;
using bird_fly::Kind;

namespace {

constexpr Vec2 kFinger{160, 60};

/// A flight that has just started, after a glide of some seconds.
struct BirdFly : Test {
  BirdFly() {
    game.open("game6");
    game.wait(3);
    passOpening(game);
    scene = game.find<MiniGame>();
    bird = game.find<Bird>();
  }

  /// Steps once with the element on the bird, and says whether it is still there.
  bool outlastsMeeting(Kind kind) {
    // The reference keeps the element alive after the scene has dropped it, so that its parent can
    // still be asked for.
    const engine::Ref<Node> element =
        bird->parent()->add(make<BirdFlyElement>(kind, *scene, *bird), {.at = bird->position()});
    game.step();
    return element->parent() != nullptr;
  }

  TestGame game;
  MiniGame* scene;
  Bird* bird;
};

}  // namespace

TEST(BirdFlyVisit, Pays) { EXPECT_GE(expectVisitPays(MiniGameId::BirdFly, birdPlayer()).coins, 5); }

TEST_F(BirdFly, BalloonsAndCloudsComeOnlyFartherAlong) {
  const std::pair<float, std::vector<int>> percentages[]{
      {2000, {100, 0, 0, 0}}, {3000, {40, 60, 0, 0}}, {5000, {25, 25, 50, 0}}, {5001, {20, 20, 20, 40}}};
  for (const auto& [distance, wanted] : percentages) {
    std::map<Kind, int> picked;
    for (int draw = 0; draw < 10000; ++draw) ++picked[bird_fly::pickGroup(distance).kind];
    for (int kind = 0; kind < 4; ++kind) {
      // Of 10000 draws, 2500 make 25 percent. Chance strays by about half a point, so a tolerance
      // of 2 is ample, while a kind with a share of 0 must not turn up even once.
      EXPECT_NEAR(picked[static_cast<Kind>(kind)] / 100.0, wanted[kind], wanted[kind] ? 2 : 0) << distance;
    }
  }
}

TEST_F(BirdFly, HeartsAndBalloonsMoveTheClockAndBalloonsThrowTheBirdUp) {
  const struct {
    Kind kind;
    int frames;
    bool throwsUp;
    const char* sign;
  } meetings[]{{Kind::Heart, 180, false, "add3.png"},
               {Kind::WhiteBalloon, 60, true, "add1.png"},
               {Kind::BlackBalloon, -180, true, "reduce3.png"}};
  for (const auto& [kind, frames, throwsUp, sign] : meetings) {
    const int before = scene->framesLeft();
    EXPECT_FALSE(outlastsMeeting(kind));
    // The step that makes them meet also uses up a frame: with 1000 left, a heart leaves 1000 +
    // 180 - 1 = 1179.
    EXPECT_EQ(scene->framesLeft(), before + frames - 1);
    EXPECT_EQ(bird->speed().y == 8.5f, throwsUp);
    EXPECT_TRUE(game.shows(sign));
  }
}

TEST_F(BirdFly, ADarkCloudDropsTheBirdAndTheGameEndsOnTheGround) {
  game.down(kFinger);
  EXPECT_TRUE(outlastsMeeting(Kind::DarkCloud));
  EXPECT_TRUE(scene->isPlaying());
  // A heart that stays in place shows that a struck bird collects nothing more.
  EXPECT_TRUE(outlastsMeeting(Kind::Heart));

  const float struckAt = bird->x();
  // A second finger pressed now must not lift the bird again, or the ground would not be reached
  // in time.
  game.down(kFinger, 1);
  EXPECT_TRUE(game.waitUntil([&] { return !scene->isPlaying(); }, 0.7));
  EXPECT_EQ(bird->x(), struckAt);
  EXPECT_TRUE(game.shows("n4.png"));
  EXPECT_LT(scene->score(), 20) << "the glide does not count";
}

TEST_F(BirdFly, TheCeilingAndTheEndOfTimeEachEndAClimb) {
  game.down(kFinger);
  ASSERT_TRUE(game.waitUntil([&] { return bird->speed().y < -5; }));
  EXPECT_NEAR(bird->y(), Bird::ceiling() - bird->height(), 15);

  // The held finger no longer lifts after the ceiling, so a new climb takes a release and a fresh
  // press.
  game.up(kFinger);
  game.down(kFinger);
  game.step();
  EXPECT_GT(bird->speed().y, 0);

  scene->addFrames(-scene->framesLeft());
  game.step();
  game.up(kFinger);
  game.down(kFinger);
  game.step(7);
  EXPECT_LT(bird->speed().y, 0);
}

TEST_F(BirdFly, NothingPilesUpInALongFlight) {
  const int atStart = Object::aliveCount();
  for (int flap = 0; flap < 720; ++flap) {
    // Resetting the height before each bounce keeps the bird off the ground and the ceiling for
    // all 7200 frames.
    bird->setY(70);
    bird->bounce();
    game.step(10);
  }
  EXPECT_GT(scene->score(), 5000);
  EXPECT_LT(Object::aliveCount(), atStart + 40);
  EXPECT_THAT(nodesShowing(game, "BirdFly/bj"),
              Each(ResultOf([](Node* hill) { return hill->worldBox().right(); }, Gt(-2))));
}

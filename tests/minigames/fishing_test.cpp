/*
 * Checks the fishing game by casting at chosen moments and placing the catch on the hook. The
 * fixture clears the sea, so whatever is caught was put there by the test. A cast runs from
 * swinging through casting to reeling and back, and the tests follow it through the tackle's state
 * and angle, counting frames where speed matters.
 */
#include "engine/engine.h"
#include "minigames/fishing/fishing_scene.h"
#include "minigames/fishing/sea_life.h"
#include "minigames/frame/game_bar.h"
#include "tests/minigames/arcade_players.h"
#include "tests/support/ink.h"
#include "tests/support/test_game.h"

using namespace engine;
using namespace testing;
using State = FishingTackle::State;

namespace {

constexpr Vec2 kFinger{160, 100};

/// A game that has just started, in a sea without fish.
struct Fishing : Test {
  Fishing() {
    game.open("game7");
    passOpening(game);
    scene = game.find<MiniGameFishingScene>();
    tackle = &scene->tackle();
    for (FishTag* fish : game.findAll<FishTag>()) fish->removeFromParent();
  }

  void castFor(int frames) {
    game.tap(kFinger);
    game.step(frames);
  }
  FishTag* fishAtHook(int number) {
    return scene->add(make<FishTag>(*scene, number), {.at = tackle->hook().position(), .z = 2});
  }
  int framesUntilBack() {
    int frames = 0;
    // Relies on the order of the states: those from Casting onwards have the line out. The limit
    // of 1000 frames stops a line that does not return from hanging the test.
    for (; tackle->state() >= State::Casting && frames < 1000; ++frames) game.step();
    return frames;
  }

  TestGame game;
  MiniGameFishingScene* scene;
  FishingTackle* tackle;
};

}  // namespace

TEST(FishingVisit, Pays) { EXPECT_GE(expectVisitPays(MiniGameId::Fishing, fishingPlayer()).coins, 5); }

TEST_F(Fishing, AnEmptyCastGoesToTheEdgeAndSwingsOnAsBefore) {
  ASSERT_TRUE(
      game.waitUntil([&] { return tackle->state() == State::SwingingRight && tackle->angle() == 40; }));
  castFor(0);
  ASSERT_TRUE(game.waitUntil([&] { return tackle->state() == State::Reeling; }));
  EXPECT_LT(tackle->hook().x(), 0);
  game.tap(kFinger);
  EXPECT_EQ(tackle->state(), State::Reeling);
  framesUntilBack();
  game.step();
  // The swing resumes where the cast broke it off and in the same direction, so one step takes the
  // angle from 40 to 39.
  EXPECT_EQ(tackle->angle(), 39);
}

TEST_F(Fishing, OneFishAtATimeIsLandedAndALargeOneIsSlowerAndWorthMore) {
  castFor(40);
  fishAtHook(5);
  FishTag* second = fishAtHook(16);
  game.step();
  // Both fish lie on the hook, but only the first is taken; the second keeps its rotation of 0.
  EXPECT_EQ(second->rotation(), 0);
  second->removeFromParent();
  EXPECT_NEAR(framesUntilBack(), 43, 2);

  castFor(40);
  fishAtHook(6);
  EXPECT_NEAR(framesUntilBack(), 86, 4);
  // The large fish is in, yet its 5 points are added only later, so the score still shows the 2 of
  // the small one.
  EXPECT_EQ(scene->score(), 2);
  game.wait(2.1);
  EXPECT_EQ(scene->score(), 7);
  EXPECT_THAT(game.findAll<FishTag>(), SizeIs(2)) << "each is replaced";
}

TEST_F(Fishing, ASpecialFishPutsOffTheEnd) {
  scene->addFrames(30 - scene->framesLeft());
  castFor(8);
  fishAtHook(1)->makeSpecial();
  // Only 30 frames were left before the catch, so without the extra time the game would have ended
  // long before.
  game.step(319);
  EXPECT_TRUE(scene->isPlaying());
  game.step();
  EXPECT_TRUE(game.shows("gameOver.png"));
}

TEST_F(Fishing, AShellInAnyCornerOfTheBedCanBeHookedButOnlyOnceItOpens) {
  for (const Vec2 corner : {Vec2{64, 25}, {256, 25}, {64, 73}, {256, 73}}) {
    const Vec2 way = tackle->pivot() - corner;
    // The angle is measured from straight down, positive to the left. The swing passes through
    // whole degrees, so an unrounded aim might not be met exactly.
    const float aim = std::round(toDegrees(std::atan2(way.x, way.y)));
    ASSERT_TRUE(game.waitUntil([&] { return tackle->angle() == aim; }));
    // Any other shell could be caught first and spoil the count.
    for (ShellTag* stray : game.findAll<ShellTag>()) stray->removeFromParent();
    const engine::Ref<ShellTag> shell = scene->add(make<ShellTag>(*scene), {.at = corner});
    // The hook arrives while the shell is still closed, and the same cast catches it once it
    // opens.
    castFor(86);
    EXPECT_FALSE(tackle->hasCatch());
    const int before = scene->score();
    ASSERT_TRUE(game.waitUntil([&] { return !shell->parent(); }));
    EXPECT_EQ(scene->score(), before + 10);
  }
}

TEST_F(Fishing, TheReelIsHeardAgainAfterAPauseAndNotAfterTheEnd) {
  const auto reelsHeard = [&] { return std::ranges::count(game.takeSounds(), "lagan.mp3"); };
  castFor(85);
  fishAtHook(16);
  game.step(125);
  EXPECT_EQ(reelsHeard(), 2);

  game.tap("pause1.png");
  game.settle();
  game.tap("x1.png");
  game.wait(0.6);
  EXPECT_EQ(reelsHeard(), 1);

  // With one frame left the game ends while the fish is still being reeled in, and the sound must
  // stop although the catch stays on the hook.
  scene->addFrames(1 - scene->framesLeft());
  game.wait(5);
  EXPECT_TRUE(tackle->hasCatch());
  EXPECT_EQ(reelsHeard(), 0);
}

TEST(FishingCatch, ItsPointsRiseInSightOfTheBarInEveryShape) {
  for (const drive::Shape shape : drive::kShapes) {
    TestGame game({.size = shape});
    game.open("game7");
    passOpening(game);
    auto* scene = game.find<MiniGameFishingScene>();
    for (FishTag* fish : game.findAll<FishTag>()) fish->removeFromParent();
    game.tap(kFinger);
    game.step(40);
    scene->add(make<FishTag>(*scene, 6), {.at = scene->tackle().hook().position(), .z = 2});
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("j5.png"); }));
    // The label may remain after it has faded, so the loop also ends at zero opacity.
    while (game.shows("j5.png") && game.find("j5.png")->opacity() > 0) {
      ASSERT_EQ(inkOverlap(*game.find("j5.png"), *game.find<MiniGameCommomBgLayer>()), 0)
          << "at " << shape.height;
      game.step(3);
    }
  }
}

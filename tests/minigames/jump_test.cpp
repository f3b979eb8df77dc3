/*
 * Checks the jump game at two levels. The pattern and gap functions are called directly with many
 * draws, while the other tests play the game through a fixture that opens it, passes the opening
 * and hands over once the jumper is climbing. From there a test steers by tilting, by taking the
 * treats away or by calling bounce, steps the game on, and compares positions, speed and score.
 * One visit from the hub page and back checks the pay.
 */
#include <set>

#include "engine/engine.h"
#include "minigames/jump/game_element.h"
#include "minigames/jump/patterns.h"
#include "tests/minigames/arcade_players.h"
#include "tests/support/test_game.h"

using namespace engine;
using namespace testing;

namespace {

/// A climb that has just taken off.
struct Jump : Test {
  Jump() {
    game.open("game5");
    passOpening(game);
    scene = game.find<MiniGame>();
    jumper = game.find<Jumper>();
    game.waitUntil([&] { return jumper->isClimbing(); });
  }

  // Elements are removed before the step, so she cannot touch one that was already there and moves
  // on by her own speed.
  void stepWithoutTreats() {
    for (GameElement* element : game.findAll<GameElement>()) element->removeFromParent();
    game.step();
  }

  TestGame game;
  MiniGame* scene;
  Jumper* jumper;
};

}  // namespace

TEST(JumpVisit, Pays) { EXPECT_EQ(expectVisitPays(MiniGameId::Jump, jumpPlayer()).coins, 10); }

TEST_F(Jump, EveryPatternFitsTheWindowAndNoGapIsHigherThanABounce) {
  constexpr float kBounceHeight = 157.5f;
  const Size treat = GameElement::treatSize();
  for (int attempt = 0; attempt < 40; ++attempt) {
    for (int pattern = 0; pattern < jump::kPatternCount; ++pattern) {
      float below = 0;
      for (const Vec2 place : jump::layOut(pattern, treat, 0)) {
        ASSERT_THAT(place.x, AllOf(Ge(treat.width / 2), Le(320 - treat.width / 2))) << pattern;
        // The exchange hands back the height of the previous place and stores this one, so the
        // difference is the climb from one treat to the next. The first is measured from 0.
        ASSERT_LT(place.y - std::exchange(below, place.y), kBounceHeight) << pattern;
      }
    }
    // The gap is taken together with one treat's height. At 9000 the gaps are the widest of the
    // three stretches tested below, up to 120.
    ASSERT_LT(jump::pickGap(9000) + treat.height, kBounceHeight);
  }
}

TEST_F(Jump, PatternsAndGapsGetSparserAtTwoHeights) {
  // 3839 and 3840 lie on either side of the first change, and 8640 lies in the third stretch.
  const struct {
    float height;
    int first, last;
    std::set<float> gaps;
  } stretches[]{{3839, 0, 5, {40, 80}}, {3840, 0, 11, {80, 100}}, {8640, 6, 20, {100, 110, 120}}};
  for (const auto& [height, first, last, wantedGaps] : stretches) {
    std::set<int> picked;
    std::set<float> gaps;
    for (int draw = 0; draw < 2000; ++draw) {
      picked.insert(jump::pickPattern(height));
      gaps.insert(jump::pickGap(height));
    }
    // Size and range together prove the exact set: at 3839, six different numbers that all lie in
    // 0 to 5 can only be each of the six.
    EXPECT_THAT(picked, AllOf(SizeIs(last - first + 1), Each(AllOf(Ge(first), Le(last))))) << height;
    EXPECT_EQ(gaps, wantedGaps);
  }
}

TEST_F(Jump, TiltHasALimitAndTheSidesWrapRound) {
  game.tilt({.x = 1});
  game.step(21);
  // A full tilt moves her 7.5 a step, so 21 steps lead from 160 to 317.5. The next would reach
  // 325, past the edge at 320, and puts her at 0 instead.
  EXPECT_EQ(jumper->x(), 160 + 21 * 7.5f);
  game.step();
  EXPECT_EQ(jumper->x(), 0);
  game.tilt({.x = -0.2f});
  game.step();
  EXPECT_EQ(jumper->x(), 320);
}

TEST_F(Jump, ATreatLiftsAFallingJumperOnceAndNeverSlowsAFastOne) {
  const auto touchTreat = [&] {
    stepWithoutTreats();
    // The treat is put right on the jumper, so the next step must find the contact. The reference
    // keeps the node alive after its parent has let go of it, so that its parent can still be
    // read.
    const engine::Ref<Node> treat = jumper->parent()->add(
        make<GameElement>(GameElement::Kind::Treat, *jumper), {.at = jumper->position()});
    game.step();
    EXPECT_EQ(treat->parent(), nullptr);
    return jumper->speed().y;
  };
  // Early in the climb she is faster than the 8.75 that a treat gives a falling jumper, and she
  // must keep that speed.
  EXPECT_EQ(touchTreat(), 17.5f);
  while (jumper->speed().y > -5) stepWithoutTreats();
  EXPECT_EQ(touchTreat(), 8.75f);
}

TEST_F(Jump, AFallOfOneScreenEndsItAndTheScoreIsTwiceTheGreatestHeight) {
  float greatest = 0;
  // The limit of 300 frames ends the loop even if the fall does not end the game.
  for (int frame = 0; frame < 300 && scene->isPlaying(); ++frame) {
    stepWithoutTreats();
    greatest = std::max(greatest, jumper->y());
  }
  EXPECT_NEAR(greatest - jumper->y(), 488, 8);
  // The product is cut to a whole number after doubling: a greatest height of 100.75 gives 201.
  EXPECT_EQ(openResult(game).score, static_cast<int>(2 * greatest));
}

TEST_F(Jump, CameraHoldsTheJumperAndTheSkyMovesAQuarterAsFar) {
  game.step(30);
  // Her speed is taken off because the camera is one step of movement behind her.
  EXPECT_NEAR(middleOf(*jumper).y - jumper->speed().y, 0.4f * windowSize().height, 0.01f);
  EXPECT_NEAR(game.find("bj1.png")->worldBox().y, jumper->parent()->y() / 4, 0.01f);
}

TEST_F(Jump, HoweverHighSheClimbsSheStaysInViewWithSkyBehindHer) {
  const Rect window = Rect::from({}, windowSize());
  for (const float screens : {150, 1000}) {
    jumper->setY(screens * kMiniGameSizeDevice.height);
    // She is set down far up without having climbed there, so 30 hops give the view time to
    // follow. Each bounce comes before a fall could end the game.
    for (int hop = 0; hop < 30; ++hop) {
      jumper->bounce();
      game.step(20);
    }
    ASSERT_TRUE(scene->isPlaying());
    const Rect bunny = jumper->worldBox();
    EXPECT_TRUE(window.contains(bunny.origin()) && window.contains({bunny.right(), bunny.top()})) << screens;

    Node& play = *jumper->parent();
    // With the jumper's parent hidden only what lies behind it is drawn, and an opaque black pixel
    // counts as a place that the sky does not cover.
    play.setVisible(false);
    const Image sky = game.shot();
    play.setVisible(true);
    EXPECT_EQ(std::ranges::count(sky.pixels, Pixel{0, 0, 0, 255}), 0)
        << "the window shows past the sky at " << screens;
  }
}

TEST_F(Jump, NothingPilesUpInALongClimb) {
  const int atStart = Object::aliveCount();
  for (int hop = 0; hop < 360; ++hop) {
    jumper->bounce();
    game.step(20);
  }
  // The score proves that the climb was real: at two points a unit, 80000 stands for a height of
  // 40000. Over that way fewer than 60 objects may be added to those alive at the start.
  EXPECT_GT(scene->score(), 80000);
  EXPECT_LT(Object::aliveCount(), atStart + 60);
}

/*
 * Checks the brick game: its draw of pick-ups, the walls it builds, and how paddle, balls and
 * rocket behave. The fixture opens the game and keeps its first ball, which the helpers hold in
 * mid-air so that it neither falls nor breaks bricks while something else is tested. Pick-ups are
 * created directly above the paddle instead of waiting for the draw.
 */
#include <set>

#include "engine/engine.h"
#include "minigames/break_out/break_out_scene.h"
#include "tests/minigames/arcade_players.h"
#include "tests/support/test_game.h"

using namespace engine;
using namespace testing;
using namespace break_out;

namespace {

struct BreakOut : Test {
  BreakOut() {
    game.open("game8");
    scene = game.find<MiniGameBreakOutScene>();
    ball = scene->balls().front();
  }

  /// Steps with the first ball kept out of the way.
  void idle(int frames) {
    for (; frames > 0; --frames) {
      // The position is set again before each step, so the ball gets no farther than one frame's
      // travel. Extra balls are not held.
      ball->setPosition({160, 150});
      game.step();
    }
  }
  void dropOnPaddle(Drop kind) {
    scene->add(make<PropElement>(*scene, kind))->dropFrom(scene->paddle().position() + Vec2{0, 40});
    idle(20);
  }

  TestGame game;
  MiniGameBreakOutScene* scene;
  Ball* ball;
};

}  // namespace

TEST(BreakOutVisit, Pays) { EXPECT_GE(expectVisitPays(MiniGameId::BreakOut, breakOutPlayer(40)).coins, 5); }

TEST(BreakOutRules, DropsGoByTheDrawAndFallBackOnTheOtherPickUp) {
  const Supply ready, empty{.stock = 0}, busy{.busy = true};
  const std::optional<Drop> none;
  // The columns are draw, extra ball, rocket and result. Draws up to 60 give nothing, 61 to 75
  // prefer the rocket and 76 upwards the extra ball. A pick-up that is busy or out of stock gives
  // way to the other, and if neither is ready nothing drops.
  const std::tuple<int, Supply, Supply, std::optional<Drop>> cases[]{
      {60, ready, ready, none},
      {61, ready, ready, Drop::Rocket},
      {75, ready, ready, Drop::Rocket},
      {76, ready, ready, Drop::ExtraBall},
      {61, ready, busy, Drop::ExtraBall},
      {61, ready, empty, Drop::ExtraBall},
      {99, busy, ready, Drop::Rocket},
      {99, empty, ready, Drop::Rocket},
      {99, busy, empty, none},
  };
  for (const auto& [draw, extraBall, rocket, wanted] : cases)
    EXPECT_EQ(chooseDrop(draw, extraBall, rocket), wanted) << draw;
}

TEST(BreakOutRules, EveryWallFitsTheShortestWindowAndCanEarnTheWholeReward) {
  TestGame game({.size = drive::kShapes[0]});
  for (int round = 0; round < 12; ++round) {
    game.open("game8");
    const std::vector<Brick*> bricks = game.findAll<Brick>();
    // With one point per brick, a wall needs more bricks than the reward threshold for full pay to
    // be possible.
    EXPECT_GT(std::ssize(bricks), miniGameInfo(MiniGameId::BreakOut).rewardThreshold);
    std::set<std::string> pictures;
    for (const Brick* brick : bricks) {
      pictures.insert(brick->pictureName());
      const Rect box = brick->worldBox();
      ASSERT_TRUE(box.x >= 0 && box.right() <= 320 && box.y > 150 && box.top() < 380);
    }
    EXPECT_THAT(pictures, SizeIs(5));
  }
}

TEST_F(BreakOut, ThePaddleStopsAtTheWallsAndASecondFingerDoesNotJoltIt) {
  game.down({50, 40});
  game.down({300, 300}, 1);
  // The first finger moves by 10, which takes the paddle from 160 to 170. Were the second finger
  // followed, its distance of 250 would show up here.
  game.move({60, 40});
  EXPECT_EQ(scene->paddle().x(), 170);
  game.move({319, 40});
  EXPECT_EQ(scene->paddle().boundingBox().right(), scene->court().right());
}

TEST_F(BreakOut, ThePaddleReturnsABallFromAboveAndLosesOneAtItsSide) {
  const Vec2 rising = ball->speed();
  ball->reverseY();
  game.step(6);
  EXPECT_EQ(ball->speed(), rising);

  // At the paddle's own height and right at its edge, the ball is past saving, and as the only one
  // it ends the game.
  ball->setPosition(scene->paddle().position() + Vec2{scene->paddle().width() / 2, 0});
  game.step(3);
  EXPECT_TRUE(game.shows("gameOver.png"));
}

TEST_F(BreakOut, AnExtraBallKeepsTheGameGoingUntilTheLastBrick) {
  dropOnPaddle(Drop::ExtraBall);
  ASSERT_THAT(scene->balls(), SizeIs(2));
  ball->lose();
  const std::vector<Brick*> bricks = game.findAll<Brick>();
  game.step(2);
  EXPECT_TRUE(scene->isPlaying());

  // The first ball is lost, so the last in the list is the extra one. Putting the whole wall on it
  // breaks every brick within three steps.
  for (Brick* brick : bricks) brick->setPosition(scene->balls().back()->position());
  game.step(3);
  EXPECT_EQ(openResult(game).score, std::ssize(bricks));
}

TEST_F(BreakOut, ARocketRidesOnThePaddleUntilAHighTapAndClearsItsColumn) {
  dropOnPaddle(Drop::Rocket);
  ASSERT_TRUE(scene->rocket());
  game.drag({160, 140}, {100, 140}, 2);
  EXPECT_FALSE(scene->rocket()->isFlying());
  // The drag by -60 has moved the paddle from 160 to 100, so the column is as wide as the rocket
  // and centred there. The bricks in it are counted before the launch.
  const Rect column{100 - scene->rocket()->width() / 2, 0, scene->rocket()->width(), 1000};
  const auto inColumn = [&](const Brick* brick) { return column.intersects(brick->boundingBox()); };
  const auto doomed = std::ranges::count_if(game.findAll<Brick>(), inColumn);

  game.tap({160, 150});
  // Holding the ball still during the flight means that the score comes from the rocket alone.
  idle(260);
  EXPECT_EQ(scene->score(), doomed);
  EXPECT_FALSE(scene->rocket());
}

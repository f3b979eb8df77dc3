/*
 * Tests the task book against other things going on in the room: a tick that arrives while it
 * opens, touches on what lies behind it, a tool held by another finger, and a hasty second press
 * on its close button. The room player brings the room to the right moment, and the tests then act
 * on the book by touch.
 */
#include "care/activity/tool.h"
#include "engine/scene/director.h"
#include "tests/care/bath/bath_player.h"
#include "tests/care/bedtime/bedtime_player.h"
#include "tests/care/room_game.h"

using namespace engine;

namespace {

constexpr const char* kBook = "ts_tsb_1.png";

}  // namespace

TEST(TaskBook, OpensFullyThoughATaskIsTickedOnTheWay) {
  RoomGame game("bedtime");
  game.player.carryToArrow(bedtime::kToy);
  game.player.await("the hug", [&] { return game.shows("body_sleep_sbw_2.png"); });
  game.wait(0.1);
  game.tap(kBook);
  ASSERT_EQ(game.player.ticks(), 0);
  game.wait(0.15);
  // No tick at the tap and one 0.15 s later puts the tick in the middle of the opening, which is
  // the case to be tested.
  ASSERT_EQ(game.player.ticks(), 1);

  game.wait(1);
  EXPECT_EQ(game.find(kBook)->scaleX(), 1);
  EXPECT_THAT(game.placeOf(kBook), IsNear(Vec2{160, 206.4f}));
}

TEST(TaskBook, WhileOpenBarsTheGiftTheLampAndEvenAToolWhoseTurnComes) {
  RoomGame game("bedtime");
  const Scene* room = director().runningScene();
  game.player.carryToArrow(bedtime::kToy);
  game.player.openBook();
  game.player.awaitTicks(1);
  // The toy's tick has just made it the record's turn, so the open book alone holds it back.
  game.down(game.placeOf(bedtime::kRecord));
  EXPECT_FALSE(game.player.tool(bedtime::kRecord).isMoving());
  game.tap("ui_gift.png");
  EXPECT_EQ(director().runningScene(), room);

  game.player.closeBook();
  playBedtime(game, 4);
  // With four tasks done and the lamp paid for, nothing but the book keeps the tap from finishing
  // the room.
  game.player.buy(bedtime::kLamp);
  game.player.openBook();
  game.tap(bedtime::kLamp);
  EXPECT_EQ(game.player.ticks(), 4);
}

TEST(TaskBook, OpenedByASecondFingerSendsTheToolInHandHome) {
  RoomGame game("bath");
  playBath(game, 2);
  game.player.grab(bath::kShower);
  game.player.bringTo({280, 200});
  game.down(game.placeOf(kBook), 1);
  game.up(game.placeOf(kBook), 1);
  // Sounds made before the book opened are dropped, so what is heard later can come only from a
  // shower that was not put away.
  game.takeSounds();

  game.wait(6);
  EXPECT_THAT(game.player.tool(bath::kShower).position(), IsNear(Vec2{150.4f, 57.6f}));
  EXPECT_FALSE(game.shows("tsb_qx_3.png"));
  EXPECT_THAT(game.takeSounds(), testing::IsEmpty());
}

TEST(TaskBook, ClosedTwiceAndOpenedAtOnceKeepsItsCloseButton) {
  RoomGame game("bedtime");
  game.player.openBook();
  game.tap("ts_tsb_3.png");
  // A few steps into the closing the button is still there to be pressed a second time.
  game.step(6);
  const Vec2 close = game.placeOf("ts_tsb_3.png");
  game.down(close);
  game.up(close);
  game.player.await("the closed book", [&] { return !game.shows("ts_tsb_3.png"); });

  game.player.openBook();
  EXPECT_TRUE(game.shows("ts_tsb_3.png"));
}

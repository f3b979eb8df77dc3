/*
 * Tests locked tools under awkward input: a second finger, two taps at once, and a purchase made
 * before the tool's turn. Real bedtime tasks are played first, then the ticks, the dialogs or the
 * stored progress show whether a lock gave way.
 */
#include "care/activity/tool.h"
#include "kit/app/progress.h"
#include "tests/care/bedtime/bedtime_player.h"
#include "tests/care/room_game.h"

using namespace bedtime;
using namespace engine;

namespace {

constexpr const char* kPay = "ui_un_1.png";

/// Tries a tool with a second finger while the first rests on its lock.
void reachPastLock(RoomGame& game, const char* tool) {
  const Vec2 lock = game.placeOf(tool);
  game.down(lock, 1);
  game.drag(lock, {160, 200});
  // Finger 1 slides up as well, so a tool pulled by either finger would show as an extra tick.
  game.move({160, 300}, 1);
  game.up({160, 300}, 1);
  game.wait(1);
}

}  // namespace

TEST(Locks, HoldAgainstASecondFinger) {
  RoomGame game("bedtime");
  playBedtime(game, 3);
  reachPastLock(game, kQuilt);
  EXPECT_EQ(game.player.ticks(), 3);

  playBedtime(game, 4);
  reachPastLock(game, kLamp);
  EXPECT_EQ(game.player.ticks(), 4);
}

TEST(Locks, TwoTappedAtOnceOpenOneDialog) {
  RoomGame game("bedtime");
  game.down(game.placeOf(kQuilt), 0);
  game.down(game.placeOf(kLamp), 1);
  // Both fingers are down before either lifts, so the two taps overlap.
  game.up(game.placeOf(kQuilt), 0);
  game.up(game.placeOf(kLamp), 1);
  EXPECT_EQ(game.findAll(kPay).size(), 1u);
}

TEST(Locks, AToolBoughtEarlyWaitsForItsTurnAndIsStillBoughtAfterARestart) {
  RoomGame game("bedtime", {.coins = 99});
  game.player.buy(kQuilt);
  // The quilt takes 50 of the 99 coins; the failed purchase and the restart below must leave these
  // 49 alone.
  EXPECT_EQ(progress::coins(), 49);
  game.drag(game.placeOf(kQuilt), {160, 200});
  EXPECT_TRUE(game.shows(kQuilt));

  EXPECT_THROW(game.player.buy(kLamp), std::runtime_error);
  game.restart();
  EXPECT_EQ(progress::coins(), 49);
  EXPECT_TRUE(progress::isUnlocked("unlock_quilt"));
  EXPECT_FALSE(progress::isUnlocked("unlock_lamp"));
}

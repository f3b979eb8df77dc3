/*
 * Tests the diaper room: tools that miss, the crying and laughing, the order of the flaps on the
 * new diaper, its lock, and Skip behind the open book. Tests play up to a task with playDiaper or
 * follow the room's pointing finger, then go wrong on purpose and check that the room has not
 * moved on. The flaps are tapped at fixed points in the window that hold only once the new diaper
 * is on.
 */
#include "care/activity/tool.h"
#include "care/diaper/sparkle_stars.h"
#include "kit/app/progress.h"
#include "tests/care/diaper/diaper_player.h"
#include "tests/care/room_game.h"

using namespace diaper;
using namespace engine;
using testing::Contains;

namespace {

constexpr const char* kWornDiaper = "body_nb.png";
constexpr const char* kGerms = "hnb_tool_2.png";
constexpr Vec2 kBesideBaby{20, 420};

// In the window, on the new diaper once it is on.
constexpr Vec2 kFrontFlap{158, 150};
constexpr Vec2 kLeftTab{85, 222};
constexpr Vec2 kRightTab{230, 222};

void openNewDiaper(RoomGame& game) {
  playDiaper(game, 4);
  game.player.buy(kNewDiaper);
  game.player.followFinger();
}

/// Drops the tool beside the baby, and expects it back where it was, with the finger still showing the way.
void expectReturnAfterMiss(RoomGame& game, const char* picture) {
  SCOPED_TRACE(picture);
  const Tool& tool = game.player.tool(picture);
  const Vec2 place = tool.position();
  // The opacity at rest is noted because a tool may lie there partly transparent: it turns opaque
  // in the hand and must go back to what it was.
  const int opacity = tool.opacity();
  const int ticks = game.player.ticks();
  game.player.grab(picture);
  EXPECT_EQ(tool.opacity(), kOpaque);
  EXPECT_TRUE(game.shows(tool.setup().banner));
  game.move(kBesideBaby);
  game.player.letGo();
  game.wait(0.3);

  EXPECT_THAT(tool.position(), IsNear(place));
  EXPECT_EQ(tool.opacity(), opacity);
  EXPECT_EQ(tool.scaleX(), 1);
  EXPECT_FALSE(game.shows(tool.setup().banner));
  // Exactly one finger must point the way again, neither none nor a second one on top.
  EXPECT_EQ(game.findAll("ui_shouzhi.png").size(), 1u);
  EXPECT_EQ(game.player.ticks(), ticks);
}

}  // namespace

TEST(Diaper, AMissedDropPutsEachToolBack) {
  RoomGame game("diaper");
  expectReturnAfterMiss(game, kUnderpad);
  playDiaper(game, 1);

  // The second task has two gestures; this is the first, after which the dirty diaper can be taken
  // and missed.
  game.player.followFinger();
  game.wait(0.3);
  expectReturnAfterMiss(game, kDirtyDiaper);
  // The miss must leave her old diaper on; it goes, and the germs appear, only with the second
  // tick.
  EXPECT_TRUE(game.shows(kWornDiaper));
  EXPECT_FALSE(game.shows(kGerms));
  game.player.followFinger();
  game.player.awaitTicks(2);
  EXPECT_FALSE(game.shows(kWornDiaper));
  EXPECT_TRUE(game.shows(kGerms));

  expectReturnAfterMiss(game, kTissue);
  playDiaper(game, 4);
  game.player.buy(kNewDiaper);
  expectReturnAfterMiss(game, kNewDiaper);
  playDiaper(game);
}

TEST(Diaper, SheCriesUntilSheIsWipedAndLaughsWhileThePuffIsHeld) {
  RoomGame game("diaper");
  const auto soundsOfNext = [&](double seconds) {
    // What was heard earlier is dropped, so the answer holds just the sounds of the time waited.
    game.takeSounds();
    game.wait(seconds);
    return game.takeSounds();
  };
  playDiaper(game, 2);
  EXPECT_THAT(soundsOfNext(2), Contains("babycry.mp3"));
  playDiaper(game, 3);
  EXPECT_THAT(soundsOfNext(3), testing::IsEmpty());

  game.player.grab(kPuff);
  // She laughs twice in 4.5 s, so the laugh repeats as long as the puff is held.
  EXPECT_THAT(soundsOfNext(4.5), Contains("babylaugh.mp3").Times(2));
  EXPECT_TRUE(game.shows("shuangshenfen.plist"));
  game.player.letGo();
  EXPECT_THAT(soundsOfNext(3), testing::IsEmpty());
  EXPECT_FALSE(game.shows("shuangshenfen.plist"));
  EXPECT_EQ(game.player.ticks(), 4) << "though the puff never moved";
}

TEST(Diaper, TheFlapsCloseOnlyInOrderAndTheFirstEndsTheSparkle) {
  RoomGame game("diaper");
  openNewDiaper(game);
  // Neither tab may close before the front flap, so the picture stays the first one.
  game.tap(kLeftTab);
  game.tap(kRightTab);
  EXPECT_TRUE(game.shows("hnb_xzt_nb_1.png"));
  EXPECT_EQ(game.findAll("hnb_tool_xx.png").size(), 7u);

  game.tap(kFrontFlap);
  // The right tab comes after the left, so this tap must change nothing and the second picture
  // stays.
  game.tap(kRightTab);
  game.wait(0.3);
  EXPECT_TRUE(game.shows("hnb_xzt_nb_2.png"));
  EXPECT_EQ(game.find<SparkleStars>(), nullptr);

  game.tap(kLeftTab);
  EXPECT_TRUE(game.shows("hnb_xzt_nb_3.png"));
  game.tap(kRightTab);
  // A second tap on a closed tab must leave the finished diaper as it is.
  game.tap(kRightTab);
  EXPECT_TRUE(game.shows("hnb_xzt_nb_4.png") && game.shows("ui_next_1.png"));
  EXPECT_FALSE(game.shows("ui_shouzhi.png"));
}

TEST(Diaper, TheFlapsCloseWhateverIsDoneWithThePuff) {
  RoomGame game("diaper");
  openNewDiaper(game);
  // The flaps are taken in the order they close, and the puff is picked up and missed before each,
  // which must not upset their turn.
  for (const Vec2 flap : {kFrontFlap, kLeftTab, kRightTab}) {
    game.wait(0.3);
    game.player.carry(kPuff, kBesideBaby);
    game.tap(flap);
  }
  EXPECT_EQ(game.player.ticks(), 5);
}

TEST(Diaper, TheNewDiaperStaysOnTheTrayUntilItIsBought) {
  // One coin less than the diaper costs, so neither the pointing finger nor the pay button may
  // release it.
  RoomGame game("diaper", {.coins = 14});
  playDiaper(game, 4);
  game.player.followFinger();
  EXPECT_THAT(game.player.tool(kNewDiaper).position(), IsNear(game.player.tool(kNewDiaper).home()));
  EXPECT_FALSE(game.shows("hnb_xzt_nb_1.png"));

  game.tap("ui_un_1.png");
  EXPECT_TRUE(game.player.tool(kNewDiaper).isLocked()) << "one coin short";
}

TEST(Diaper, TheLockIsReadAgainAfterTheMiniGames) {
  RoomGame game("diaper", {.coins = 0});
  game.player.visitMiniGames();
  EXPECT_TRUE(game.shows("suo.png"));
  // The purchase is stored behind the room's back, so the lock can go only if the room reads it
  // again on coming back.
  progress::unlock("TOOL_HUANNIAOBU_NIAOBU");
  game.player.visitMiniGames();
  EXPECT_FALSE(game.shows("suo.png"));
  playDiaper(game);
}

TEST(Diaper, TheOpenBookHoldsSkip) {
  RoomGame game("diaper");
  game.player.openBook();
  game.tap("ui_skip_1.png");
  // The same tap is tried with the book open and then closed, which shows that the book and not
  // the button was the reason.
  EXPECT_FALSE(game.shows("ui_skipwz.png"));
  game.player.closeBook();
  game.tap("ui_skip_1.png");
  EXPECT_TRUE(game.shows("ui_skipwz.png"));
}

/*
 * Plays the feeding room up to a chosen moment, does something unusual there, and checks what
 * shows, where tools rest and what is ticked. playFeeding and makeMilk set the stage; as play
 * starts from the ticks already in the book, they can be called again in mid-test and do only what
 * is left. The helpers work on the tool's anchor, as its drop does, while the finger holds it by
 * its grip.
 */
#include "care/activity/task_book.h"
#include "care/activity/tool.h"
#include "engine/widgets/progress_bar.h"
#include "kit/app/progress.h"
#include "tests/care/feeding/feeding_player.h"
#include "tests/care/room_game.h"
#include "tests/support/ink.h"

using namespace engine;
using namespace feeding;

namespace {

constexpr const char* kFinger = "ui_shouzhi.png";
constexpr const char* kBottleStand = "ws_xzl_np.png";
constexpr const char* kWater = "ws_tool_water.png";
constexpr const char* kMilk = "ws_tool_milk_2.png";
constexpr const char* kStain = "ws_tool_nz_1.png";
constexpr Vec2 kMouth{158, 271.5f};

void awaitFinger(RoomGame& game) {
  game.player.await("the finger", [&] { return game.shows(kFinger); });
}

// Goes through the third task up to its last gesture: the milk is shaken, but the bottle is not
// yet fed, so only two tasks are ticked.
void makeMilk(RoomGame& game) {
  playFeeding(game, 2);
  game.player.followFinger();
  shake(game.player);
}

// The tool's position is in its parent's space, so the parent, not the tool, has to turn it into a
// point of the window.
Vec2 teatPlace(RoomGame& game) {
  const Tool& bottle = game.player.tool(kFeedingBottle);
  return bottle.parent()->toWorld(bottle.position());
}

/// In one move, with no time passing.
void moveTeatTo(RoomGame& game, Vec2 point) {
  // The finger moves by as much as the teat is off. With the grip at (100, 60), the teat at (100,
  // 100) and the point (158, 271.5), it goes to (158, 231.5). Both places are read afresh on each
  // call, as the tool may have been pulled into place meanwhile.
  game.move(gripOf(game.player.tool(kFeedingBottle)) + point - teatPlace(game));
}

/// Drops the tool short of its target, and expects it back as it was, with the finger still showing the way.
void expectReturnAfterMiss(RoomGame& game, const char* picture, float scaleAtHome = 1) {
  SCOPED_TRACE(picture);
  awaitFinger(game);
  const Tool& tool = game.player.tool(picture);
  const Vec2 place = tool.position();
  // Read before the grab because a tool may be see-through at home, yet is opaque in hand.
  const int opacity = tool.opacity();
  const int ticks = game.player.ticks();

  game.player.grab(picture);
  game.player.bringTo({30, 60});
  EXPECT_NE(tool.position(), place);
  EXPECT_EQ(tool.opacity(), kOpaque);
  game.player.letGo();
  game.wait(0.2);

  EXPECT_THAT(tool.position(), IsNear(place));
  EXPECT_EQ(tool.opacity(), opacity);
  EXPECT_EQ(tool.scaleX(), scaleAtHome);
  // Just one: a prompt that was added again on the return, beside the old one, would make two.
  EXPECT_EQ(game.findAll(kFinger).size(), 1U);
  EXPECT_EQ(game.player.ticks(), ticks);
}

}  // namespace

TEST(Feeding, AMissedDropPutsEachToolBack) {
  RoomGame game("feeding");
  expectReturnAfterMiss(game, kBottle);
  EXPECT_TRUE(game.shows(kBottleStand));
  game.player.followFinger();
  EXPECT_FALSE(game.shows(kBottleStand));

  for (const char* heap : {"ws_tool_npf_1.png", "ws_tool_npf_2.png", "ws_tool_npf_3.png"}) {
    expectReturnAfterMiss(game, kSpoon);
    game.player.followFinger();
    game.wait(1);
    EXPECT_TRUE(game.shows(heap));
  }
  EXPECT_FALSE(game.shows("ws_xzl_nfg.png")) << "the can goes with the third spoon";

  expectReturnAfterMiss(game, kWaterCup, 0.5f);
  // The powder is ticked by now, so this does only the water. In the same way makeMilk below finds
  // two ticks, and is left with the cap and the shake.
  playFeeding(game, 2);
  expectReturnAfterMiss(game, kCap);
  makeMilk(game);
  expectReturnAfterMiss(game, kFeedingBottle);
  EXPECT_TRUE(game.shows(kMilk));
  game.player.followFinger();
  game.player.buy(kTissueBox);
  expectReturnAfterMiss(game, kTissue);
}

TEST(Feeding, TheCupIsTakenAtAnyPlaceThatIsHighEnoughAndPoursOnATap) {
  RoomGame game("feeding");
  playFeeding(game, 1);
  game.player.carry(kWaterCup, Vec2{310, 200});
  game.wait(3);
  // After three seconds the hint still stands and no water runs, so the pour below is the work of
  // the tap and not of time.
  EXPECT_TRUE(game.shows(kTiltHint));
  EXPECT_TRUE(game.shows("tsb_ws_2.png"));
  EXPECT_FALSE(game.shows(kWater));

  game.tap(kWaterCup);
  game.player.awaitTicks(2);
  EXPECT_TRUE(game.shows(kWater));
  EXPECT_FALSE(game.shows(kWaterCup));
  EXPECT_FALSE(game.shows("tsb_ws_2.png"));
}

TEST(Feeding, TheCupAndItsTiltHintLeaveTheCoinsSkipAndTheHintCardInSightInEveryShape) {
  for (const drive::Shape shape : drive::kShapes) {
    RoomGame game("feeding", {.shape = shape});
    playFeeding(game, 1);
    // The gestures are made one by one because playFeeding would go on and pour, and the hint has
    // to stay up while it is measured.
    game.player.followFinger();
    game.player.await("the tilt hint", [&] { return game.shows(kTiltHint); });
    const std::vector<Node*> needed{game.find("ui_jbl_1.png"), game.find("ui_skip_1.png"),
                                    game.find("tsb_ws_2.png")};
    const auto covered = [&] { return inkOverlap({game.find(kWaterCup), game.find(kTiltHint)}, needed); };
    for (int frame = 0; frame < 48; frame += 2, game.step(2)) {
      ASSERT_EQ(covered(), 0) << "while the hint rocks, at " << shape.height << ", frame " << frame;
    }
    game.tap(kWaterCup);
    while (!game.shows("ws_tool_rs_1.png")) {
      ASSERT_EQ(covered(), 0) << "while the cup turns, at " << shape.height << ", turned "
                              << game.find(kWaterCup)->rotation();
      game.step(3);
    }
  }
}

TEST(Feeding, NothingButAShakeOrATapOnTheBottleGetsPastTheShakeHint) {
  for (const Hands hands : {Hands::Device, Hands::Touch}) {
    RoomGame game("feeding");
    playFeeding(game, 2);
    game.player.followFinger();
    game.wait(0.2);
    const Rect bottle = game.find(kBottle)->worldBox();
    // A tenth of the width past the right edge, at half the height: for a box from x 50 to 150,
    // the tap lands at 160.
    game.tap(bottle.origin() + bottle.size().at(1.1f, 0.5f));
    // This picture opens the book at other times, as in openBook, so the tap shows that the hint
    // keeps touches from what lies beneath.
    game.tap("ts_tsb_1.png");
    game.wait(2);
    EXPECT_TRUE(game.shows(kShakeHint));
    EXPECT_FALSE(game.find<TaskBook>()->isOpen());

    shake(game.player, hands);
    EXPECT_FALSE(game.shows(kShakeHint));
    EXPECT_FALSE(game.shows(kWater));
    EXPECT_TRUE(game.shows(kMilk));
  }
}

TEST(Feeding, TheBookOrTheMiniGamesJustBeforeTheShakeHintStrandNothing) {
  for (const bool opensBook : {true, false}) {
    RoomGame game("feeding");
    playFeeding(game, 2);
    game.player.carry(kCap, game.placeOf(kBottle) + Vec2{0, 20});
    opensBook ? game.player.openBook() : game.player.visitMiniGames();
    // With the book, the shake comes while it is still open, and it is closed only afterwards;
    // from the mini-games the player is already back in the room.
    shake(game.player);
    if (opensBook) game.player.closeBook();
    game.player.followFinger();
    game.player.awaitTicks(3);
  }
}

TEST(Feeding, ADialogThatIsOpenWhenTheShakeHintComesStillAnswers) {
  for (const char* opener : {"ui_skip_1.png", "ui_jbl_2.png", kTissueBox}) {
    SCOPED_TRACE(opener);
    RoomGame game("feeding");
    playFeeding(game, 2);
    game.player.carry(kCap, game.placeOf(kBottle) + Vec2{0, 20});
    game.tap(opener);
    game.wait(1);
    // Makes sure that the hint is really up before the dialog is asked to answer, or the tap below
    // would prove nothing.
    ASSERT_TRUE(game.shows(kShakeHint));
    game.tap("ui_fstd_qx_1.png");
    EXPECT_FALSE(game.shows("ui_fstd_qx_1.png"));
  }
}

TEST(Feeding, TheBottleDrainsInHerMouthInThreeSeconds) {
  RoomGame game("feeding");
  makeMilk(game);
  awaitFinger(game);
  game.player.grab(kFeedingBottle);
  // Let the teat come 24 short in both directions: it has to be drawn the rest of the way, to the
  // mouth itself.
  moveTeatTo(game, kMouth + Vec2{24, -24});
  EXPECT_THAT(teatPlace(game), IsNear(kMouth));

  game.wait(1.5);
  EXPECT_EQ(game.find<ProgressBar>()->percentage(), 25);
  // A second and a half has passed, and 90 steps make up the other half. After 89 the stain must
  // still be missing, and the next step brings it.
  game.step(89);
  EXPECT_FALSE(game.shows(kStain));
  game.step();
  EXPECT_TRUE(game.shows(kStain));
  game.player.awaitTicks(3);
  EXPECT_FALSE(game.shows(kMilk));
}

TEST(Feeding, ABottleSnatchedDuringTheSlideStillEndsUpInHerMouth) {
  RoomGame game("feeding");
  makeMilk(game);
  game.player.grab(kFeedingBottle);
  // The bottle is grabbed without waiting for the finger, and held at the mouth's height for 30
  // steps while she is still moving. A feed that began here would be aimed at a passing place.
  for (int step = 0; step < 30; ++step) {
    moveTeatTo(game, {280, kMouth.y});  // where her mouth passes by
    game.step();
  }
  moveTeatTo(game, kMouth);
  EXPECT_THAT(teatPlace(game), IsNear(kMouth));
  EXPECT_FALSE(game.shows(kFinger));
}

TEST(Feeding, TheTissueWaitsBothForItsTurnAndForItsPrice) {
  {
    RoomGame game("feeding", {.coins = 10});
    // Paid for, but out of turn: the ten coins go and the tool is unlocked, yet a touch on the box
    // brings no tissue out.
    game.player.buy(kTissueBox);
    EXPECT_EQ(progress::coins(), 0);
    EXPECT_TRUE(progress::isUnlocked("TOOL_HENAI_ZHIJIN"));
    game.down(game.placeOf(kTissueBox));
    EXPECT_EQ(game.find(kTissue)->opacity(), 0);
  }
  RoomGame game("feeding");
  playFeeding(game, 3);
  // Now the turn has come but nothing is paid, so following the finger brings up the coin dialog
  // and the fourth tick stays away.
  game.player.followFinger();
  game.wait(3);
  EXPECT_EQ(game.player.ticks(), 3);
  EXPECT_TRUE(game.shows("ui_un_1.png")) << "the coin dialog";
}

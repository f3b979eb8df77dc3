/*
 * Tests the bedtime room: tools that miss, the lamp's turn, and above all the music, which passes
 * from the room's tune to the lullaby and back. The music tests run with the music switch on and
 * off, because the lullaby ignores the switch while the tune after it obeys it. They start from
 * placeRecord, which returns without waiting for the record's tick, so they can act while the task
 * is still under way.
 */
#include "care/activity/tool.h"
#include "engine/services/audio.h"
#include "hub/baby/baby.h"
#include "tests/care/bedtime/bedtime_player.h"
#include "tests/care/room_game.h"

using namespace bedtime;
using namespace engine;

namespace {

constexpr const char* kLullaby = "taijiao.mp3";

void placeRecord(RoomGame& game) {
  playBedtime(game, 1);
  game.player.grab(kRecord);
  // The arrow goes once the room has taken the record. Until then the finger moves right by 100 at
  // a time, to 200, 300 and so on; after that it no longer matters where it lifts.
  for (float x = 200; game.shows("ui_jt 2.png"); x += 100) game.move({x, 192});
  game.up({});
}

int notesShown(const drive::Game& game) {
  return static_cast<int>(std::ranges::count_if(
      game.nodes(), [](const Node* node) { return node->pictureName().starts_with("sleep_tool_music_"); }));
}

}  // namespace

TEST(Bedtime, AMissedToolGoesBackToTheTrayWithoutItsArrowAndBanner) {
  struct Miss {
    const char* tool;
    const char* banner;
    Vec2 home;
  };
  RoomGame game("bedtime");
  game.player.buy(kQuilt);
  for (const Miss& miss :
       {Miss{kToy, "tsb_sleep_1.png", {32, 48}}, Miss{kRecord, "tsb_sleep_2.png", {96, 48}},
        Miss{kPacifier, "tsb_sleep_3.png", {128, 76.8f}}, Miss{kQuilt, "tsb_sleep_4.png", {227.2f, 48}}}) {
    SCOPED_TRACE(miss.tool);
    game.player.grab(miss.tool);
    game.move({0, 0});
    EXPECT_TRUE(game.shows(miss.banner));
    game.player.letGo();
    game.wait(0.3);
    ASSERT_TRUE(game.shows(miss.tool));
    EXPECT_THAT(game.find(miss.tool)->position(), IsNear(miss.home));
    // The arrow and the banner belong to a tool in hand and must go with the miss.
    EXPECT_FALSE(game.shows(miss.banner) || game.shows("ui_jt 2.png"));
    // Finishing the missed task gives the next tool in the list its turn.
    playBedtime(game, game.player.ticks() + 1);
  }
}

TEST(Bedtime, TheLampWaitsItsTurnAndLeavesHerAsleepInTheDark) {
  RoomGame game("bedtime");
  game.player.buy(kLamp);
  playBedtime(game, 3);
  // The lamp is paid for, but the quilt is still to come, so the tap must not count.
  game.tap(kLamp);
  EXPECT_EQ(game.player.ticks(), 3);

  playBedtime(game);
  game.wait(1);
  EXPECT_EQ(game.find("sleep_tool_zz.png")->opacity(), kOpaque);
  EXPECT_FALSE(game.waitUntil([&] { return !game.shows("body_zy_zy_6.png"); }, 8)) << "her eyes stay closed";
  EXPECT_THAT(game.placeOf("sleep_tool_cnz.png"), IsNear(Baby::sheetPoint({317, 321.6f})));
}

TEST(Bedtime, TheLullabyLastsSixteenNotesWhateverTheMusicSwitchSays) {
  for (const bool musicOn : {true, false}) {
    RoomGame game("bedtime");
    GameSharedService::getGameInstance()->musicOn = musicOn;
    placeRecord(game);
    game.wait(1);
    // The lullaby must be heard even in the round with the switch off.
    EXPECT_EQ(audio().currentMusic(), kLullaby);

    game.player.awaitTicks(2);
    // The notes are counted at the moment of the tick, before anything clears them away.
    EXPECT_EQ(notesShown(game), 16);
    game.wait(1);
    // An empty name means silence, which is right when the switch is off.
    EXPECT_EQ(audio().currentMusic(), musicOn ? "game.mp3" : "");
  }
}

TEST(Bedtime, SkipDuringTheLullabyLetsItPlayOnAndPaysForTheRecord) {
  RoomGame game("bedtime");
  placeRecord(game);
  game.tap("ui_skip_1.png");
  game.wait(1);
  game.tap("ui_fstd_qx_1.png");
  EXPECT_EQ(audio().currentMusic(), kLullaby);

  // The record has no tick yet, but leaving pays for it all the same.
  EXPECT_EQ(game.player.ticks(), 1);
  EXPECT_EQ(game.player.leave(), 6);
}

TEST(Bedtime, TheMusicIsRightAfterTheRoomHoweverSoonItIsLeft) {
  // While the record flies, in the silence before the lullaby, and during it; then at once or after a look at
  // the tally.
  for (const bool musicOn : {true, false}) {
    // Three moments of leaving times two stays at the tally make six cases for either state of the
    // switch, and each starts in a new room.
    for (const double beforeOk : {0.0, 0.4, 1.0}) {
      for (const double atTally : {0.0, 2.0}) {
        RoomGame game("bedtime");
        GameSharedService::getGameInstance()->musicOn = musicOn;
        placeRecord(game);
        game.tap("ui_skip_1.png");
        game.wait(beforeOk);
        game.tap("ui_un_3.png");
        game.wait(atTally);
        game.tap("ui_done_1.png");
        // Whatever is still under way has to run out before the music is read, or a late lullaby
        // would go unnoticed.
        game.settle();
        EXPECT_EQ(audio().currentMusic(), musicOn ? "game.mp3" : "")
            << beforeOk << " s, then " << atTally << " s";
      }
    }
  }
}

/*
 * Plays the hall: its doors and levels, the baby's announcements, and the ways to the rooms and
 * back. The steps come from hall_player, while level, coins and the chosen room are set or read
 * through progress and the shared game state. Several tests use a second finger or a change of
 * scene, to see that a button or dialog does not act when its moment has passed.
 */
#include <set>

#include "engine/core/text.h"
#include "engine/scene/director.h"
#include "hub/hall/hall_scene.h"
#include "kit/app/progress.h"
#include "kit/app/shared_service.h"
#include "tests/hub/hall_player.h"
#include "tests/support/test_game.h"

using namespace hall_player;
using engine::format;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A door's own picture shows while it is locked, so at level 1 the answer is 2, 3, 4, 5.
std::vector<int> lockedDoors(const TestGame& game) {
  std::vector<int> doors;
  for (int door = 1; door <= 5; ++door) {
    if (game.shows(format("ui_level_%d.png", door))) doors.push_back(door);
  }
  return doors;
}

/// The arrow under Go is always there.
bool pointsAtLevelUp(const TestGame& game) { return game.findAll("ui_jt.png").size() == 2; }

}  // namespace

TEST(Hall, LeadsFromTheTitleToAnIntroductionAndBackAgain) {
  TestGame game;
  game.wait(1);
  game.tap("ui_start_1.png");
  game.wait(2.4);
  EXPECT_FALSE(game.shows(kGo) || game.shows(kBack)) << "before the baby has spoken";
  waitForBaby(game);
  EXPECT_THAT(lockedDoors(game), ElementsAre(2, 3, 4, 5));
  EXPECT_TRUE(game.shows(format("body_rbody_%d.png", GameSharedService::getGameInstance()->babyLook)));

  game.takeShellCalls();
  EXPECT_EQ(goToIntroduction(game), 1);
  game.tap(kGo);
  game.wait(0.5);
  EXPECT_THAT(game.takeShellCalls(), ElementsAre("loadChartBoost()"));
  game.tap(kBack);
  waitForBaby(game);

  game.tap(kBack);
  waitFor(game, "ui_yw.png");
}

TEST(Hall, NothingAnswersAfterGo) {
  TestGame game;
  enterFromTitle(game);
  // An hour makes the bonus ready, so that its button is there to be tried below.
  game.moveClock(3600);
  game.wait(0.2);
  // The second finger goes down before Go and comes up after it, which must not count as a press
  // either.
  game.down(game.placeOf(kLevelUp), 1);
  game.tap(kGo);
  game.takeSounds();

  game.up(game.placeOf("ui_fstd_an_1.png"), 1);
  for (const char* button : {kGo, kBack, kBonusReady, "ui_fstd_an_1.png", "ui_btnn_1.png"}) game.tap(button);
  // A button that answers makes a sound, so silence stands for none of them having answered.
  EXPECT_THAT(game.takeSounds(), IsEmpty());
  EXPECT_TRUE(game.shows("ui_door_2.png"));
  waitFor(game, "ui_wzbg_1.png");
}

TEST(Hall, EachLevelCostsExactlyItsPriceAndOpensTheNextVisitsDoor) {
  TestGame game;
  enterFromTitle(game);
  int level = 1;
  for (const int price : {20, 60, 100, 200}) {
    SCOPED_TRACE(price);
    // The balance is 0 at the start of each round, so this is one coin too few, 19 for the first
    // level.
    progress::addCoins(price - 1);
    tryLevelUp(game);
    EXPECT_TRUE(game.shows("uk_zi.png"));
    game.tap(kClose);
    // The arrow at the level button is missing while the coins do not suffice.
    EXPECT_FALSE(pointsAtLevelUp(game));
    EXPECT_EQ(progress::level(), level);
    EXPECT_EQ(progress::coins(), price - 1);

    // The missing coin makes the exact price. The hall entered after the restart then points at
    // the level button.
    progress::addCoins(1);
    game.restart();
    enterFromTitle(game);
    EXPECT_TRUE(pointsAtLevelUp(game));
    tryLevelUp(game);
    EXPECT_EQ(progress::level(), ++level);
    EXPECT_EQ(progress::coins(), 0);
    // Each level opens one door: at level 2 three stay locked, at level 5 none.
    EXPECT_EQ(std::ssize(lockedDoors(game)), 5 - level);
    // The first visit after the purchase goes to the room just opened.
    EXPECT_EQ(goToIntroduction(game), level);
    game.tap(kBack);
    waitForBaby(game);
  }

  game.restart();
  enterFromTitle(game);
  EXPECT_TRUE(game.shows("level_max.png") && game.showsText("0"));
  EXPECT_FALSE(game.shows(kLevelUp));
}

TEST(Hall, CoinsThatArriveWhileTheLevelIsOfferedAreKept) {
  TestGame game({.store = {{"My_Coins", "20"}}});
  enterFromTitle(game);
  game.moveClock(3600);
  game.wait(0.2);

  const engine::Vec2 bonus = game.placeOf(kBonusReady);
  // Held on the bonus while the level dialog opens, and lifted afterwards.
  game.down(bonus, 1);
  game.tap(kLevelUp);
  game.up(bonus, 1);
  game.wait(0.6);
  EXPECT_FALSE(game.shows("box1.png")) << "a second finger opens no second dialog";

  // The offer was made at 20 coins. With 30 more there are 50, and the price of 20 must leave 30;
  // setting the balance from the moment of the offer would lose them.
  progress::addCoins(30);
  game.tap("ui_levelup_1.png");
  EXPECT_EQ(progress::coins(), 30);
}

TEST(Hall, VisitsGoToEveryOpenRoomAndNoOther) {
  // Stored levels out of range count as the nearest valid one: -7 opens just room 1, and 99 opens
  // all five.
  const std::pair<const char*, std::set<int>> cases[] = {
      {"-7", {1}}, {"3", {1, 2, 3}}, {"99", {1, 2, 3, 4, 5}}};
  for (const auto& [storedLevel, openRooms] : cases) {
    TestGame game({.store = {{"My_Level", storedLevel}}});
    std::set<int> visited;
    // Thirty visits give each open room ample chance to be named at least once.
    for (int visit = 0; visit < 30; ++visit) {
      game.moveClock(61);
      game.open("hall");
      game.wait(2.1);
      visited.insert(announcedRoom(game));
    }
    EXPECT_EQ(visited, openRooms) << "at a stored level of " << storedLevel;
  }
}

TEST(Hall, CoinsPopUpIsStillThereAfterTheMiniGames) {
  TestGame game;
  enterFromTitle(game);
  game.tap("ui_fstd_an_1.png");
  game.tap("ui_fc_an_1.png");
  EXPECT_FALSE(game.find<LX_HallScene>());
  // Earned while the hall is covered, and the balance must show them on return.
  progress::addCoins(7);
  engine::director().popScene();
  game.wait(0.5);
  EXPECT_TRUE(game.showsText("7"));

  game.tap(kGo);
  EXPECT_FALSE(game.shows("ui_door_2.png")) << "the pop-up is modal";
  game.tap(kClose);
  EXPECT_EQ(goToIntroduction(game), 1);
}

TEST(Hall, EachIntroductionOpensItsRoomAndTheTallyLeadsBack) {
  TestGame game({.store = {{"My_Level", "5"}}});
  int room = 0;
  for (const std::string name : {"KWE_BabyClinicScene", "KWA_BabyFeedScene", "KWA_BabyDiaperScene",
                                 "KWE_BabySpaScene", "KWE_BabySleepScene"}) {
    // Sends the baby to this room instead of leaving the choice to the hall. The names above stand
    // in the order of the rooms, 1 to 5.
    GameSharedService::getGameInstance()->levelUpRoom = ++room;
    game.open("hall");
    waitForBaby(game);
    EXPECT_EQ(goToRoom(game), room);
    EXPECT_THAT(game.takeShellCalls(), testing::Contains("logFlurryEvent(\"" + name + "\")"));

    // Skips the room, confirms that, and leaves the tally, with a pause for each to give way to
    // the next.
    for (const char* button : {"ui_skip_1.png", "ui_un_3.png", "ui_done_1.png"}) {
      game.tap(button);
      game.wait(0.3);
    }
    waitForBaby(game);
  }
}

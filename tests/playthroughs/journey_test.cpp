// The whole game, from a new installation to the last level, through touches alone.

#include <set>

#include "engine/engine.h"
#include "hub/dress_up/wardrobe.h"
#include "hub/rules.h"
#include "kit/app/progress.h"
#include "tests/hub/dress_up_player.h"
#include "tests/hub/hall_player.h"
#include "tests/playthroughs/all_players.h"
#include "tests/support/test_game.h"

using namespace engine;

namespace {

constexpr std::array kLockedTools{
    "unlock_wipe", "unlock_woundPaste", "TOOL_HENAI_ZHIJIN", "TOOL_HUANNIAOBU_NIAOBU",
    "unlock_puff", "unlock_quilt",      "unlock_lamp"};

/// Every stage starts and ends in the hall. `purse` is the test's own count of the coins.
class Journey : public testing::Test {
 protected:
  /// Plays the next mini-games in turn until the purse holds so much.
  void earnInMiniGames(int wanted) {
    // With enough coins the hall stays as it is, and no mini-game is opened.
    if (purse >= wanted) return;
    game.tap("ui_fstd_an_1.png");
    game.tap("ui_fc_an_1.png");
    while (purse < wanted) {
      // Goes round from 1 to kMiniGameCount: with a count of 8, the eighth visit plays game 8 and
      // the ninth game 1 again. gamesPlayed runs on between calls, so the next call carries on
      // where this one stopped.
      const int number = gamesPlayed++ % kMiniGameCount + 1;
      const MiniGameOutcome outcome =
          visitMiniGame(game, static_cast<MiniGameId>(number), playerOfMiniGame(number));
      purse += outcome.coins;
      bestScores[number] = std::max(bestScores[number], outcome.score);
      // A fatal assertion leaves only this method, not the test; its callers go on until the loop
      // in the test asks HasFailure().
      ASSERT_LT(gamesPlayed, 100) << "the games pay too little";
    }
    game.tap("guanbi1.png");
    hall_player::waitFor(game, hall_player::kClose);
    game.tap(hall_player::kClose);
  }

  /// Finishes the room that the baby names, buying what is locked in it.
  void careForTheBaby() {
    // The announced rooms count from 1 and the table from 0.
    const PlayableRoom& room = kPlayableRooms.at(hall_player::announcedRoom(game) - 1);
    // The coins are earned first, since the mini-games are entered from the hall. Whether the room
    // still has locks is looked up only once inside.
    earnInMiniGames(room.priceOfLocks);
    hall_player::goToRoom(game);
    // Locks still on show mean that the tools are about to be bought, so their whole price leaves
    // the purse, and on a later visit nothing does. The clinic's locks cost 5 and its tasks pay
    // 10: starting from 5 coins, the first visit ends with 10 and the second with 20.
    if (game.shows("suo.png")) purse -= room.priceOfLocks;
    room.play(game, room.tasks);
    RoomPlayer(game).leave();
    purse += room.pay;
    roomsFinished.insert(room.screen);
    hall_player::waitForBaby(game);
    EXPECT_EQ(progress::coins(), purse) << "after the " << room.screen;
  }

  void buyNextLevel() {
    // value() throws where there is no next level to pay for, so this may only be called below the
    // last one.
    const int price = rules::priceOfNextLevel(progress::level()).value();
    earnInMiniGames(price);
    hall_player::tryLevelUp(game);
    purse -= price;
    EXPECT_EQ(progress::coins(), purse);
  }

  void dressPaintAndShare() {
    using namespace dress_up_player;
    game.wait(0.3);
    game.tap("ui_gys_1.png");
    game.settle();
    for (const ClothingCategory& category : kWardrobe) dressIn(game, category.code, 3);
    game.tap("ui_next_1.png");
    game.wait(5);
    startPainting(game);
    game.drag({40, 100}, {280, 100});
    finishPainting(game);
    game.tap("ui_share_1.png");
    // Only pixels of exactly the first pen's colour count, so that the 240-point drag has to show
    // up in the shared picture itself.
    EXPECT_GT(std::ranges::count(sharedPicture(game).pixels, kFirstPen), 1000);
    game.tap("ui_done_1.png");
    hall_player::waitForBaby(game);
  }

  TestGame game;
  int purse = 0;
  int gamesPlayed = 0;
  std::map<int, int> bestScores;
  std::set<std::string> roomsFinished;
};

TEST_F(Journey, FromAnEmptyStoreToTheLastLevelAndBackAfterARestart) {
  hall_player::enterFromTitle(game);
  careForTheBaby();
  careForTheBaby();  // the clinic's other case
  // Without HasFailure() a level that never rises would keep this loop going for ever.
  while (progress::level() < progress::kLastLevel && !HasFailure()) {
    buyNextLevel();
    careForTheBaby();
  }
  dressPaintAndShare();
  // The set and the map hold each room and each mini-game once, however often it was played, so
  // equal sizes mean that none was left out.
  EXPECT_EQ(roomsFinished.size(), kPlayableRooms.size());
  EXPECT_EQ(std::ssize(bestScores), kMiniGameCount);

  // `purse` and `bestScores` belong to the fixture and not to the game, so they outlast the
  // restart and can be held against what the game reads back.
  game.restart();
  hall_player::enterFromTitle(game);
  EXPECT_TRUE(game.shows("level_max.png"));
  EXPECT_TRUE(game.showsText(std::to_string(purse)));
  for (const char* tool : kLockedTools) EXPECT_TRUE(progress::isUnlocked(tool)) << tool;
  for (const auto& [number, score] : bestScores) {
    EXPECT_EQ(progress::bestScore(miniGameInfo(static_cast<MiniGameId>(number)).bestScoreKey), score);
  }
}

}  // namespace

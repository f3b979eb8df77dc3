/*
 * Checks what the mini games share: rewards and best scores, the hub page, the openings, the bar
 * with its clock, and the panels at the end. Most cases drive a whole app by taps and waits, and
 * take the list of sounds or shell calls at chosen points so that a later look covers just what
 * came after. A finished round is produced by setting a score and ending play, which makes the
 * payout predictable.
 */
#include "engine/engine.h"
#include "engine/services/files.h"
#include "engine/services/store.h"
#include "kit/app/progress.h"
#include "minigames/frame/main_page.h"
#include "minigames/frame/mini_game.h"
#include "minigames/frame/openings.h"
#include "minigames/frame/result.h"
#include "minigames/frame/shared_service.h"
#include "tests/minigames/booth_players.h"
#include "tests/support/store_flushes.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;

namespace {

constexpr const char* kAdvert = "showADInterstritial()";

/// Opens the odd-picture game and ends it at once with that score.
void endWith(TestGame& game, int score) {
  game.open("game1");
  passOpening(game);
  // The score has to be in place before play ends, since the result is worked out from it.
  game.find<MiniGame>()->setScore(score);
  game.find<MiniGame>()->endPlay();
  game.step();
}

}  // namespace

TEST(MiniGameRules, RewardIsTheScoresShareOfTenCoins) {
  const std::array kThresholds{40, 50, 100, 8400, 20000, 2500, 80, 100};
  for (int number = 0; const int threshold : kThresholds) {
    const auto id = static_cast<MiniGameId>(++number);
    // These are scores, in spite of the name. The share is rounded down and kept within 0 to 10:
    // for a threshold of 40, a score of 19 gives 190 / 40 = 4 and 39 gives 9.
    const auto rewards =
        std::vector{-threshold, 0, threshold / 2 - 1, threshold - 1, threshold, 9 * threshold};
    std::vector<int> coins;
    for (const int score : rewards) coins.push_back(miniGameReward(id, score));
    EXPECT_THAT(coins, ElementsAre(0, 0, 4, 9, 10, 10)) << "game " << number;
  }
}

TEST(MiniGameRules, OnlyABetterScoreIsStoredExceptInTheJumpGame) {
  TestGame game({.store = {{"GAME_THREE_HIGHSCORE", "30"}}});
  EXPECT_EQ(recordMiniGameScore(MiniGameId::Sorting, 29), 30);
  EXPECT_EQ(recordMiniGameScore(MiniGameId::Sorting, 31), 31);
  recordMiniGameScore(MiniGameId::Whack, 0);
  recordMiniGameScore(MiniGameId::Jump, 0);

  // Reading back after a restart shows what really reached the store: the first 0 left no entry,
  // while the jump game's 0 did.
  game.restart();
  EXPECT_EQ(store().text("GAME_THREE_HIGHSCORE"), "31");
  EXPECT_EQ(store().text("GAME_FOUR_HIGHSCORE"), std::nullopt);
  EXPECT_EQ(store().text("GAME_FIVE_HIGHSCORE"), "0");
}

TEST(MiniGameRules, RandomIntCoversAnyRangeEvenly) {
  TestGame game;
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[createRandomInt(-2, 1)];
  // Each of the four values is expected 1000 times, give or take about 27, so limits 120 away
  // leave chance very little room to fail the test.
  const auto even = testing::AllOf(testing::Gt(880), testing::Lt(1120));
  EXPECT_THAT(counts, ElementsAre(Pair(-2, even), Pair(-1, even), Pair(0, even), Pair(1, even)));
  EXPECT_EQ(createRandomInt(5, 3), 5);
  // The width of the full range does not fit into an int. Two equal draws would be a one in four
  // billion accident.
  EXPECT_NE(createRandomInt(INT_MIN, INT_MAX), createRandomInt(INT_MIN, INT_MAX));
}

TEST(MiniGameHub, OpensOverTheTitleAndClosesOnce) {
  TestGame game;
  game.tap("pt_play4.png");
  game.back();
  EXPECT_THAT(game.takeShellCalls(), Contains("showExitConfirmDlg()"));

  // The place is noted beforehand because the second tap comes while the page is already closing.
  // The single shell call at the end shows that it closed once.
  const Vec2 close = game.placeOf("guanbi1.png");
  game.tap(close);
  game.tap(close);
  game.wait(1.5);
  EXPECT_TRUE(game.shows("pt_play4.png"));
  EXPECT_THAT(game.takeShellCalls(), ElementsAre(testing::StartsWith("endFlurryTimedEvent")));
}

TEST(MiniGameHub, StartsNoGameWhileItIsClosing) {
  TestGame game;
  game.open("minigames");
  game.tap("guanbi1.png");
  game.tap("game1.png");
  game.wait(1);
  EXPECT_TRUE(game.shows("pt_play4.png"));
}

TEST(MiniGameHub, NeitherAScrollNorATapOnTheBarStartsAGame) {
  TestGame game({.size = drive::kShapes[0]});
  game.open("minigames");
  const Vec2 close = game.placeOf("guanbi1.png");
  game.down(game.placeOf("game2.png"));
  // The finger goes down on a game's cell and is lifted on the close button, and neither may
  // react.
  game.slide(game.placeOf("game2.png"), close, 8);
  game.wait(0.3);
  game.up(close);
  game.step();
  // Makes sure that the cell now lies beneath the close button; otherwise the taps that follow
  // would prove nothing.
  ASSERT_TRUE(game.shows("game2.png") && game.find("game2.png")->covers(close));

  game.tap(close - Vec2{60, 0});
  game.tap(close);
  game.wait(1);
  EXPECT_TRUE(game.shows("pt_play4.png"));
}

TEST(MiniGameHub, CoinFliesFromThePlayedCellAndIsCountedInBeforeTapsAreTaken) {
  for (const drive::Shape shape : drive::kShapes) {
    TestGame game({.size = shape, .store = {{"My_Coins", "100"}}});
    endWith(game, 28);
    // A score of 28 out of 40 gives 280 / 40 = 7 coins.
    EXPECT_EQ(openResult(game).coins, 7);
    game.tap("quit1.png");
    // The coins are already saved while the display still shows the old sum; from here on only the
    // display catches up.
    EXPECT_EQ(progress::coins(), 107);
    EXPECT_TRUE(game.showsText("100"));

    game.wait(0.3);
    EXPECT_TRUE(game.find("game1.png")->covers(game.placeOf("jinbi1.png")));
    // Both taps fall into the time before the coins are counted in, and must neither start a game
    // nor close the hub.
    game.tap("game2.png");
    game.tap("guanbi1.png");
    ASSERT_TRUE(game.waitUntil([&] { return game.showsText("101"); }, 0.6));
    EXPECT_TRUE(game.find("goldbar.png")->covers(game.placeOf("jinbi1.png")));
    game.wait(0.25);
    EXPECT_TRUE(game.showsText("106"));
    game.wait(1);
    EXPECT_TRUE(game.showsText("107"));

    game.tap("guanbi1.png");
    game.wait(0.7);
    EXPECT_TRUE(game.shows("pt_play4.png")) << "the fresh page has taken the old one's place";
  }
}

TEST(MiniGameOpening, CountDownHoldsTheGameForFourSeconds) {
  TestGame game;
  game.takeSounds();
  game.open("game1");
  // Neither this tap on the right tile nor the one on pause may have an effect during the
  // count-down.
  game.tap(middleOf(oddTile(game)));
  game.tap("pause1.png");
  game.step(234);
  EXPECT_TRUE(game.shows("GO.png"));
  EXPECT_FALSE(game.find<MiniGame>()->isPlaying());
  game.step();
  EXPECT_TRUE(game.find<MiniGame>()->isPlaying());
  EXPECT_THAT(game.takeSounds(), ElementsAre("Common_countdown.mp3", "Common_countdown.mp3",
                                             "Common_countdown.mp3", "Common_countdown_go.mp3"));
}

TEST(MiniGameOpening, TheTapThatStartsAGameReachesNothingElse) {
  TestGame game;
  game.open("game6");
  game.wait(5);
  EXPECT_FALSE(game.find<MiniGame>()->isPlaying());

  // The tap lands on the pause button on purpose: it has to start the game without also pausing
  // it.
  game.tap("pause1.png");
  ASSERT_TRUE(game.find<MiniGame>());
  EXPECT_TRUE(game.find<MiniGame>()->isPlaying());
  EXPECT_FALSE(game.find<MiniGameTapLayer>());
}

TEST(MiniGameBar, ClockTicksEachOfTheLastSecondsOnlyOnce) {
  TestGame game;
  game.open("game1");
  passOpening(game);
  game.wait(33.9);
  EXPECT_THAT(game.takeSounds(), Not(Contains("counter.mp3")));

  game.wait(3);
  // The extra 300 frames set the clock back after some ticks have sounded, so it passes those
  // seconds a second time. They must stay silent then, which keeps the total at 11.
  game.find<MiniGame>()->addFrames(300);
  playToGameOver(game, [](drive::Game&) {});
  EXPECT_THAT(game.takeSounds(), Contains("counter.mp3").Times(11));
}

TEST(MiniGameBar, ShowsTheTargetWhileAPropIsHeld) {
  TestGame game;
  game.open("minigames");
  MiniGameSharedService::getGameInstance()->prop = MiniGamePropInfo::create();
  // The prop is set once, before both rounds, so the second shows that a page opened without
  // keeping it no longer leads to the target.
  for (const bool keepProp : {true, false}) {
    director().pushScene(MiniGameMainPage::scene(keepProp));
    startMiniGame(game, MiniGameId::Whack);
    EXPECT_EQ(game.showsText("5500"), keepProp);
  }
}

TEST(MiniGameEnd, AdvertIsAskedForOnlyWhenThePanelStays) {
  for (const double seconds : {0.5, 1.0}) {
    TestGame game;
    endWith(game, 0);
    game.wait(seconds);
    game.tap("ok1.png");
    // The two further seconds give an advert that was merely delayed the time to show up in the
    // calls.
    game.wait(2);
    EXPECT_THAT(game.takeShellCalls(), Contains(kAdvert).Times(seconds > 0.8 ? 1 : 0));
  }
}

TEST(MiniGameEnd, ResultIgnoresEarlyTapsAndPaysOnce) {
  TestGame game;
  endWith(game, 40);
  game.wait(0.5);
  game.tap("ok1.png");
  game.wait(0.4);
  const Vec2 quit = game.placeOf("quit1.png");
  // The panel has already come to rest with the button in its final place, so the next tap hits it
  // and is ignored for being early.
  EXPECT_FLOAT_EQ(quit.x, 160);
  game.tap(quit);
  EXPECT_EQ(progress::coins(), 0);

  game.wait(0.2);
  for (int tap = 0; tap < 3; ++tap) {
    // Three presses without a step between them, followed by a restart, all compete for one
    // payout. The first wins: 10 coins, and the hub appears.
    game.down(quit);
    game.up(quit);
  }
  game.find<MiniGameResult>()->Restart();
  game.wait(2);
  EXPECT_EQ(progress::coins(), 10);
  EXPECT_TRUE(game.shows("goldbar.png"));
}

TEST(MiniGameEnd, CoinsOnThePanelArePaidOnceEvenIfTheGameIsClosedThere) {
  TestGame game;
  endWith(game, 28);
  // Counting begins after the round has ended, so the one write found is the one made as the
  // result opens, holding score and coins together.
  StoreFlushes flushes(files().writableFolder());
  openResult(game);
  EXPECT_EQ(flushes.take(), 1) << "a kill in between would keep the best score and lose the coins";
  // Starting twice shows that the coins are not paid again on a later launch.
  for (int start = 0; start < 2; ++start) {
    game.restart();
    EXPECT_EQ(progress::coins(), 7);
    EXPECT_EQ(progress::bestScore("GAME_ONE_HIGHSCORE"), 28);
  }
}

TEST(MiniGameEnd, PauseCannotBeReachedUnderThePanels) {
  TestGame game;
  game.open("game1");
  passOpening(game);
  const Vec2 pause = game.placeOf("pause1.png");
  // The press begins while the button is still usable and is released after play has ended, so the
  // release must not open the pause panel.
  game.down(pause, 1);
  game.find<MiniGame>()->endPlay();
  game.step();
  game.up(pause, 1);
  game.tap(pause);
  openResult(game);
  game.tap(pause);
  game.step();
  EXPECT_TRUE(game.shows("gfbar.png"));
}

TEST(MiniGameEnd, ResultsRestartPaysAndBeginsANewRound) {
  TestGame game;
  endWith(game, 20);
  openResult(game);
  game.find<MiniGameResult>()->Restart();
  game.step();
  // Half of the threshold of 40 pays 5 coins, and the restart has to pay them before the new
  // count-down begins.
  EXPECT_EQ(progress::coins(), 5);
  EXPECT_TRUE(game.shows("daojishi_3.png"));
}

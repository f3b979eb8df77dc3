/*
 * Tests the whack game in two halves. The waves are run without a game, with each random draw
 * handed in, so that the items of a given second are known exactly. The board is tested in a
 * running game, where an item is sent out by hand, tapped, and followed through its score, sounds
 * and time. A last test taps a whole row in each window shape and checks that the points floating
 * up do not cover what the bar shows.
 */
#include <deque>

#include "minigames/frame/game_bar.h"
#include "minigames/whack/whack_layer.h"
#include "tests/minigames/booth_players.h"
#include "tests/support/ink.h"
#include "tests/support/test_game.h"

using namespace engine;
using enum whackType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Waves whose every draw is given.
class WhackWavesTest : public testing::Test {
 protected:
  // Hands the draws out in order and expects none to be left over, so a test also fixes how many
  // draws a wave takes.
  std::vector<whackType> wave(int seconds, std::deque<int> draws) {
    draws_ = std::move(draws);
    std::vector<whackType> items = waves_.next(seconds);
    EXPECT_THAT(draws_, IsEmpty());
    return items;
  }

  /// Goes through the bands before the one that begins at that second.
  void skipTo(int seconds) {
    // The waves carry their quotas from one call to the next, so earlier seconds have to be
    // played, not jumped over. No draws are set here, so each one is 0.
    for (int second = 1; second < seconds; ++second) waves_.next(second);
  }

 private:
  std::deque<int> draws_;
  // Declared after the draws that it reads, because members are made in that order.
  WhackWaves waves_{[this](int) {
    if (draws_.empty()) return 0;
    const int draw = draws_.front();
    draws_.pop_front();
    return draw;
  }};
};

/// A game in play, before its first wave.
class WhackTest : public testing::Test {
 protected:
  WhackTest() {
    game.open("game4");
    // The item is reached by its place in the tree: the first hole's first child is the menu, and
    // the menu's first child is the item. The cast below relies on that layout.
    const Node& menu = *game.find("dong2.png")->children().front();
    item = static_cast<MiniGameWhackItem*>(menu.children().front().get());
    passOpening(game);
    played = game.find<MiniGameWhackBooLayer>();
    game.takeSounds();
  }

  void raise(whackType type) {
    // Sent out as at the start of the game, then given time to come up, as a tap before that has
    // no effect.
    item->goOut(type, 0);
    game.wait(0.3);
  }
  void tap() { game.tap(middleOf(*item)); }

  TestGame game;
  MiniGameWhackItem* item = nullptr;
  MiniGameWhackBooLayer* played = nullptr;
};

/// What the in-game bar shows on its strips: the clock, the score and the pause button. The bar draws its
/// numbers anew each frame.
std::vector<Node*> barReadings(const drive::Game& game) {
  std::vector<Node*> readings;
  for (Node* node : game.nodes()) {
    const std::string picture = node->pictureName();
    // Nodes without a picture and these three pictures are not readings, so points may pass over
    // them.
    if (picture.empty() || picture.ends_with("ui_ad.png") || picture.ends_with("ui_add.png") ||
        picture.ends_with("gamebar1.png")) {
      continue;
    }
    // Looks up through the parents, as a reading may lie several levels below the bar. It starts
    // at the parent, so the bar is not counted itself.
    for (const Node* above = node->parent(); above; above = above->parent()) {
      if (dynamic_cast<const MiniGameCommomBgLayer*>(above)) {
        readings.push_back(node);
        break;
      }
    }
  }
  return readings;
}

}  // namespace

TEST(Whack, QuickTapsEarnMostOfTheReward) {
  EXPECT_GE(expectVisitPays(MiniGameId::Whack, whackPlayer()).coins, 7);
}

TEST_F(WhackWavesTest, FirstBandSpendsItsQuotaOfDoubleCoins) {
  EXPECT_THAT(wave(0, {0, 0}), ElementsAre(Coin, DoubleCoin, DoubleCoin, ShieldedCoin));
  EXPECT_THAT(wave(1, {0, 650, 50, 29}), ElementsAre(DoubleCoin, DoubleCoin));  // of a quota of three
  EXPECT_THAT(wave(2, {650, 50}), ElementsAre(Coin, Coin));
  // This is the third double coin after the two of second 1, and it uses up the quota. The same
  // draw of 649 then gives a plain coin at second 4.
  EXPECT_THAT(wave(3, {649, 49}), ElementsAre(DoubleCoin));
  EXPECT_THAT(wave(4, {649}), ElementsAre(Coin));
}

TEST_F(WhackWavesTest, SharesOfExactlyThreeGiveABreather) {
  skipTo(6);
  // The first two draws set the quotas and 350 picks the wave. It stays empty and asks for nothing
  // more, while 351 in the next wave brings two items.
  EXPECT_THAT(wave(6, {2, 2, 350}), IsEmpty());  // quotas of five and three
  EXPECT_THAT(wave(7, {351, 50}), ElementsAre(Coin, ShieldedCoin));
}

TEST_F(WhackWavesTest, ThirdBandHasOneClock) {
  skipTo(16);
  EXPECT_THAT(wave(16, {0, 0, 52, 49}), ElementsAre(Coin, Coin, Coin, Clock));
  EXPECT_THAT(wave(17, {631, 32}), ElementsAre(DoubleCoin));
}

TEST_F(WhackWavesTest, BombsStopWhenTheirQuotaIsSpent) {
  skipTo(26);
  EXPECT_THAT(wave(26, {0, 632, 49}), ElementsAre(Bomb));  // of a quota of one
  // The same draws gave a bomb a second earlier. With the quota of one spent, a shielded coin
  // takes its place.
  EXPECT_THAT(wave(27, {632, 49}), ElementsAre(ShieldedCoin));
}

TEST_F(WhackWavesTest, FifthBandsSingleItemIsTheBombBeforeTheClock) {
  skipTo(36);
  EXPECT_THAT(wave(36, {0, 3, 974, 49}), ElementsAre(Bomb));  // of two, with three shielded coins
  // The second and last bomb of the quota, this time beside the clock. The next wave has none.
  EXPECT_THAT(wave(37, {820, 49}), ElementsAre(Clock, Bomb));
  EXPECT_THAT(wave(38, {435, 49}), ElementsAre(Coin, ShieldedCoin, ShieldedCoin, ShieldedCoin));
}

TEST_F(WhackWavesTest, LastBandsEmptyWaveStillSpendsABombAndItsQuotaOutlivesIt) {
  skipTo(46);
  // The three bombs are used up by this empty wave and by seconds 55 and 56, so the same draws
  // give a double coin at 57. From 55 on a wave takes two draws only, as no new quota is drawn.
  EXPECT_THAT(wave(46, {0, 931, 69}), IsEmpty());  // of a quota of three
  EXPECT_THAT(wave(55, {931, 49}), ElementsAre(Bomb));
  EXPECT_THAT(wave(56, {931, 49}), ElementsAre(Bomb));
  EXPECT_THAT(wave(57, {931, 49}), ElementsAre(DoubleCoin));
}

TEST_F(WhackTest, AShieldedCoinTakesTwoTapsOnceItIsUpAndScoresOnce) {
  item->goOut(ShieldedCoin, 0);
  // Too early: the coin is not up yet, and this tap neither breaks the shield nor makes a sound.
  tap();
  game.wait(0.3);
  tap();
  EXPECT_TRUE(game.shows("coins1.png"));
  EXPECT_EQ(played->score(), 0);
  tap();
  // The coin has already been hit, so this tap adds nothing. Four taps make two sounds and 100
  // points.
  tap();
  EXPECT_EQ(played->score(), 100);
  EXPECT_THAT(game.takeSounds(), ElementsAre("WhackBoo_baohu.mp3", "WhackBoo_normal.mp3"));
}

TEST_F(WhackTest, ItemsStayUpLessLongLateInTheGameOrAsClocksAndBombs) {
  played->unscheduleAll();  // no waves
  // Type, seconds played and frames up. A coin's stay drops from 120 to 90 frames between second
  // 20 and 21, while clocks and bombs have 90 from the start.
  const std::tuple<whackType, int, int> kCases[]{
      {Coin, 20, 120}, {Coin, 21, 90}, {Clock, 0, 90}, {Bomb, 0, 90}};
  const Vec2 home = item->position();
  for (const auto& [type, secondsPlayed, framesUp] : kCases) {
    item->goOut(type, secondsPlayed);
    int frames = 0;
    // Steps until the item is down again but counts only the frames in which it is fully up,
    // leaving out the way up and down.
    for (; !item->isDown(); game.step()) frames += item->isUp();
    EXPECT_EQ(frames, framesUp);
    // Checked after each round, so that no small shift can add up over many outings.
    EXPECT_EQ(item->position(), home);
  }
}

TEST_F(WhackTest, ABoardThatIsLaidOutAgainStartsEmptyAndPlaysOn) {
  raise(Coin);
  played->restMenu();
  EXPECT_EQ(game.findAll("dong2.png").size(), 9);
  EXPECT_FALSE(game.find<MiniGameWhackItem>());
  // A coin was up before the new layout and none shows right after it. The waves must still be
  // running to bring the next one out in time.
  EXPECT_TRUE(game.waitUntil([&] { return game.find<MiniGameWhackItem>(); }, 1.2));
}

TEST_F(WhackTest, AClockGivesFiveSeconds) {
  raise(Clock);
  tap();
  EXPECT_TRUE(game.showsText("+5s"));
  // Without the five seconds the clock would read 44 here.
  EXPECT_EQ(played->secondsLeft(), 49);
}

TEST_F(WhackTest, ALateBombEndsTheGameAndAScoreBelowZeroPaysNothing) {
  // Adds the difference, here negative, so that exactly 200 frames are left. That is less time
  // than a bomb takes away.
  played->addFrames(200 - played->framesLeft());
  raise(Bomb);
  tap();
  EXPECT_TRUE(game.shows("boom.png") && game.showsText("-5s"));
  EXPECT_EQ(played->score(), -5);
  EXPECT_EQ(played->state(), MiniGame::State::Over);

  const MiniGameOutcome outcome = openResult(game);
  // The -5 of the game becomes 0 on the panel, and neither a best score nor coins come of it.
  EXPECT_EQ(std::tuple(outcome.score, outcome.best, outcome.coins), std::tuple(0, 0, 0));
}

TEST(WhackBoard, PointsFromTheTopRowFloatClearOfTheBarsReadingsInEveryShape) {
  // Two rows are needed to show four kinds in three columns, and the clock is tried at both ends.
  const std::array<whackType, 3> rows[] = {{Coin, DoubleCoin, Clock}, {Clock, Coin, Bomb}};
  for (const drive::Shape shape : drive::kShapes) {
    for (const auto& row : rows) {
      TestGame game({.size = shape});
      game.open("game4");
      passOpening(game);
      std::vector<MiniGameWhackItem*> items;
      for (int column = 0; column < 3; ++column) {
        // The first three holes found are taken as the top row, the one nearest to the bar.
        const Node& menu = *game.findAll("dong2.png").at(column)->children().front();
        items.push_back(static_cast<MiniGameWhackItem*>(menu.children().front().get()));
        items.back()->goOut(row[column], 0);
      }
      game.wait(0.35);
      for (MiniGameWhackItem* item : items) game.tap(middleOf(*item));
      // Looks at every third frame from 0 to 51. The step comes at the end of each round, so the
      // first look is right after the taps.
      for (int frame = 0; frame < 54; frame += 3, game.step(3)) {
        // Both lists are gathered afresh for each look, since points come and go and the bar
        // replaces its numbers every frame.
        std::vector<Node*> points;
        for (MiniGameWhackItem* item : items) {
          for (const Ref<Node>& shown : item->children()) points.push_back(shown.get());
        }
        ASSERT_EQ(inkOverlap(points, barReadings(game)), 0) << "at " << shape.height << ", frame " << frame;
      }
    }
  }
}

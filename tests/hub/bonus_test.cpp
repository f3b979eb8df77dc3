/*
 * Checks the bonus from the prize rule up to the chests on screen. The first test asks the rule
 * directly; the others play a game, move its clock instead of waiting and read the coins and the
 * number of bonuses taken back from progress. Two tests start with one bonus already taken,
 * because the second prize is 50 whatever is drawn and so gives an exact sum to expect.
 */
#include "engine/core/clock.h"
#include "engine/services/files.h"
#include "hub/rules.h"
#include "kit/app/progress.h"
#include "tests/hub/hall_player.h"
#include "tests/support/store_flushes.h"
#include "tests/support/test_game.h"

using namespace hall_player;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

namespace {

// A negative number sets the clock back. The short wait afterwards lets the game run with the new
// time before anything is checked.
void letPass(TestGame& game, std::int64_t seconds) {
  game.moveClock(static_cast<double>(seconds));
  game.wait(0.2);
}

}  // namespace

TEST(Bonus, PrizesFollowTheOdds) {
  // The rows stand on both sides of the thresholds: 50 against 51 and, from the third bonus on, 80
  // against 81.
  const struct {
    int taken, percentile, prize;
  } cases[] = {{0, 50, 10}, {0, 51, 30}, {0, 100, 30}, {1, 1, 50},
               {2, 50, 10}, {2, 51, 30}, {9, 80, 30},  {9, 81, 50}};
  for (const auto& [taken, percentile, prize] : cases) {
    EXPECT_EQ(rules::bonusPrize(taken, percentile), prize) << taken << " taken, drawing " << percentile;
    EXPECT_LE(prize, progress::kLargestPrize) << "a promise of it would not be paid in full";
  }
}

TEST(Bonus, TenArePaidOnTimeAndNoEleventh) {
  TestGame game;
  std::int64_t waitStart = engine::now();
  enterFromTitle(game);
  for (int taken = 0; taken < 10; ++taken) {
    SCOPED_TRACE(taken);
    // The first wait is an hour from the start of the game, the later ones a day from the moment
    // the last bonus was taken.
    const std::int64_t due = waitStart + (taken == 0 ? 3600 : 86400);
    EXPECT_TRUE(game.waitUntil([&] { return game.showsText(taken == 0 ? "00:59:55" : "23:59:53"); }, 4));
    // Stops two seconds short, where a tap must not open the chests yet.
    letPass(game, due - 2 - engine::now());
    game.tap("b3.png");
    EXPECT_FALSE(game.shows("sbox.png"));

    letPass(game, due - engine::now());
    const int before = progress::coins();
    game.takeShellCalls();
    takeBonus(game, taken % 3);
    waitStart = static_cast<std::int64_t>(progress::bonusWaitStart());
    // The next wait counts from the taking, which may come up to two seconds after the bonus was
    // due.
    EXPECT_THAT(waitStart - due, AnyOf(0, 1, 2));
    // The index is capped at 2, so the third to the tenth bonus share the last set.
    const std::vector<int> prizes[] = {{10, 30}, {50}, {10, 30, 50}};
    EXPECT_THAT(prizes[std::min(taken, 2)], Contains(progress::coins() - before));
    EXPECT_TRUE(game.showsText(std::to_string(progress::coins())));
    if (taken < 9) {
      EXPECT_THAT(game.takeShellCalls(),
                  Contains(AllOf(StartsWith("setLocalNotification(1"), HasSubstr("86400"))));
    } else {
      // After the tenth there is nothing left to announce, so the calls are three cancellations
      // and no new notification.
      EXPECT_THAT(game.takeShellCalls(), AllOf(SizeIs(3), Each(StartsWith("cancelLocalNotification"))));
    }
  }

  const int balance = progress::coins();
  letPass(game, 86400);
  EXPECT_FALSE(game.shows(kBonusReady) || game.shows("b3.png"));
  game.restart();
  enterFromTitle(game);
  EXPECT_FALSE(game.shows(kBonusReady) || game.shows("b3.png"));
  EXPECT_EQ(progress::coins(), balance);
}

TEST(Bonus, OnlyOneChestOpensAndTheOthersShowWhatWasMissed) {
  TestGame game({.store = {{"MORVELT_CURRENT_BONUS_TIMES", "1"}}});
  enterFromTitle(game);
  letPass(game, -60);
  game.tap(kBonusReady);  // a clock set back makes it ready
  game.wait(0.6);
  const std::vector<engine::Node*> chests = game.findAll("box1.png");
  // The chests were collected before the first tap, so all three are tapped although the first tap
  // may change their pictures.
  for (const engine::Node* chest : chests) game.tap(chest->worldBox().center());
  EXPECT_EQ(progress::bonusesTaken(), 2);
  // The bonus counts as taken at once, while the coins follow later, when the chest has opened.
  EXPECT_EQ(progress::coins(), 0);

  game.wait(2);
  EXPECT_EQ(progress::coins(), 50);
  for (const char* chest : {"box2.png", "box3.png", "box4.png"}) EXPECT_THAT(game.findAll(chest), SizeIs(1));
}

TEST(Bonus, IsPaidOnceWhenTheGameIsClosedBeforeTheLidIsOpen) {
  TestGame game({.store = {{"MORVELT_CURRENT_BONUS_TIMES", "1"}}});
  enterFromTitle(game);
  letPass(game, 86400);
  game.tap(kBonusReady);
  game.wait(0.6);
  StoreFlushes flushes(engine::files().writableFolder());
  game.tap("box1.png");
  EXPECT_EQ(flushes.take(), 1) << "a kill in between would pay the prize and offer the bonus again";

  game.restart();
  EXPECT_EQ(progress::coins(), 50);
  EXPECT_EQ(progress::bonusesTaken(), 2);
  // A second start must not pay the same prize again.
  game.restart();
  EXPECT_EQ(progress::coins(), 50);
}

/*
 * Shows the mini-games' pop-ups over a running scene and follows what their buttons do to the
 * coins, the unlocked keys and the page on show. The fixture is itself the delegate that the
 * purchase panel reports to, and it starts with 350 coins. State outlives a single panel here: a
 * prop given to the win panel is still held when a box is picked later, and the level panel goes
 * by a global game id.
 */
#include "minigames/popups/pop_ups.h"

#include <set>

#include "engine/engine.h"
#include "kit/app/progress.h"
#include "minigames/frame/games.h"
#include "minigames/frame/main_page.h"
#include "minigames/popups/box_scene.h"
#include "tests/support/test_game.h"

using namespace engine;
using namespace testing;

namespace {

struct PopUps : Test, MiniGamePurchaseFinishedDelegate {
  void purchaseFinished(Node*) override { ++purchases; }

  void show(Scene* popUp) {
    // The panel becomes a child of the running scene, drawn above it, so the page below stays in
    // place.
    director().runningScene()->add(popUp, {.z = 10});
    game.wait(0.5);
  }
  /// Over the hub page, up to the done button.
  void pickFirstOf(int boxes) {
    // The scene is pushed, so the page under it is kept and can be returned to.
    director().pushScene(MiniGameBoxScene::scene(boxes));
    game.wait(0.5);
    game.tap(game.findAll("xz1.png").front()->worldBox().center());
    game.wait(2.8);
    // This tap comes too early and must not leave the scene. Callers tap the same button again
    // once this returns.
    game.tap("done1.png");
    game.wait(0.3);
    ASSERT_TRUE(game.find<MiniGameBoxScene>()) << "too early to leave";
  }

  TestGame game{{.store = {{"My_Coins", "350"}}}};
  int purchases = 0;
};

}  // namespace

TEST_F(PopUps, APropIsHeldThroughTheHubPageAndKeptWhenItsBoxIsPicked) {
  MiniGamePropInfo* prop = MiniGamePropInfo::create();
  prop->setPicName("jinbi1.png");
  // The picture is what the win must show, and the key is what progress must hold as unlocked.
  prop->setKeyName("prize");
  show(MiniGameCommomPopLayer::scene(prop));
  game.tap("win1.png");
  game.settle();

  // A single box leaves no way to lose.
  pickFirstOf(1);
  EXPECT_TRUE(game.shows("congrat.png") && game.shows("jinbi1.png"));
  EXPECT_TRUE(progress::isUnlocked("prize"));
  // Calls made up to here are dropped, so the list below holds only those of leaving.
  game.takeShellCalls();
  game.tap("done1.png");
  game.settle();
  EXPECT_TRUE(game.shows("ui_start_1.png"));
  EXPECT_FALSE(game.shows("win1.png"));
  EXPECT_THAT(game.takeShellCalls(), ElementsAre(HasSubstr("MiniGames"), HasSubstr("UnlockKeySuccessful!")));
}

TEST_F(PopUps, WithNoPropAWinStillLeavesTheHubPageAndAnEmptyBoxGoesBackToIt) {
  std::set<bool> outcomes;
  // Win or loss is drawn anew each round. Both must turn up within the eight rounds, or one of the
  // two ways out has not been tried.
  for (int round = 0; round < 8; ++round) {
    game.open("minigames");
    pickFirstOf(2);
    const bool lost = game.shows("sorry.png");
    game.tap("done1.png");
    game.settle();
    EXPECT_EQ(game.find<MiniGameMainPage>() != nullptr, lost);
    outcomes.insert(lost);
  }
  EXPECT_THAT(outcomes, SizeIs(2));
}

TEST_F(PopUps, TheLevelIsTheChosenGamesOrTheFirst) {
  for (const auto& [id, level] : {std::pair{MiniGameId::None, "1"}, {MiniGameId::BreakOut, "10"}}) {
    // The id is set before the panel is made, since the panel gets no game of its own to show.
    globle_GameId = id;
    show(MiniGameLevel::scene());
    EXPECT_TRUE(game.showsText(level));
    game.tap("mok1.png");
    EXPECT_FALSE(game.find<MiniGameLevel>());
  }
}

TEST_F(PopUps, UnlockingTakesThePriceOnlyFromABalanceThatCoversIt) {
  show(MiniGamePurchasePopLayer::scene(300, this));
  // The coins are added while the panel is already open. 350 + 5 - 300 leaves 55, where a balance
  // remembered from its opening would leave 50.
  progress::addCoins(5);
  game.tap("unlock1.png");
  EXPECT_EQ(progress::coins(), 55);

  show(MiniGamePurchasePopLayer::scene(300, this));
  game.tap("unlock3.png");
  // 55 coins do not cover 300, so the count stays at the one purchase made before.
  EXPECT_EQ(purchases, 1);
  game.tap("play1.png");
  game.settle();
  EXPECT_TRUE(game.find<MiniGameMainPage>());
  EXPECT_EQ(progress::coins(), 55);
}

TEST_F(PopUps, OfTwoFingersOnTheUnlockPanelOnlyTheFirstActs) {
  show(MiniGamePurchasePopLayer::scene(300, this));
  const Vec2 unlock = game.find("unlock1.png")->worldBox().center();
  const Vec2 play = game.find("play1.png")->worldBox().center();
  game.down(unlock);
  // The second finger presses and lifts on play while the first still rests on unlock. It must not
  // open the hub page, and the first finger's lift must still buy.
  game.down(play, 1);
  game.up(play, 1);
  game.up(unlock);
  game.settle();
  EXPECT_EQ(purchases, 1);
  EXPECT_FALSE(game.find<MiniGameMainPage>());
}

/*
 * Pauses each mini-game and then resumes, restarts or quits it. The fixture enters from the hub
 * page, so that quitting has a page to go back to, and keeps weak references to that page and the
 * game, which tell afterwards whether either was destroyed. Buttons are tapped three times at
 * once, to show that one change of screen is made and no more. A separate test holds one finger on
 * quit while another resumes.
 */
#include "kit/app/progress.h"
#include "minigames/frame/main_page.h"
#include "minigames/frame/mini_game.h"
#include "tests/minigames/mini_game_visit.h"
#include "tests/support/test_game.h"

using namespace engine;

namespace {

/// Where everything under the node is, and what it shows.
std::string snapshot(const Node& node) {
  std::string text = testing::PrintToString(node.position()) + node.pictureName() + node.shownText();
  // Children follow in their order, so a node that is added, dropped or changed anywhere below
  // alters the text.
  for (const Node* child : node.children()) text += snapshot(*child);
  return text;
}

/// Each game, a moment into its play and paused.
class MiniGamePauseTest : public testing::TestWithParam<int> {
 protected:
  MiniGamePauseTest() {
    game.open("minigames");
    hub = game.find<MiniGameMainPage>();
    startMiniGame(game, id);
    played = game.find<MiniGame>();
    // A score that is easy to trace: it must be gone after a restart and must not be saved after
    // quitting.
    played->setScore(9000);
    game.step(20);
    game.tap("pause1.png");
  }

  /// Three taps before the game has had a step to answer the first.
  void hammer(const char* button) {
    // The place is read once, before the first tap can take the button away.
    const Vec2 place = game.placeOf(button);
    for (int tap = 0; tap < 3; ++tap) {
      game.down(place);
      game.up(place);
    }
    game.step(2);
  }

  const MiniGameId id = static_cast<MiniGameId>(GetParam());
  TestGame game;
  Weak<MiniGameMainPage> hub;
  Weak<MiniGame> played;
};

}  // namespace

TEST_P(MiniGamePauseTest, FreezesTheGameUntilItIsResumed) {
  const std::string before = snapshot(*played->parent());
  const int framesLeft = played->framesLeft();
  game.wait(5);
  EXPECT_EQ(snapshot(*played->parent()), before);

  hammer("x1.png");
  ASSERT_TRUE(game.waitUntil([&] { return played->isOnStage(); }, 0.6));
  // The wait stops at the first step that finds the game back on stage, so just one frame of its
  // time is spent. A game without a time limit reads 0.
  EXPECT_EQ(played->framesLeft(), miniGameInfo(id).seconds > 0 ? framesLeft - 1 : 0);
  game.step(5);
  EXPECT_TRUE(played->isOnStage() && played->isPlaying());
}

TEST_P(MiniGamePauseTest, RestartsFromTheBeginningAndQuitsUnpaid) {
  // The name is taken now because the restart destroys this game.
  const std::string kind = drive::classNameOf(*played);
  hammer("re1.png");
  EXPECT_FALSE(played);
  ASSERT_EQ(drive::classNameOf(*game.find<MiniGame>()), kind);
  EXPECT_LT(game.find<MiniGame>()->score(), 9000);

  passOpening(game);
  game.find<MiniGame>()->setScore(9000);
  game.tap("pause1.png");
  hammer("quit1.png");
  // This is the very page that the fixture found, so surplus taps on quit have not closed it as
  // well.
  EXPECT_TRUE(hub && hub->isOnStage());
  EXPECT_EQ(progress::coins(), 0);
  EXPECT_EQ(progress::bestScore(miniGameInfo(id).bestScoreKey), 0);
}

TEST(MiniGamePauseScreen, QuitLiftedJustAsTheGameResumesNeverClosesTheHub) {
  // The lift is tried at six successive steps around the moment of resuming. Finger 1 has rested
  // on quit since before the other finger tapped x1.png.
  for (int steps = 26; steps <= 31; ++steps) {
    TestGame game;
    game.open("game8");
    game.tap("pause1.png");
    const Vec2 quit = game.placeOf("quit1.png");
    game.down(quit, 1);
    game.tap("x1.png");
    game.step(steps);
    game.up(quit, 1);
    game.step(2);
    EXPECT_TRUE(game.find<MiniGame>() || game.find<MiniGameMainPage>()) << steps << " steps";
  }
}

// The end of the range is not included, hence the one added to reach the last game.
INSTANTIATE_TEST_SUITE_P(EveryGame, MiniGamePauseTest, testing::Range(1, kMiniGameCount + 1),
                         testing::PrintToStringParamName());

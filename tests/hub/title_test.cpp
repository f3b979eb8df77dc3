/*
 * Taps through the title screen of a running game and checks what reaches the player: the current
 * music, the sounds and the calls to the shell.
 */
#include "engine/services/audio.h"
#include "tests/support/test_game.h"

using testing::ElementsAre;

TEST(Title, MusicSwitchStopsAndStartsTheTuneAndIsRemembered) {
  TestGame game;
  EXPECT_EQ(engine::audio().currentMusic(), "game.mp3");

  game.tap("ui_music_1.png");
  EXPECT_EQ(engine::audio().currentMusic(), "");
  game.open("title");
  game.app().pause();
  game.app().resume();
  EXPECT_EQ(engine::audio().currentMusic(), "");

  game.tap("ui_music_3.png");
  EXPECT_EQ(engine::audio().currentMusic(), "game.mp3");
  EXPECT_TRUE(game.shows("ui_music_1.png"));
}

TEST(Title, MoreAppsPromotionAndBackKeyGoToTheShell) {
  TestGame game;
  game.wait(2);
  // What start-up and the wait produced is taken away here, so the lists below hold just what the
  // taps and the back key cause.
  game.takeShellCalls();
  game.takeSounds();

  game.tap("ui_btnn_1.png");
  game.tap("ui_start.png");
  game.back();
  EXPECT_THAT(game.takeShellCalls(), ElementsAre("showMoreApp()", "openVomboUrl()", "showExitConfirmDlg()"));
  EXPECT_THAT(game.takeSounds(), ElementsAre("sub_button.wav"));
}

/*
 * Follows the baby through the display scene: sharing her picture, painting on her and leaving.
 * Most tests begin with showOff, which passes through the dress-up scene. Sharing is judged by the
 * calls the shell received and by the picture file it was given, painting by the colour of single
 * pixels. Points are given on the baby's own sheet or in her space where she is looked at in two
 * scenes, because she does not stand in the same place in both.
 */
#include <filesystem>

#include "doodle/canvas/pen_canvas.h"
#include "engine/engine.h"
#include "engine/services/files.h"
#include "hub/baby/baby.h"
#include "hub/display/display_scene.h"
#include "hub/title/start_scene.h"
#include "kit/app/shared_service.h"
#include "tests/hub/dress_up_player.h"
#include "tests/support/ink.h"
#include "tests/support/test_game.h"

using namespace engine;
using namespace dress_up_player;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Leaves the game on the display scene, with the confetti settled.
KWO_DisplayScene& showOff(TestGame& game) {
  game.open("dress-up");
  game.tap("ui_next_1.png");
  game.wait(5);
  game.takeShellCalls();
  // The reference holds just as long as this scene does; a trip to another scene may end it.
  return *game.find<KWO_DisplayScene>();
}

/// Taps the share button, and tells whether the share sheet opened.
bool shares(TestGame& game) {
  // Drops earlier calls, so that a former share is not taken for this one.
  game.takeShellCalls();
  game.tap("ui_share_1.png");
  // Value answers with a bool and records no failure, so that a test may also expect false.
  return testing::Value(game.takeShellCalls(), Contains(StartsWith("showNativeShareUI")));
}

// Where dabs overlap the baby, blending may leave the paint a shade off.
MATCHER(IsTheFirstPen, "") {
  // Red may be 194 to 198, while green and blue share a margin of 4: 198, 2, 2 passes and 196, 3,
  // 2 does not.
  return std::abs(arg.r - kFirstPen.r) <= 2 && arg.g + arg.b <= 4 && arg.a == 255;
}

// The graphics context goes while the game is in the background, so whatever lived just there has
// to be brought back on return.
void leaveAndReturn(TestGame& game) {
  game.app().pause();
  game.loseContext();
  game.app().resume();
}

TEST(Display, DoneStandsClearOfTheBabyInEveryShape) {
  for (const drive::Shape shape : drive::kShapes) {
    TestGame game({.size = shape});
    showOff(game);
    EXPECT_EQ(inkOverlap(*game.find("ui_done_1.png"), *game.find<Baby>()), 0) << "at " << shape.height;
  }
}

TEST(Display, SharesOnceUntilTheGameIsBackInTheForeground) {
  TestGame game;
  showOff(game);
  game.tap("ui_share_1.png");
  EXPECT_THAT(game.takeShellCalls(),
              Contains("showNativeShareUI(\"\", \"" + game.shell().albumPath + "screen.png\")"));
  // The button stays spent until the game has been paused and resumed.
  EXPECT_FALSE(shares(game));

  game.app().pause();
  game.app().resume();
  EXPECT_TRUE(shares(game));
}

TEST(Display, AScreenshotThatCannotBeSavedIsNotSharedAndCanBeTriedAgain) {
  TestGame game;
  showOff(game);
  const std::string album = game.shell().albumPath;

  // Both paths are tried without a pause between them. A failed attempt that used up the button
  // would keep the second from reaching the log.
  for (const std::string& broken : {album + "gone/", std::string()}) {
    game.shell().albumPath = broken;
    EXPECT_FALSE(shares(game));
    EXPECT_THAT(game.takeLog(), ElementsAre(HasSubstr("screenshot")));
  }
  game.shell().albumPath = album;
  EXPECT_TRUE(shares(game));
}

// The window is 568.89 points high, so a careless copy would shift the painting by part of a pixel.
TEST(Display, AStrokeStaysSharpAndInPlaceOverFiveTripsAndALostContext) {
  TestGame game({.size = {720, 1280}});
  showOff(game);
  const Vec2 from{270, 430};
  const Vec2 to{370, 490};
  const Vec2 halfway = (from + to) * 0.5f;

  startPainting(game);
  game.drag(onBaby(game, from), onBaby(game, to));
  leaveAndReturn(game);
  finishPainting(game);
  // The stroke must cover its middle, at 320, 460 on the sheet, and leave the points 20 pixels
  // above and below it free. That catches a painting that is shifted or smeared.
  EXPECT_EQ(game.pixelAt(onBaby(game, halfway)), kFirstPen);
  EXPECT_NE(game.pixelAt(onBaby(game, halfway + Vec2{0, 20})), kFirstPen);
  EXPECT_NE(game.pixelAt(onBaby(game, halfway - Vec2{0, 20})), kFirstPen);
  ASSERT_TRUE(shares(game));
  // Kept as the measure: after five more trips and another lost context the shared picture must
  // equal it pixel for pixel.
  const Image first = sharedPicture(game);

  for (int trip = 0; trip < 5; ++trip) {
    startPainting(game);
    EXPECT_EQ(game.pixelAt(onBaby(game, halfway)), kFirstPen);
    finishPainting(game);
  }
  leaveAndReturn(game);
  ASSERT_TRUE(shares(game));
  EXPECT_TRUE(sharedPicture(game) == first);
}

// In a tall window the canvas reaches well below the baby's feet, and the display scene shows her at the
// bottom of the window. The line runs up the whole canvas, beside the buttons of either scene.
TEST(Display, EveryStrokeComesBackWhereItWasPaintedOnTheBabyAndIntoTheSharedPicture) {
  for (const drive::Shape shape : drive::kShapes) {
    TestGame game({.size = shape});
    showOff(game);
    startPainting(game);
    const float top = game.find<QuilloDraw::DrawPenCanvas>()->height();
    game.drag({90, 1}, {90, top - 1}, 60);
    std::vector<Vec2> line;  // in the baby's space
    // Converted while the painting scene still shows her, as the same window point lies elsewhere
    // on her in the display scene. The samples keep two points away from the ends of the line.
    for (float y = 3; y < top - 3; y += 6) line.push_back(game.find<Baby>()->fromWorld({90, y}));

    finishPainting(game);
    ASSERT_TRUE(shares(game));
    const Image shared = sharedPicture(game);
    const Image window = game.shot();
    for (const Vec2 point : line) {
      // The way back goes through the baby of the display scene, which gives the place where this
      // bit of paint has to be now.
      const Vec2 seen = game.find<Baby>()->toWorld(point);
      EXPECT_THAT(pixelOf(window, seen), IsTheFirstPen()) << shape.height << " at " << seen.y;
      EXPECT_THAT(pixelOf(shared, seen), IsTheFirstPen()) << shape.height << " at " << seen.y;
    }
  }
}

TEST(Display, PaintingNothingLeavesThePictureAsItWas) {
  TestGame game;
  showOff(game);
  // One point on the baby and one on the wall, since the trip could change either.
  const Pixel cheek = game.pixelAt(onBaby(game, {233, 303}));
  const Pixel wall = game.pixelAt({4, 400});

  startPainting(game);
  game.back();
  game.step();
  EXPECT_EQ(game.pixelAt(onBaby(game, {233, 303})), cheek);
  EXPECT_EQ(game.pixelAt({4, 400}), wall);
}

TEST(Display, StarsFromTheWardrobeDoNotFreezeIntoThePicture) {
  TestGame game;
  game.open("dress-up");
  dressIn(game, "mz", 1);
  // Without stars at this moment the check at the end would prove nothing.
  ASSERT_TRUE(game.find<ParticleSystem>());
  // Goes on at once, without the wait of showOff, so that the painting starts while stars may
  // still fly.
  game.tap("ui_next_1.png");
  startPainting(game);
  game.wait(3);
  EXPECT_FALSE(game.find<ParticleSystem>());
}

TEST(Display, TheWaysOutThatNoButtonTakes) {
  TestGame game;
  KWO_DisplayScene& display = showOff(game);

  // Called directly, as no button leads here. This screenshot goes to the writable folder, not to
  // the album.
  display.screenshotsClickCallBack();
  EXPECT_THAT(game.takeShellCalls(), ElementsAre(HasSubstr(files().writableFolder() + "0.png")));
  EXPECT_TRUE(std::filesystem::exists(files().writableFolder() + "0.png"));

  display.showStarAnimation();
  // A weak reference does not keep the star alive, so it turns empty once the node is gone. The
  // five that remain are others with the same picture.
  const Weak<Node> star = game.find("ui_gy.png");
  game.wait(3);
  EXPECT_FALSE(star);
  EXPECT_EQ(game.findAll("ui_gy.png").size(), 5u);

  // Ends the display scene, so the reference to it must not be used from here on.
  KWO_DisplayScene::replayClickCallBack();
  game.settle();
  EXPECT_TRUE(game.find<LX_StartScene>());
  EXPECT_EQ(GameSharedService::getGameInstance()->babyLook, 0);
}

}  // namespace

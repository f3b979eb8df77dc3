/*
 * Walks through one dressing-up visit for each window shape, and checks colours along the way:
 * first the cloth in the window, then the shared picture against the window and the painted
 * stroke. Places and colours sampled early are compared again late, so the order of the steps
 * matters.
 */
#include "engine/engine.h"
#include "hub/hall/hall_scene.h"
#include "tests/hub/dress_up_player.h"
#include "tests/hub/hall_player.h"
#include "tests/support/test_game.h"

using namespace engine;
using namespace dress_up_player;

namespace {

class DressUpVisit : public testing::TestWithParam<drive::Shape> {};

TEST_P(DressUpVisit, FromTheHallThroughWardrobePaintingAndSharingAndHomeAgain) {
  TestGame game({.size = GetParam()});
  hall_player::enterFromTitle(game);
  game.tap("ui_gys_1.png");
  game.settle();
  for (const char* code : {"yf", "kz", "mz", "wz", "wj"}) dressIn(game, code, 2);
  game.wait(3);
  const Vec2 dress = onBaby(game, {296, 441});
  const Pixel cloth = game.pixelAt(dress);
  EXPECT_EQ(cloth, (Pixel{255, 123, 123, 255}));

  // Empties the list of shell calls, so that a loadChartBoost() found below can only come from the
  // tap on the next button.
  game.takeShellCalls();
  game.tap("ui_next_1.png");
  EXPECT_THAT(game.takeShellCalls(), testing::Contains("loadChartBoost()"));
  game.wait(5);
  startPainting(game);
  game.drag(onBaby(game, {250, 560}), onBaby(game, {390, 560}));
  finishPainting(game);
  game.tap("ui_share_1.png");

  const Image shared = sharedPicture(game);
  const Image window = game.shot();
  ASSERT_EQ(shared.height, window.height);
  const Vec2 wall{4, 300};
  EXPECT_EQ(pixelOf(shared, wall), pixelOf(window, wall));
  EXPECT_EQ(pixelOf(shared, dress), cloth);
  EXPECT_EQ(pixelOf(shared, onBaby(game, {320, 560})), kFirstPen);
  // The window still shows these buttons and the shared picture must not, so the two have to
  // differ where each one stands.
  for (const char* button : {"ui_share_1.png", "ui_draw_button1.png", "ui_start.png", "ui_done_1.png"}) {
    EXPECT_NE(pixelOf(shared, game.placeOf(button)), pixelOf(window, game.placeOf(button))) << button;
  }

  // A weak reference does not keep the node alive, so it turns false once the screen's last owner
  // lets go.
  const Weak<Node> bed = game.find("ui_bed_2.png");
  game.tap("ui_done_1.png");
  EXPECT_TRUE(game.find<LX_HallScene>());
  EXPECT_FALSE(bed);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DressUpVisit, testing::ValuesIn(drive::kShapes));

}  // namespace

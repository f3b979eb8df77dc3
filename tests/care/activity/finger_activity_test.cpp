/*
 * Checks two rules of FingerActivity with a one-tool room: the balloons wait until the last task
 * is done, and an element handed in with a finishing tool is taken away until that point. The room
 * republishes the base's completion calls, so a test can finish the task directly instead of
 * dragging the tool.
 */
#include "care/activity/finger_activity.h"

#include "engine/scene/director.h"
#include "tests/support/test_game.h"

using namespace engine;

namespace {

/// No room lets the balloons rise or hands in an element, so this one does.
class OneTaskRoom : public FingerActivity {
 public:
  static Scene* scene() { return sceneOf<OneTaskRoom>(); }

  explicit OneTaskRoom(Scene& scene) : FingerActivity(scene, "OneTaskRoom", "ui_bg_4.jpg") {
    // The next line dereferences tray_, so the tray has to exist first.
    addTray("ui_xzl_2.png");
    tissue_ = addTool(*tray_, {.picture = "ws_tool_zj.png", .icon = "ui_tsbic_8.png"}, {});
    addBookAndGiftButton();
  }

  void finish() { afterMovetooTarget(tissue_); }
  void finish(KWA_Element& treated) { afterMovetooTarget(treated, tissue_); }
  using FingerActivity::checkToolUsedFinish;
  using FingerActivity::isPassTheLevel;

 private:
  Tool* tissue_ = nullptr;
};

int balloonsShown(const drive::Game& game) {
  return static_cast<int>(std::ranges::count_if(
      game.nodes(), [](const Node* node) { return node->pictureName().starts_with("ui_qiqiu_"); }));
}

}  // namespace

TEST(Balloons, RiseWithACheerOnlyWhenAllIsDoneAndThenGo) {
  TestGame game;
  director().runScene(OneTaskRoom::scene());
  OneTaskRoom& room = *game.find<OneTaskRoom>();
  room.isPassTheLevel();
  // The tissue is still unused here, so asking must change nothing.
  EXPECT_EQ(balloonsShown(game), 0);

  room.finish();
  room.isPassTheLevel();
  EXPECT_THAT(game.takeSounds(), testing::Contains("cheer.mp3"));
  game.wait(1.5);
  EXPECT_EQ(balloonsShown(game), 4);
  EXPECT_GT(game.placeOf("ui_qiqiu_2.png").y, 240);
  // The four balloons are up at 1.5 s and gone at 2.2 s.
  game.wait(0.7);
  EXPECT_EQ(balloonsShown(game), 0);
}

TEST(FingerActivity, ATreatedElementGoesWithItsTaskButNotOnceAllIsDone) {
  TestGame game;
  director().runScene(OneTaskRoom::scene());
  OneTaskRoom& room = *game.find<OneTaskRoom>();
  room.finish(*room.add(KWA_Element::create("qx_tool_zdx_1.png")));
  EXPECT_FALSE(game.shows("qx_tool_zdx_1.png"));
  EXPECT_TRUE(room.checkToolUsedFinish());

  // The first call used up the one task, so this element meets a finished room and stays.
  room.finish(*room.add(KWA_Element::create("qx_tool_zdx_2.png")));
  EXPECT_TRUE(game.shows("qx_tool_zdx_2.png"));
}

/*
 * Checks on a running stage that an element fades by time, pauses, removes itself, and isn't
 * created without its picture.
 */
#include "care/activity/element.h"

#include "engine/scene/director.h"
#include "tests/support/test_game.h"

using namespace engine;

TEST(Element, FadesALevelEachHundredthOfASecondCanBePausedAndThenLeaves) {
  drive::Stage stage;
  // The `Ref` keeps the element alive after it leaves its parent, so the last check can still read
  // it.
  const Ref<KWA_Element> foam =
      director().runningScene()->add(KWA_Element::spriteWithFileName("qx_tool_pp_1.png"));
  foam->startFadeout();
  stage.wait(1);
  EXPECT_EQ(foam->opacity(), 155);

  foam->pauseFadeout();
  stage.wait(1);
  EXPECT_EQ(foam->opacity(), 155);

  foam->startFadeout();
  stage.wait(1.5);
  // 155 less 150 levels leaves 5, which take another 0.05 seconds; the wait of 0.1 covers them.
  EXPECT_EQ(foam->opacity(), 5);
  EXPECT_TRUE(foam->parent());
  stage.wait(0.1);
  EXPECT_FALSE(foam->parent());
}

TEST(Element, IsNotMadeWithoutItsPicture) {
  drive::Stage stage;
  EXPECT_EQ(KWA_Element::spriteWithFileName("nothing.png"), nullptr);
}

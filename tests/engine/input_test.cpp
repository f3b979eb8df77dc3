/*
 * Drives fingers, keys and tilts through a test stage and checks which nodes hear of them and in
 * what order. Listeners write what they hear into one shared diary; heard() hands it over and
 * empties it, so each expectation covers only what happened since the last reading. The first
 * tests settle how touches are shared out, cancelled and changed by handlers during a delivery.
 * The later ones try menus, buttons, sliders and scroll views under the same fingers.
 */
#include "engine/input/input.h"

#include "engine/engine.h"
#include "engine/widgets/control_button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Diary = std::vector<std::string>;

// Writes each event that reaches it into the diary as its name and a word, such as "tool down".
// The two hooks let a test change the stage from inside a delivery.
class Listener : public Node {
 public:
  Listener(Diary& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

  bool claims = true;
  std::function<void()> whenTouched = [] {};
  std::function<void()> whenCancelled = [] {};

 private:
  bool touchBegan(const Touch&) override {
    note("down");
    // The hook runs before `claims` is read, so it may still change the answer, or take this very
    // node off the stage before it has claimed the finger.
    whenTouched();
    return claims;
  }
  void touchEnded(const Touch&) override { note("up"); }
  void touchCancelled(const Touch&) override {
    note("cancelled");
    whenCancelled();
  }
  void backKeyPressed() override { note("back"); }
  void accelerated(const Acceleration&) override { note("tilt"); }
  void note(const char* what) { diary_.push_back(name_ + " " + what); }

  Diary& diary_;
  std::string name_;
};

class Touches : public testing::Test {
 protected:
  // A lower priority is asked earlier, and of equals the one added last. The node goes on the
  // running scene first, so it can hear touches at once.
  Listener* listener(const char* name, TouchMode mode, int priority = 0) {
    auto* node = director().runningScene()->add(make<Listener>(diary, name));
    node->listenToTouches(mode, priority);
    return node;
  }
  MenuItem* item(const char* name, Vec2 place) {
    auto* result = MenuItem::create("ui_start_1.png", "ui_start_2.png");
    // The item itself is the owner of its callback, so the callback lives no longer than the item
    // does.
    result->setOnTap({result, [this, name] { diary.emplace_back(name); }});
    result->setPosition(place);
    return result;
  }
  Diary heard() { return std::exchange(diary, {}); }

  static constexpr Vec2 kLeft{60, 100};
  static constexpr Vec2 kRight{260, 100};
  // Declared before the stage and so destroyed after it: listeners that are still on the stage
  // refer to this diary.
  Diary diary;
  drive::Stage stage;
};

// The watcher comes last in spite of its -500, and only while nobody swallows the touch. "newer"
// is asked but refuses, so it hears no "up".
TEST_F(Touches, GoByPriorityThenLatestFirstAndToWatchersUnlessSwallowed) {
  listener("watcher", TouchMode::Watch, -500);
  Listener* tool = listener("tool", TouchMode::Swallow, 1);
  listener("older", TouchMode::Share, -128);
  listener("newer", TouchMode::Share, -128)->claims = false;

  stage.tap(kLeft);
  EXPECT_THAT(heard(), ElementsAre("newer down", "older down", "tool down", "older up", "tool up"));
  tool->claims = false;
  stage.tap(kLeft);
  EXPECT_THAT(heard(),
              ElementsAre("newer down", "older down", "tool down", "watcher down", "older up", "watcher up"));
}

// "first" is asked before the others and rearranges them while the touch is on its way. Neither
// those taken out nor the newcomer hear of it, and "first" itself gets no "up", as it left before
// its claim counted.
TEST_F(Touches, HandlersMayComeAndGoInTheMiddleOfADelivery) {
  Listener* removed = listener("removed", TouchMode::Share, 2);
  Listener* deafened = listener("deafened", TouchMode::Share, 3);
  Listener* first = listener("first", TouchMode::Share, 1);
  first->whenTouched = [&] {
    removed->removeFromParent();
    deafened->ignoreTouches();
    listener("newcomer", TouchMode::Share, 4);
    first->removeFromParent();
  };
  stage.tap(kLeft);
  EXPECT_THAT(heard(), ElementsAre("first down"));
}

TEST_F(Touches, LeavingTheStageCancelsAHeldFingerButSwitchingOffIsSilent) {
  Listener* leaver = listener("leaver", TouchMode::Share);
  Listener* sleeper = listener("sleeper", TouchMode::Share);
  stage.down(kLeft);
  // Drops the two "down" entries, so that only the effects of leaving and of switching off are
  // compared.
  heard();
  leaver->removeFromParent();
  sleeper->ignoreTouches();
  stage.up(kLeft);
  EXPECT_THAT(heard(), ElementsAre("leaver cancelled"));
}

TEST_F(Touches, AHandlerThatMovesItselfWhileItIsBeingRemovedStillGoes) {
  Node* shelf = director().runningScene()->add(Node::create());
  // The reference keeps the node alive after it has left its parent, as the test goes on asking it
  // questions.
  const Ref<Listener> tool = listener("tool", TouchMode::Swallow);
  // The cancel comes in the middle of the removal and puts the node under another parent; the
  // removal must win over that.
  tool->whenCancelled = [&] { shelf->adopt(tool, 0); };
  stage.down(kLeft);
  tool->removeFromParent();
  EXPECT_FALSE(tool->isOnStage() || tool->parent());
  stage.tap(kLeft);
  EXPECT_THAT(heard(), ElementsAre("tool down", "tool cancelled"));
}

// Moving to another parent on the stage is no departure: the claim made by the same call still
// counts, and the "up" arrives.
TEST_F(Touches, AHandlerKeepsTheFingerThatMadeItChangeParents) {
  Node* hand = director().runningScene()->add(Node::create());
  Listener* tool = listener("tool", TouchMode::Swallow);
  tool->whenTouched = [&] { hand->adopt(tool, 0); };
  stage.tap(kLeft);
  EXPECT_THAT(heard(), ElementsAre("tool down", "tool up"));
}

// Cancelling nests here: the tool cancels finger 0 while finger 1 is being delivered, and the
// watcher answers its cancel by cancelling all fingers. The late "up" of finger 1 reaches nobody.
TEST_F(Touches, MayBeCancelledFromInsideADelivery) {
  Listener* watcher = listener("watcher", TouchMode::Watch);
  watcher->whenCancelled = [] { input().cancelAllFingers(); };
  stage.down(kLeft);
  Listener* tool = listener("tool", TouchMode::Swallow);
  tool->whenTouched = [] { input().cancelFinger(0); };
  stage.down(kRight, 1);
  tool->removeFromParent();
  stage.up(kRight, 1);
  EXPECT_THAT(heard(), ElementsAre("watcher down", "tool down", "watcher cancelled", "watcher cancelled",
                                   "tool cancelled"));
}

// Finger 0 is held by the tool, since the button refused it. Finger 1 is held by the button and
// the watcher, since the tool refused it.
TEST_F(Touches, AModalHandlerTakesTheFingersFromThoseAskedAfterIt) {
  listener("watcher", TouchMode::Watch);
  Listener* tool = listener("tool", TouchMode::Swallow, 1);
  Listener* button = listener("button", TouchMode::Share, -129);
  button->claims = false;
  stage.down(kLeft);
  tool->claims = false;
  button->claims = true;
  stage.down(kRight, 1);
  EXPECT_THAT(heard(), ElementsAre("button down", "tool down", "button down", "tool down", "watcher down"));

  // At -128 the modal handler stands after the button at -129 and before the tool at 1. So the
  // button keeps finger 1, while the tool and the watcher lose theirs.
  input().cancelFingersBelow(*listener("modal", TouchMode::Swallow, -128));
  EXPECT_THAT(heard(), ElementsAre("tool cancelled", "watcher cancelled"));
  stage.move(kLeft, 1);
  stage.up(kLeft, 1);
  stage.up(kLeft);
  EXPECT_THAT(heard(), ElementsAre("button up"));
}

TEST_F(Touches, AreDroppedFromTheRequestForASceneUntilItsFadeIsOver) {
  addButton(*director().runningScene(), item("old", kLeft));
  stage.down(kLeft);
  Scene* next = Scene::create();
  addButton(*next, item("new", kLeft));
  // From this request on the old scene hears nothing, not even the end of a press that it had seen
  // begin.
  director().replaceScene(next, 0.3f);
  stage.up(kLeft);
  stage.step(10);
  stage.tap(kLeft);
  EXPECT_THAT(heard(), ElementsAre());
  stage.step(6);
  stage.tap(kLeft);
  EXPECT_THAT(heard(), ElementsAre("new"));
}

// Both ask for the accelerometer, and the one that asked last has it.
TEST_F(Touches, KeysGoToAllInOrderAndTheAccelerometerToOne) {
  for (const char* name : {"first", "second"}) {
    Listener* node = listener(name, TouchMode::Share);
    node->listenToBackKey(true);
    node->listenToAccelerometer(true);
  }
  stage.back();
  stage.step();
  EXPECT_THAT(heard(), ElementsAre("first back", "second back", "second tilt"));
}

TEST_F(Touches, AMenuFollowsOneFingerAndFiresOnlyThePickThatItStillHas) {
  MenuItem* left = item("left", kLeft);
  director().runningScene()->add(Menu::create({left, item("right", kRight)}));

  // A transparent item can still be picked; only its opacity changes, not whether it is enabled.
  left->setOpacity(0);
  stage.down(kLeft);
  EXPECT_EQ(left->pictureName(), "ui_start_2.png");
  stage.down(kRight, 1);
  stage.up(kRight, 1);
  stage.up(kLeft);
  EXPECT_THAT(heard(), ElementsAre("left"));

  stage.drag(kLeft, kRight);
  stage.drag(kLeft, {160, 400});
  EXPECT_THAT(heard(), ElementsAre("right"));

  stage.down(kLeft);
  // Being disabled for a moment is enough to lose the pick, and enabling the item again does not
  // bring it back.
  left->setEnabled(false);
  left->setEnabled(true);
  stage.up(kLeft);
  EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(Touches, AControlButtonTellsInsideFromOutsideAndASliderFollowsTheFinger) {
  Scene* scene = director().runningScene();
  auto* button = scene->add(ControlButton::create(NineSlice::create("ui_start.png")), {.at = kLeft});
  button->on(ControlEvent::TouchUpInside, {button, [this] { diary.emplace_back("inside"); }});
  button->on(ControlEvent::TouchUpOutside, {button, [this] { diary.emplace_back("outside"); }});
  stage.tap(kLeft);
  stage.drag(kLeft, kRight);
  stage.down(kLeft);
  button->setVisible(false);
  stage.up(kLeft);
  EXPECT_THAT(heard(), ElementsAre("inside", "outside"))
      << "one that is hidden under the finger says nothing";

  // The slider is 200 wide about x 160, so it runs from 60 to 260: a tap at 110 gives 50 / 200 =
  // 0.25. At 319 the value stops at 1, though the finger has also left the slider's height.
  auto* slider = scene->add(Slider::create({200, 40}, {}), {.at = {160, 400}});
  stage.tap({110, 400});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  stage.drag({110, 400}, {319, 300});
  EXPECT_EQ(slider->value(), 1);
}

TEST_F(Touches, AScrollViewGlidesOnAndSpringsBackToItsEnd) {
  auto* view = director().runningScene()->add(ScrollView::create({320, 400}));
  // The view is 400 high and its content 1400, so offsets run from 400 - 1400 = -1000 at the top
  // to 0 at the end. The finger alone would bring it to -900.
  view->container()->setSize({320, 1400});
  view->setOffset(view->topOffset());

  stage.drag({100, 50}, {100, 150}, 10);
  stage.wait(3);
  EXPECT_GT(view->offset(), -850) << "it glides beyond the 100 points of the finger";
  EXPECT_LT(view->offset(), -600);

  // From the end, a drag may pull the content past 0 while the finger holds it; once released, it
  // must come to rest at exactly 0.
  view->setOffset(0);
  stage.down({100, 50});
  stage.slide({100, 50}, {100, 250});
  EXPECT_GT(view->offset(), 50);
  stage.up({100, 250});
  stage.wait(2);
  EXPECT_EQ(view->offset(), 0);
}

}  // namespace

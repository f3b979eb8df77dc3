/*
 * Checks the kit's widgets in a running scene: draggable tools, modal layers, a scrolling grid,
 * counting labels, an animated word and a fading message. One fixture serves as delegate for tools
 * and grid and writes what it hears, in order, into one list, which the tests compare whole.
 * Several tests turn on who owns a touch when fingers overlap or a modal layer appears in
 * mid-touch. Animations are checked by letting a set time pass.
 */
#include "engine/engine.h"
#include "kit/ui/menus.h"
#include "kit/ui/message_sprite.h"
#include "kit/ui/pop_scroll_view.h"
#include "kit/ui/promotion.h"
#include "kit/ui/touchable_sprite.h"
#include "kit/ui/utilities.h"
#include "tests/support/test_game.h"

using namespace engine;
using PZUI::PZPopLayer;
using testing::ElementsAre;

namespace {

class Widgets : public testing::Test, public YRTouchableSpriteDelegate, public PZScrollViewDelegate {
 protected:
  Widgets() { director().runScene(scene); }

  void didStartMovingSprite(YRTouchableSprite*) override { heard.emplace_back("start"); }
  void didMoveSprite(YRTouchableSprite*) override {}
  void didEndMovingSprite(YRTouchableSprite*) override { heard.emplace_back("end"); }

  int numberOfCellInScrollView(PZScrollView*) override { return cells; }
  int numberOfCellInARow(PZScrollView*) override { return perRow; }
  Size sizeOfCellInScrollView(PZScrollView*) override { return {105, 105}; }
  // Each cell writes its own index when pressed, so the list shows which cell was hit. The
  // callback copies the index, as it runs long after this call.
  MenuItem* itemInScrollViewAtIndex(PZScrollView*, int index) override {
    return PZMenuLockItemImage::createLockItem(
        kCell, kCell, kCell, {scene, [=, this] { heard.push_back(std::to_string(index)); }});
  }
  void clickCloseButtonScrollView() override { heard.emplace_back("close"); }

  YRTouchableSprite* addTool(Vec2 place) {
    auto* tool = scene->add(YRTouchableSprite::spriteWithFileName("ui_fstd_lvsz_1.png"), {.at = place});
    tool->setDelegate(this);
    return tool;
  }
  // Waits until the grid has opened before a test measures or touches its cells.
  void showGrid() {
    PZScrollView::showPopupScrollViewWithDelegate(this);
    game.wait(0.4);
  }

  static constexpr const char* kCell = "ui_start_1.png";
  std::vector<std::string> heard;
  TestGame game;
  // Declared after game, so the scene is created once the game exists.
  Scene* scene = Scene::create();
  // A test that wants another grid changes these before showGrid.
  int cells = 7;
  int perRow = 3;
};

TEST_F(Widgets, ADragBelongsToTheFingerThatBeganIt) {
  YRTouchableSprite* tool = addTool({100, 100});
  // The finger lands 24 points right of and below the centre. The tool keeps that distance: the
  // move to (174, 96) is 50 and 20 points, which takes it to (150, 120).
  game.down({124, 76});  // outside the small picture, inside its enlarged grip
  game.down({300, 300}, 1);
  // A second finger on the tool's very centre must neither move it nor report, as the first one
  // still holds it.
  game.down({100, 100}, 2);
  game.move({0, 0}, 2);
  game.up({0, 0}, 2);
  game.up({300, 300}, 1);
  game.move({174, 96});
  EXPECT_THAT(heard, ElementsAre("start"));
  game.up({174, 96});
  EXPECT_THAT(heard, ElementsAre("start", "end"));
  EXPECT_THAT(tool->position(), IsNear(Vec2{150, 120}));
}

TEST_F(Widgets, AToolSwitchedOffInMidDragStopsWithoutAReport) {
  YRTouchableSprite* tool = addTool({100, 100});
  game.down({100, 100});
  // Switching off drops the drag for good. Switching on again does not pick the held finger up,
  // and no end is reported.
  tool->setTouchEnabled(false);
  tool->setTouchEnabled(true);
  game.move({200, 200});
  game.up({200, 200});
  EXPECT_THAT(heard, ElementsAre("start"));
  EXPECT_EQ(tool->position(), (Vec2{100, 100}));
}

TEST_F(Widgets, APopLayerTakesEveryTouchWhileShownAndMayDismissItself) {
  addTool({100, 100});
  Node* holder = scene->add(Node::create());
  holder->add(PZPopLayer::create({.background = "ui_bg_kj.jpg", .scene = scene}));
  // A hidden layer lets touches through, so the first tap reaches the tool. The second goes to the
  // layer, which has no buttons and dismisses itself, background included.
  holder->setVisible(false);
  game.tap({100, 100});
  holder->setVisible(true);
  game.tap({100, 100});
  EXPECT_THAT(heard, ElementsAre("start", "end"));
  EXPECT_FALSE(game.find<PZPopLayer>() || game.shows("ui_bg_kj.jpg"));
}

// Both buttons are held when the first is released and opens a veil. The second must lose its
// pressed look, not regain it as the finger moves, and not fire, so one layer exists at the end.
TEST_F(Widgets, AButtonThatIsHeldWhileAPopLayerOpensOverItDoesNotFire) {
  for (const float x : {60.0f, 260.0f}) {
    const Callback openDialog{scene, [this] { scene->add(PZPopLayer::createVeil()); }};
    addButton(*scene, MenuItem::create(kCell, "ui_start_2.png", openDialog), {.at = {x, 300}});
  }
  game.down({60, 300});
  game.down({260, 300}, 1);
  game.up({60, 300});
  game.move({261, 300}, 1);
  EXPECT_FALSE(game.shows("ui_start_2.png"));
  game.up({261, 300}, 1);
  EXPECT_EQ(game.findAll<PZPopLayer>().size(), 1);
}

TEST_F(Widgets, AToolThatIsHeldWhileAPopLayerOpensOverItIsDropped) {
  YRTouchableSprite* tool = addTool({100, 100});
  game.down({100, 100});
  scene->add(PZPopLayer::createVeil());
  // The end is reported as soon as the veil appears, without waiting for the finger to lift. This
  // differs from switching the tool off, which reports nothing.
  EXPECT_THAT(heard, ElementsAre("start", "end"));
  game.move({200, 200});
  game.up({200, 200});
  EXPECT_EQ(tool->position(), (Vec2{100, 100}));
  EXPECT_THAT(heard, ElementsAre("start", "end"));
}

TEST_F(Widgets, ADressedPopLayerClosesOnlyByItsButtons) {
  auto* popUp =
      PZPopLayer::create({.title = "ui_slt.png", .confirm = "ui_cancel.png", .icon = "ui_choose.png"});
  popUp->setOnExitSelector({scene, [this] { heard.emplace_back("gone"); }});
  scene->add(popUp);
  // A tap on the icon is taken but closes nothing; the confirm button closes the layer and calls
  // the exit callback.
  game.tap("ui_choose.png");
  EXPECT_THAT(heard, ElementsAre());
  game.tap("ui_cancel.png");
  EXPECT_THAT(heard, ElementsAre("gone"));
}

TEST_F(Widgets, AGridFillsRowsAndClosesItselfWhateverLiesAboveIt) {
  showGrid();
  const Rect last = game.findAll(kCell).back()->worldBox();
  // Seven cells at three to a row leave the last alone in the first column of the third row, so
  // its centre is half a cell from the left: 105 / 2 = 52.5.
  EXPECT_THAT((Vec2{last.center().x, last.top()}), IsNear(Vec2{52.5f, windowSize().height - 3 * 105}));
  game.tap(last.center());

  const Node* above = scene->add(Layer::create(), {.z = 20});
  // The second tap comes while the grid is closing and must not report again. The layer put above
  // it has to survive.
  game.tap("ui_cancel.png");
  game.tap("ui_cancel.png");
  game.wait(0.3);
  EXPECT_THAT(heard, ElementsAre("6", "close"));
  EXPECT_THAT(scene->children(), ElementsAre(above));
}

TEST_F(Widgets, AScrollingFingerPressesNoCell) {
  cells = 30;
  showGrid();
  const Vec2 start = game.findAll(kCell)[7]->worldBox().center();
  // The finger starts and ends on cells, but because it scrolled, no cell may fire. A plain tap
  // afterwards still works.
  game.drag(start, start + Vec2{0, 20}, 2);
  game.wait(3);
  EXPECT_THAT(heard, ElementsAre());
  game.tap(game.findAll(kCell)[10]->worldBox().center());
  EXPECT_THAT(heard, ElementsAre("10"));
}

TEST_F(Widgets, AGridWithoutRoomInARowIsEmpty) {
  perRow = 0;
  showGrid();
  EXPECT_FALSE(game.shows(kCell));
}

TEST_F(Widgets, ACountEndsExactlyOnItsTargetAndSkipsUnknownCharacters) {
  using Label = YRImageLabelSprite;
  auto* label = scene->add(PZUtilities::font_gk_number(Label::FileType::File, Label::Alignment::Right));
  label->setText("120");
  label->setText("100", 0.4f);
  // Twelve steps are 0.2 seconds, half the count, so the label stands midway between 120 and 100.
  // Its last digit must end at x = 0, as it is aligned right.
  game.step(12);
  EXPECT_EQ(label->shownText(), "110");
  EXPECT_NEAR(label->children().back()->boundingBox().right(), 0, 0.01);

  // This number needs more digits than a double holds, so a count that ended on a floating-point
  // value would lose the final 1.
  label->setText("9000000000000000001", 0.4f);
  game.wait(0.4);
  EXPECT_EQ(label->shownText(), "9000000000000000001");

  label->setText("5", 0.4f);
  // A text set without a duration replaces the count still running. The minus has no picture, so
  // two images stand for three characters.
  label->setText("-12");
  game.wait(0.5);
  EXPECT_EQ(label->shownText(), "-12") << "a count does not run on over a newer text";
  EXPECT_EQ(label->getImageLabelCount(), 2);
}

TEST_F(Widgets, ThePromotionWordPopsUpLetterByLetterOnItsArc) {
  const auto& letters = scene->add(PZVomboSprite::create(0, 40, 1.4f))->children();
  // Letters start one after another: the first has reached its full scale of 2 while the last is
  // still at 0.
  game.wait(1.5);
  EXPECT_NEAR(letters.front()->scaleX(), 2, 0.01);
  EXPECT_EQ(letters.back()->scaleX(), 0);
  game.wait(2.5 * 4 + 0.8);
  EXPECT_NEAR(letters.back()->scaleX(), 2, 0.01);
  // Letters lie on a circle of radius 40 about the sprite's origin, the first to the left and the
  // last leaning clockwise.
  EXPECT_NEAR(letters.back()->position().length(), 40, 0.01);
  EXPECT_TRUE(letters.front()->x() < 0 && letters.back()->rotation() > 0);
}

TEST_F(Widgets, AMessageFadesWithItsText) {
  auto* message = scene->add(YRMessageSprite::spriteWithImageAndText("ui_tck_2.png", "Stamp"));
  message->fadeIn();
  game.wait(0.1);
  // A third of full opacity, 255 / 3 = 85, after 0.1 seconds means a fade of 0.3 seconds. The text
  // must keep step with the picture.
  EXPECT_THAT((std::array{message->opacity(), game.find<Label>()->opacity()}), ElementsAre(85, 85));
  game.wait(0.2);
  message->fadeOut();
  game.wait(0.3);
  // The text is still in the scene after fading out; it is merely transparent.
  EXPECT_TRUE(game.showsText("Stamp"));
  EXPECT_EQ(message->opacity() + game.find<Label>()->opacity(), 0);
}

}  // namespace

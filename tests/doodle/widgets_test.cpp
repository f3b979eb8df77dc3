/*
 * Puts single widgets on a bare stage, or over an open draw scene, and checks their size, pixels,
 * movement and callbacks. A Listener gathers the names of the callbacks in the order they arrive.
 * The tests compare its whole list, so a call that is missing, doubled or out of turn fails the
 * test.
 */
#include "doodle/menus/save_menu.h"
#include "doodle/menus/segmented_controls.h"
#include "doodle/widgets/pop_layers.h"
#include "engine/engine.h"
#include "tests/doodle/painting_visit.h"

using namespace engine;
using namespace QuilloDraw;
using testing::ElementsAre;

namespace {

/// Notes which of its callbacks are called.
class Listener : public Object {
 public:
  // The lambda copies the name but holds the listener by a bare pointer, so a test has to keep its
  // Listener in a Ref for as long as the widget may call.
  Callback hears(std::string name) {
    return {this, [this, name] { heard.push_back(name); }};
  }

  std::vector<std::string> heard;
};

template <class T>
T* putOnStage(T* node, Placement placement = {}) {
  return director().runningScene()->add(node, placement);
}

Sprite* whiteBlock(Size size) {
  RenderTexture* block = RenderTexture::create(size);
  block->clear({1, 1, 1, 1});
  return block;
}

}  // namespace

TEST(Sticker, OutlinesItsSpriteAndCastsTheOutlinesShadow) {
  drive::Stage stage;
  HXSticker* sticker = HXSticker::create(whiteBlock({100, 20}), {});
  putOnStage(sticker, {.at = {100, 100}, .anchor = {0, 0}});
  EXPECT_EQ(sticker->size(), (Size{100, 20}));

  sticker->setBorderColor({1, 0, 0, 1});
  sticker->setBorderWidth(2);
  sticker->setShadowColor({0, 0, 1, 0.2f});
  sticker->setShadowOffset({2, -3});
  // The border adds 2 on each side, which makes 104 x 24, and the shadow's offset adds 2 to the
  // width and 3 to the height. The sprite now spans y = 105 to 125, with border up to 127 and
  // shadow alone at the very bottom.
  EXPECT_EQ(sticker->size(), (Size{106, 27}));
  EXPECT_EQ(stage.pixelAt({150, 115}), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(stage.pixelAt({150, 126}), (Pixel{255, 0, 0, 255}));
  // Blue at an opacity of 0.2 over the black stage gives 255 * 0.2 = 51.
  EXPECT_EQ(stage.pixelAt({150, 101}), (Pixel{0, 0, 51, 255}));

  const Ref<RenderTexture> border = sticker->getBorderRenderTexture();
  // Setting the colour it already has must not draw the border anew, so the texture stays the same
  // object.
  sticker->setBorderColor({1, 0, 0, 1});
  EXPECT_EQ(sticker->getBorderRenderTexture(), border);

  sticker->setColor({0, 255, 0});
  EXPECT_EQ(stage.pixelAt({150, 115}), (Pixel{0, 255, 0, 255}));
  // The tint multiplies the border too: red times green is black.
  EXPECT_EQ(stage.pixelAt({150, 126}), (Pixel{0, 0, 0, 255}));

  sticker->setSprite(nullptr);
  EXPECT_EQ(sticker->size(), Size{});
  EXPECT_TRUE(sticker->children().empty());
}

TEST(DropDownPopLayer, BouncesToTheMiddleAndTellsBeforeItLeaves) {
  drive::Stage stage;
  const Ref<Listener> listener = make<Listener>();
  // The Ref keeps the layer alive after it has left the stage, so that it can still be asked about
  // it.
  const Ref<HXDropDownPopLayer> layer = putOnStage(HXDropDownPopLayer::create({320, 500}));
  Node* content = Layer::create();
  content->setSize({200, 100});
  layer->setSubNode(content);
  layer->setWillHideTarget(listener->hears("will hide"));
  // Centred across, (320 - 200) / 2 = 60, and waiting just above the layer's top edge.
  EXPECT_EQ(content->position(), (Vec2{60, 500}));

  layer->show(true);
  // The middle is (500 - 100) / 2 = 200. The content first falls 60 below it, then rises 40 above
  // it, and rests after 24 steps in all.
  for (const float y : {140.0f, 240.0f, 200.0f}) {
    stage.step(8);
    EXPECT_THAT(content->position(), IsNear(Vec2{60, y}));
  }
  EXPECT_EQ(layer->getMaskLayer()->opacity(), 90);

  layer->hide(true, true);
  EXPECT_THAT(listener->heard, ElementsAre("will hide"));
  stage.step(23);
  EXPECT_TRUE(layer->isOnStage());
  stage.step();
  EXPECT_FALSE(layer->isOnStage());
}

TEST(PopLayer, LetsThroughOnlyWhatWasGivenPriority) {
  drive::Stage stage;
  const Ref<Listener> listener = make<Listener>();
  Node* holder = putOnStage(Node::create());
  auto* button = holder->add(HXMenuControlButton::create("Hello", "ArialMT", 30), {.at = {100, 100}});
  button->on(ControlEvent::TouchUpInside, listener->hears("tap"));
  putOnStage(make<HXPopLayer>(windowSize()))->show(false);

  stage.tap(button->position());
  EXPECT_TRUE(listener->heard.empty());
  // The priority is given to the holder, and the button inside it must gain by it.
  HXPopLayer::changeNodeHandlerPriority(holder);
  stage.tap(button->position());
  EXPECT_THAT(listener->heard, ElementsAre("tap"));
}

TEST(BackgroundChooser, ReportsNewChoicesAndTheAlbumApart) {
  PaintingVisit game;
  const Ref<Listener> listener = make<Listener>();
  auto* chooser = putOnStage(DrawBgTypeSegmentedControl::create(), {.at = {160, 200}});
  chooser->setValueChangedSelector(listener->hears("changed"));
  chooser->setSysAlbumCallSelector(listener->hears("album"));

  for (const char* icon : {"draw_xzic1.png", "draw_xzic2.png", "draw_xzic2.png", "draw_xzic3.png"})
    game.tap(icon);
  // The first icon is selected from the start and the second is tapped twice, so one change is
  // reported. The third calls for the album and leaves the selected index at 1.
  EXPECT_THAT(listener->heard, ElementsAre("changed", "album"));
  EXPECT_EQ(chooser->getSelectedIndex(), 1);
}

TEST(SaveMenu, ReportsEachButton) {
  PaintingVisit game;
  const Ref<Listener> listener = make<Listener>();
  auto* menu = putOnStage(DrawSaveMenu::create());
  // No selector is set yet, so this tap must pass without a report.
  game.tap("draw_fx1.png");
  menu->setSaveToAlbumSelector(listener->hears("album"));
  menu->setShareToTwitterSelector(listener->hears("twitter"));
  menu->setShareToFacebookSelector(listener->hears("facebook"));
  menu->setShareWithMailSelector(listener->hears("mail"));
  menu->setCloseSelector(listener->hears("close"));

  for (int number = 1; number <= 4; ++number) game.tap(format("draw_fx%d.png", number));
  game.tap("draw_gbbtn.png");
  // The back key reports the same as the close button. The menu is still there to hear it, since
  // closing is left to whoever listens.
  game.back();
  EXPECT_THAT(listener->heard, ElementsAre("album", "twitter", "facebook", "mail", "close", "close"));
}

/*
 * Works the draw scene through PaintingVisit, mostly by tapping its real buttons, and judges the
 * outcome by pixels, by nodes on stage and by the calls made to the shell. A brush choice made in
 * the pen menu reaches the canvas when that menu closes, so the tests close it before they ask the
 * canvas for its brush. The top bar is read in two ways: by the pictures and tints of the selected
 * icon, and by how far its pixels lie from the bare cloth.
 */
#include <algorithm>

#include "doodle/menus/pens_menu.h"
#include "doodle/widgets/pop_layers.h"
#include "engine/engine.h"
#include "tests/doodle/painting_visit.h"

using namespace engine;
using namespace QuilloDraw;
using testing::ElementsAre;

namespace {

/// The icon on the one button of the top bar that looks selected.
Node* selectedIcon(PaintingVisit& game) {
  // The icon is the first child of the face that uses this picture. With no such face, or with
  // several, the answer is null instead of an arbitrary pick.
  const std::vector<Node*> faces = game.findAll("draw_zjtd.png");
  return faces.size() == 1 ? faces[0]->children()[0].get() : nullptr;
}

std::vector<Color> tintsOf(const Node* picture) {
  std::vector<Color> tints;
  for (const Node* layer : picture->children()) tints.push_back(layer->color());
  return tints;
}

/// How far apart two colours lie, in the cube of red, green and blue.
float contrast(Pixel one, Pixel other) {
  // Alpha takes no part. Black and white lie sqrt(3 * 255 * 255), about 442, apart, which is the
  // scale on which to read the limits of 120 and 30 below.
  return std::hypot(one.r - other.r, one.g - other.g, static_cast<float>(one.b - other.b));
}

/// How far the pixel of an area that stands out most lies from a colour.
float strongest(const Image& shot, Rect area, Pixel from) {
  float most = 0;
  // Steps of half a point touch each pixel where a point is two pixels wide. The right and top
  // edges are left out, so an area without width or height gives 0.
  for (float x = area.x; x < area.right(); x += 0.5f) {
    for (float y = area.y; y < area.top(); y += 0.5f)
      most = std::max(most, contrast(pixelOf(shot, {x, y}), from));
  }
  return most;
}

}  // namespace

TEST(DrawScene, PaintingComesBackPixelForPixelInAnyWindow) {
  // Spread over 320 points, these widths give 2.25, 2 and 3.375 pixels a point, so in two of the
  // shapes a point does not end on a whole pixel.
  for (const drive::Shape shape : {drive::Shape{720, 1280}, {640, 960}, {1080, 2337}}) {
    PaintingVisit game({.size = shape});
    game.drag({20, 2}, {300, 420});
    const Image first = game.painting();
    // Each trip hands the doodle back and is lent it again. A loss too small to see in one trip
    // would add up over five, and the comparison is with the very first painting.
    for (int trip = 0; trip < 5; ++trip) {
      game.leave();
      ASSERT_FALSE(game.isPainting());
      game.enter();
    }
    EXPECT_TRUE(game.painting() == first) << shape.height;
    // The height is cut to whole points: a window 568.9 points high has to give a doodle of 568.
    EXPECT_EQ(game.doodle->size(), (Size{320, std::trunc(windowSize().height)}));
  }
}

TEST(DrawScene, PaintingAndMenuOutliveTheGlContext) {
  PaintingVisit game;
  game.drag({5, 20}, {300, 500});
  game.openPens();
  const Image before = game.shot();
  // The context goes while the app is paused, so the painting and the open menu both have to be
  // back once it resumes.
  game.app().pause();
  game.loseContext();
  game.app().resume();
  EXPECT_TRUE(game.shot() == before);

  game.closeMenu();
  // The first stroke crosses x = 200 at about y = 337, so paint at y = 100 comes from this tap and
  // shows that the restored canvas still works.
  game.tap({200, 100});
  EXPECT_EQ(game.paintAt({200, 100}).a, 255);
}

TEST(DrawScene, BackKeyClosesAMenuFirstAndThenLeavesOnce) {
  PaintingVisit game;
  // Other calls may be among these. The check at the end expects an empty log, so it relies on
  // these having been taken out here.
  EXPECT_THAT(game.takeShellCalls(),
              testing::IsSupersetOf({"showLoadingIndicator()", "hideLoadingIndicator()"}));
  game.openStamps();
  game.back();
  game.wait(0.5);
  EXPECT_EQ(game.find<HXPopLayer>(), nullptr);
  EXPECT_EQ(game.finishes, 0);

  // The second press comes before the game has taken a step, while the scene is still on its way
  // out. The delegate must hear of one finish, not two.
  game.back();
  game.back();
  game.step();
  EXPECT_FALSE(game.isPainting());
  EXPECT_EQ(game.finishes, 1);
  EXPECT_THAT(game.takeShellCalls(), testing::IsEmpty());
}

TEST(DrawScene, LeavingFreesEverythingButThePainting) {
  PaintingVisit game;
  const auto leftBehind = [&game] {
    game.leave();
    // The visit holds the doodle in a Ref, which would keep the painting alive and in the count.
    game.doodle = nullptr;
    game.step(2);
    return std::pair(Object::aliveCount(), Texture::totalBytes());
  };
  // The baseline comes after one whole visit, so that whatever a first visit leaves loaded counts
  // on both sides of the comparison.
  const auto afterALook = leftBehind();
  game.enter();
  game.takePen(PenType::Light, 1);
  game.openStamps();
  game.pickCell(3);
  EXPECT_EQ(leftBehind(), afterALook);
}

TEST(DrawScene, WorksWithoutADelegate) {
  TestGame game;
  // A plain TestGame is used because PaintingVisit is itself a delegate. Without one there is no
  // ground or doodle to borrow and nobody to hand the painting to.
  director().pushScene(DrawScene::scene(nullptr));
  game.step();
  game.drag({50, 50}, {100, 100});
  game.tap("draw_jtz.png");
  EXPECT_EQ(game.find<DrawScene>(), nullptr);
}

TEST(TopBar, ShowsTheToolInUse) {
  PaintingVisit game;
  // The layers that take the pen's colour come first and the last one stays white; a pen of two
  // colours has one layer more.
  EXPECT_THAT(tintsOf(selectedIcon(game)), ElementsAre(Color{196, 0, 0}, kWhite));
  game.tap("draw_xp.png");
  // A second tap on the tool in use must leave it selected, not switch it off.
  game.tap("draw_xp.png");
  EXPECT_EQ(selectedIcon(game)->pictureName(), "draw_xp.png");

  game.openStamps();
  // Cells count from 0 and the stamp pictures from 1, so cell 23 holds stamp_24.png.
  game.pickCell(23);
  EXPECT_EQ(selectedIcon(game)->pictureName(), "stamp_24.png");
  game.openStamps();
  EXPECT_EQ(game.find("draw_xjd.png")->children()[0]->pictureName(), "stamp_24.png");
  game.closeMenu();

  game.openPens();
  game.tapPen(PenType::DoubleColor);
  game.pickCell(12);
  EXPECT_THAT(tintsOf(selectedIcon(game)), ElementsAre(Color{3, 33, 100}, Color{0, 198, 255}, kWhite));
}

// Decoration must not pass for a button. Beside the buttons the strip may show its cloth about half a tone
// lighter or darker, and nothing more: the tones of one hue lie 40 to 60 apart.
TEST(TopBar, NothingButItsButtonsStandsOutFromIt) {
  PaintingVisit game;
  const Image shot = game.shot();
  const DrawTopBar& bar = *game.find<DrawTopBar>();
  const Rect pen = bar.getPenButton()->worldBox();
  // Halfway between the pen and stamp buttons the strip shows its bare cloth.
  const Pixel cloth = pixelOf(shot, {(pen.right() + bar.getStampButton()->worldBox().x) / 2, pen.center().y});
  const std::array<const Node*, 4> buttons{bar.getBackButton(), bar.getPenButton(), bar.getStampButton(),
                                           bar.getEraserButton()};
  for (const Node* button : buttons) EXPECT_GT(strongest(shot, button->worldBox(), cloth), 120);

  const Rect strip = bar.worldBox();
  // One point more keeps the soft edge of the last button out of the measured area.
  const float end = bar.getEraserButton()->worldBox().right() + 1;
  constexpr float kHem = 10;  // the scallops and their shadow
  EXPECT_LT(strongest(shot, {end, strip.y + kHem, strip.right() - end, strip.height - kHem}, cloth), 30);
}

TEST(TopBar, TwoFingersOpenOneMenu) {
  PaintingVisit game;
  const Vec2 stamp = game.placeOf("stamp_1.png");
  // Finger 1 holds the stamp button down while another finger opens the pen menu. Its release
  // would otherwise count as a tap and open a second menu.
  game.down(stamp, 1);
  game.openPens();
  game.up(stamp, 1);
  EXPECT_EQ(game.findAll<HXPopLayer>().size(), 1u);
  game.closeMenu();
  EXPECT_EQ(game.canvas().getBrush()->getBrushType(), BrushType::NormalPen);
}

TEST(TopBar, AMenuTakesTheCanvasFromAFingerThatIsPainting) {
  PaintingVisit game;
  game.down({40, 100}, 1);
  game.openPens();
  // The slide starts where the finger went down, but the menu is open by now. The dot at x = 40
  // stays, and x = 160, the middle of the way, must remain bare.
  game.slide({40, 100}, {280, 100}, 20, 1);
  game.up({280, 100}, 1);
  game.closeMenu();
  EXPECT_EQ(game.paintAt({40, 100}).a, 255);
  EXPECT_EQ(game.paintAt({160, 100}).a, 0);
}

TEST(TopBar, AStrokeThatAMenuCutsOffEndsWithItsInsideLaidOn) {
  PaintingVisit game;
  game.takePen(PenType::DoubleColor, 1);
  game.down({40, 100}, 1);
  game.slide({40, 100}, {120, 100}, 8, 1);
  const Image core = game.canvas().getAuxRenderTexture()->toImage();
  // This is the point {80, 100} at two pixels a point, with the row counted from the top. It lies
  // in the middle of the stroke from x = 40 to x = 120.
  const Pixel inside = core.at(160, core.height - 1 - 200);
  ASSERT_EQ(inside.a, 255);

  game.openPens();
  // The unfinished core has to move from the auxiliary texture into the painting: the one ends up
  // empty and the other holds the same pixel.
  const Image left = game.canvas().getAuxRenderTexture()->toImage();
  EXPECT_TRUE(std::ranges::all_of(left.pixels, [](const Pixel& pixel) { return pixel.a == 0; }));
  EXPECT_EQ(game.paintAt({80, 100}), inside);
}

TEST(PensMenu, KeepsEachPensWidthAndHandsOverOnlyWhenItCloses) {
  PaintingVisit game;
  const Image blank = game.painting();
  game.openPens();
  // With the menu open, neither a drag across the canvas nor a tap on the back button may get
  // through to what lies beneath.
  game.drag({3, 10}, {100, 100});
  game.tap("draw_jtz.png");
  EXPECT_TRUE(game.painting() == blank);

  game.tapPen(PenType::Chalk);
  game.slideWidth(1);
  game.tapPen(PenType::Light);
  EXPECT_TRUE(game.showsText("Highlighter"));
  EXPECT_FLOAT_EQ(game.find<Slider>()->value(), 0.25f);
  EXPECT_FLOAT_EQ(game.find("pen_brush_1.png")->scaleX(), 1);
  game.slideWidth(1);
  // The top bar follows the choice at once, while the canvas keeps its old pen until the menu
  // closes.
  EXPECT_EQ(selectedIcon(game)->children()[0]->pictureName(), "draw_ygbicd.png");
  EXPECT_EQ(game.canvas().getBrush()->getBrushType(), BrushType::NormalPen);

  game.closeMenu();
  EXPECT_EQ(game.canvas().getBrush()->getBrushType(), BrushType::LightPen);
  EXPECT_FLOAT_EQ(game.canvas().getBrush()->getScale(), 1.25f);

  game.openPens();
  const PenSettings kept = game.find<DrawPensMenu>()->getDataControl();
  EXPECT_FLOAT_EQ(kept.of(PenType::Normal).width, 1);
  // The slider's end means something else for each pen: a width of 2.5 for the chalk, but a scale
  // of 1.25 for the highlighter.
  EXPECT_FLOAT_EQ(kept.of(PenType::Chalk).width, 2.5f);
}

TEST(PensMenu, TheColourPensRainbowIsPickedLikeAnyColour) {
  PaintingVisit game;
  game.openPens();
  game.tapPen(PenType::RandomColor);
  game.pickCell(0);
  EXPECT_EQ(game.find<HXPopLayer>(), nullptr);
  EXPECT_EQ(game.canvas().getBrush()->getBrushType(), BrushType::RandomColorPen);

  game.openPens();
  // Picking the cell that is already chosen must close the menu as well.
  game.pickCell(0);
  EXPECT_EQ(game.find<HXPopLayer>(), nullptr);
}

TEST(PensMenu, ASecondTapWhileItSlidesAwayPicksNothing) {
  PaintingVisit game;
  game.openPens();
  const auto cells = game.find<DrawPensListLayer>()->getAllButtons();
  game.tap(cells[18]->worldBox().center());
  // After 0.15 seconds the menu is still moving, and the cell's place is read anew so that the tap
  // lands on it. Red is the colour of cell 18, so the paint below shows that cell 20 was not
  // taken.
  game.wait(0.15);
  game.tap(cells[20]->worldBox().center());
  game.wait(0.25);
  EXPECT_EQ(game.find<HXPopLayer>(), nullptr);

  game.tap({100, 100});
  EXPECT_EQ(game.paintAt({100, 100}), (Pixel{255, 0, 0, 255}));
}

TEST(Menus, SpeakJapanese) {
  PaintingVisit game({.language = Language::Japanese});
  game.openPens();
  EXPECT_TRUE(game.showsText("えんぴつ"));
  game.tapPen(PenType::DoubleColor);
  EXPECT_TRUE(game.showsText("にしょくペン"));
  game.closeMenu();
  game.openStamps();
  EXPECT_TRUE(game.showsText("スタンプ"));
}

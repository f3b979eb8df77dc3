/*
 * Opens the draw scene and works it by tapping where its buttons lie, so that each step takes the
 * same way as a player's finger. The visit is the scene's delegate: what didDoodleFinish stores is
 * lent again by the next enter. The methods that open or close a menu wait for it to settle, while
 * tapPen and slideWidth need the pen menu to be open already.
 */
#include "tests/doodle/painting_visit.h"

#include "doodle/menus/pens_menu.h"
#include "engine/engine.h"

using namespace engine;
using namespace QuilloDraw;

namespace {

constexpr double kMenuSeconds = 0.5;

}  // namespace

PaintingVisit::PaintingVisit(const drive::Options& options) : TestGame(options), ground(Node::create()) {
  ground->setPosition(windowSize().center());
  // The ground stands in the middle of the window, so the layer is moved back by half a window to
  // start at the corner.
  ground->add(ColorLayer::create({kGround.r, kGround.g, kGround.b}, kOpaque), {.at = -windowSize().center()});
  enter();
}

void PaintingVisit::enter() {
  director().pushScene(DrawScene::scene(this));
  step();
}

void PaintingVisit::leave() { tap("draw_jtz.png"); }

void PaintingVisit::didDoodleFinish(Node* background, Node* painted) {
  EXPECT_EQ(background, ground);
  doodle = painted;
  ++finishes;
}

void PaintingVisit::openPens() {
  tap(find<DrawTopBar>()->getPenButton()->worldBox().center());
  wait(kMenuSeconds);
}

void PaintingVisit::openStamps() {
  tap(find<DrawTopBar>()->getStampButton()->worldBox().center());
  wait(kMenuSeconds);
}

void PaintingVisit::tapPen(PenType pen) {
  tap(find<DrawPenTypeSegmentedControl>()->getAllButtons()[static_cast<int>(pen)]->worldBox().center());
}

void PaintingVisit::slideWidth(float value) {
  const Rect track = find<Slider>()->worldBox();
  // The drag starts at the knob, wherever it stands now, and ends at that share of the track's
  // width, halfway up.
  drag(placeOf("draw_tan.png"), track.origin() + track.size().at(value, 0.5f), 2);
}

void PaintingVisit::pickCell(int index) {
  tap(find<ButtonGroup>()->getAllButtons()[index]->worldBox().center());
  wait(kMenuSeconds);
}

void PaintingVisit::closeMenu() {
  tap("draw_gbbtn.png");
  wait(kMenuSeconds);
}

void PaintingVisit::takePen(PenType pen, float width) {
  openPens();
  tapPen(pen);
  slideWidth(width);
  closeMenu();
}

Pixel PaintingVisit::paintAt(Vec2 point) const {
  const Image image = painting();
  const Vec2 pixel = point * assetPack().pixelsPerPoint();
  // Points count upwards from the bottom, image rows downwards from the top: at two pixels a
  // point, y = 100 is row height - 1 - 200.
  return image.at(static_cast<int>(pixel.x), image.height - 1 - static_cast<int>(pixel.y));
}

float PaintingVisit::thicknessAt(float x) const {
  const Image image = painting();
  const float density = assetPack().pixelsPerPoint();
  float pixels = 0;
  for (int y = 0; y < image.height; ++y) {
    if (image.at(static_cast<int>(x * density), y).a > 0) ++pixels;
  }
  return pixels / density;
}

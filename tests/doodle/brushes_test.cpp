/*
 * Draws with the brushes through touches and reads single pixels back. paintAt looks at the
 * painting alone and pixelAt at what is seen, and the two differ while a stroke is unfinished or
 * where the ground shows through. Strokes run mostly along y 200, so a sample's distance from that
 * line tells which part of the brush it meets.
 */
#include <set>

#include "tests/doodle/painting_visit.h"

using namespace engine;
using namespace QuilloDraw;

namespace {

constexpr Pixel kClear{};
constexpr Pixel kSnow{255, 255, 255, 255};
constexpr Pixel kDarkRed{196, 0, 0, 255};

constexpr Vec2 kLeft{60, 200};
constexpr Vec2 kMiddle{160, 200};
constexpr Vec2 kRight{260, 200};

constexpr Vec2 above(Vec2 point, float distance) { return point + Vec2{0, distance}; }

bool isBlank(const Image& image) { return image == Image(image.width, image.height); }

/// Goes right, then comes round and crosses its own line in the middle. The finger stays down.
void loopWithoutLifting(PaintingVisit& game) {
  // The last leg goes from (160, 300) to (160, 100), and so crosses the first one at (160, 200)
  // within the same stroke.
  game.down(kLeft);
  for (const Vec2 corner : {kRight, above(kMiddle, 100), above(kMiddle, -100)}) game.move(corner);
}

}  // namespace

TEST(Brushes, PencilPaintsAnUnbrokenLineInItsColourAndWidth) {
  PaintingVisit game;
  game.drag(kLeft, kRight, 2);
  for (float x = kLeft.x; x < kRight.x; x += 23) EXPECT_EQ(game.paintAt({x, kLeft.y}), kDarkRed) << x;
  const float plain = game.thicknessAt(kMiddle.x);
  EXPECT_NEAR(plain, 11, 1);

  game.openPens();
  game.slideWidth(1);
  game.pickCell(16);
  game.drag(kLeft, kRight);
  EXPECT_EQ(game.paintAt(kMiddle), (Pixel{19, 185, 1, 255}));
  // The full width is two and a half times the first: a line of 11 becomes one of about 27.5.
  EXPECT_NEAR(game.thicknessAt(kMiddle.x), 2.5f * plain, 1.5f);
}

TEST(Brushes, HighlighterKeepsAWhiteCoreOnTopOfItsColourAndGlow) {
  PaintingVisit game;
  game.takePen(PenType::Light, 1);
  loopWithoutLifting(game);
  const Vec2 crossed = kMiddle + Vec2{10, 0};  // the first line's core, under the last line's body
  // With the finger still down, the white core is seen on top but is not yet in the painting.
  // Lifting the finger puts it there and empties the auxiliary texture.
  EXPECT_EQ(game.pixelAt(crossed), kSnow);
  EXPECT_NE(game.paintAt(crossed), kSnow);

  game.up(kMiddle);
  EXPECT_EQ(game.paintAt(crossed), kSnow);
  EXPECT_TRUE(isBlank(game.canvas().getAuxRenderTexture()->toImage()));

  // Ten above the line is the solid body, and seventeen above it the half-clear glow.
  const Pixel body = game.paintAt({100, 210});
  EXPECT_EQ(body.a, 255);
  EXPECT_NEAR(body.g, 120, 12);
  EXPECT_EQ(body.r, 0);
  const Pixel glow = game.paintAt({100, 217});
  EXPECT_THAT(glow.a, testing::AllOf(testing::Gt(20), testing::Lt(200)));
  EXPECT_GT(glow.b, glow.g);
}

TEST(Brushes, TwoColourPenKeepsItsInsideOnTopOnlyWithinAStroke) {
  constexpr Pixel kYellow{255, 233, 0, 255};
  PaintingVisit game;
  game.takePen(PenType::DoubleColor, 1);
  loopWithoutLifting(game);
  game.up(kMiddle);
  // This point is in the inside of the first leg and under the outer colour of the last, and
  // within one stroke the inside wins.
  EXPECT_EQ(game.paintAt(kMiddle + Vec2{10, 0}), kDarkRed);
  EXPECT_EQ(game.paintAt({100, 210}), kYellow);

  game.drag({100, 150}, {100, 250});
  // The same kind of crossing, but by a new stroke: its outer colour, ten from its middle, covers
  // the old inside.
  EXPECT_EQ(game.paintAt({110, 200}), kYellow);
}

TEST(Brushes, ChalkIsGrainyAndNeverRepeatsItself) {
  PaintingVisit game;
  game.takePen(PenType::Chalk, 1);
  game.drag(kLeft, kRight, 1);
  std::set<int> coverage;
  // There are 34 samples along the line's rough edge; an even brush would give them nearly the
  // same coverage.
  for (float x = 100; x < 200; x += 3) coverage.insert(game.paintAt({x, 212}).a);
  EXPECT_GT(coverage.size(), 15u);

  const auto dab = [&game] {
    // Cleared before each dab, so that the two pictures differ only by the grain.
    game.canvas().clear({});
    game.tap(kMiddle);
    return game.painting();
  };
  EXPECT_FALSE(dab() == dab());
}

TEST(Brushes, ChalkTooThinForAWholeStepStillGetsToTheEnd) {
  PaintingVisit game;
  auto* chalk = make<ChalkPen>(kWhite);
  chalk->setScale(0.1f);
  game.canvas().setBrush(chalk);
  game.drag(kLeft, kRight, 1);
  EXPECT_GT(game.thicknessAt(kRight.x - 2), 0);
}

TEST(Brushes, ColourPenChangesColourAtEveryMove) {
  PaintingVisit game;
  game.takePen(PenType::RandomColor, 0);
  game.drag(kLeft, kRight, 10);
  // Ten moves over 200 units make pieces of 20. Starting at 70, each sample falls in the middle of
  // a piece, and the next one in its neighbour.
  for (float x = kLeft.x + 10; x + 20 < kRight.x; x += 20) {
    EXPECT_EQ(game.paintAt({x, kLeft.y}).a, 255);
    EXPECT_NE(game.paintAt({x, kLeft.y}), game.paintAt({x + 20, kLeft.y}));
  }
}

TEST(Brushes, EachTouchLeavesOneStampHoweverFarItDrags) {
  PaintingVisit game;
  game.openStamps();
  game.pickCell(1);
  game.tap(kLeft);
  const Image tapped = game.painting();
  const Pixel heart = game.paintAt(kLeft);
  EXPECT_GT(heart.r, 2 * heart.g);

  // Without this the first stamp would still be there, and a drag that left nothing would pass.
  game.canvas().clear({});
  game.drag(kLeft, kRight);
  EXPECT_TRUE(game.painting() == tapped);
}

TEST(Brushes, EraserClearsThePaintingAndNotTheGround) {
  PaintingVisit game;
  game.drag(kLeft, kRight);
  game.tap("draw_xp.png");
  game.drag(above(kMiddle, 50), above(kMiddle, -50));

  // The eraser's edge lies between 12 and 22 from its middle.
  EXPECT_EQ(game.paintAt(kMiddle + Vec2{12, 0}), kClear);
  EXPECT_EQ(game.paintAt(kMiddle + Vec2{22, 0}), kDarkRed);
  EXPECT_EQ(game.pixelAt(kMiddle), PaintingVisit::kGround);
}

TEST(Brushes, FingerThatOutlastsAnotherGoesOnFromWhereItIs) {
  PaintingVisit game;
  game.down(kLeft, 0);
  game.down(above(kLeft, 100), 1);
  game.up(above(kLeft, 100), 1);
  game.move(kRight, 0);
  EXPECT_EQ(game.paintAt(kMiddle), kDarkRed);
  // This is halfway from the lifted finger's last place, (60, 300), to (260, 200), so a line
  // wrongly drawn from there would cross it.
  EXPECT_EQ(game.paintAt(above(kMiddle, 50)), kClear);
}

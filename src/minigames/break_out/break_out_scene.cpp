/*
 * Runs a game of brick breaker: it builds the court, the wall of bricks and the frame, and owns
 * the counts that end the play. The pieces move and collide by themselves and call back here to
 * count a broken brick, ask for a drop, or add a ball or a rocket. Lost balls stay in the list,
 * merely hidden, so the end is found by looking for one that is still visible.
 */
#include "minigames/break_out/break_out_scene.h"

#include <algorithm>

#include "engine/engine.h"

using namespace engine;
using namespace break_out;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;

/// A finger below this only drags; above it, it also launches the rocket.
constexpr float kLaunchLine = 0.3f * kMiniGameSizeDevice.height;

const std::string kBackground = MiniGameUtil::getBreakOutPath("bj.png");
const std::string kFrameBar = MiniGameUtil::getBreakOutPath("tiao.png");

// The court is centred in the frame and as wide as twelve standard bricks. Its floor is the top of
// the bottom bar, and its ceiling lies 100 points below the window's top.
Rect measureCourt() {
  const float width = kColumns * Brick::standardSize().width;
  const float bottom = Picture(kFrameBar).size().height;
  const float top = windowSize().height - 100;
  return {(kW - width) / 2, bottom, width, top - bottom};
}

}  // namespace

Scene* MiniGameBreakOutScene::scene() { return make<MiniGameBreakOutScene>()->buildScene(kBackground); }

// The order matters: the paddle's constructor reads the court, and a ball's constructor reads
// both, so the court comes first and the ball waits for the body.
MiniGameBreakOutScene::MiniGameBreakOutScene()
    : MiniGame(MiniGameId::BreakOut),
      court_(measureCourt()),
      paddle_(add(make<Plate>(*this), {.z = 2})),
      extraBallProp_(add(make<PropElement>(*this, Drop::ExtraBall), {.z = 3})),
      rocketProp_(add(make<PropElement>(*this, Drop::Rocket), {.z = 3})) {
  AddBallToScene();
  InitBrickMatrix();
  addFrameBars();
  listenToTouches(TouchMode::Watch);
}

void MiniGameBreakOutScene::InitBrickMatrix() {
  // One map serves the whole wall, so bricks with the same digit share a picture.
  const ColorMap colors;
  const int layout = createRandomInt(0, kLayoutCount - 1);
  const Size brick = Brick::standardSize();
  for (int row = 0; row < rowCount(layout); ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (!isExistBrick(layout, row, column)) continue;
      // Row 0, column 0 goes half a brick in from the left and one full brick height below the
      // court's top.
      const Vec2 place = Vec2{court_.x, court_.top()} + brick.at(column + 0.5f, -(row + 1.0f));
      add(make<Brick>(*this, colors.getColorMatrixId(layout, row, column)), {.at = place, .z = 1});
      ++bricksLeft_;
    }
  }
}

void MiniGameBreakOutScene::addFrameBars() {
  const Size bar = Picture(kFrameBar).size();
  const auto addBar = [this](Vec2 place) { return add(Sprite::create(kFrameBar), {.at = place, .z = 4}); };
  addBar({kW / 2, court_.top()})->setScaleY(2);
  addBar({kW / 2, bar.height / 2});

  const float paddleLine = bar.height + 0.8f * paddle_->height();
  const float length = court_.top() - paddleLine + 2 * bar.height;
  // The walls are drawn at double thickness, so a bar 10 high becomes 20 thick; centred 10 outside
  // the court, its inner face lies on the court's edge.
  for (const float x : {court_.x - bar.height, court_.right() + bar.height}) {
    Sprite* wall = addBar({x, paddleLine + length / 2});
    // After the quarter turn the x scale sets the wall's height and the y scale its thickness.
    wall->setScale(length / bar.width + 3, 2);
    wall->setRotation(90);
  }
}

void MiniGameBreakOutScene::AddBallToScene() { balls_.push_back(add(make<Ball>(*this), {.z = 2})); }

void MiniGameBreakOutScene::addRocket() { rocket_ = add(make<BreakOutRocket>(*this), {.z = 3}); }

void MiniGameBreakOutScene::maybeDropProp(Vec2 place) {
  Supply rockets = rocketProp_->supply();
  // The pick-up's own supply knows only whether it is falling. A rocket that rests or flies must
  // block the next one too, as rocket_ can hold just one.
  if (rocket()) rockets.busy = true;
  if (const auto drop = chooseDrop(createRandomInt(0, 99), extraBallProp_->supply(), rockets)) {
    (drop == Drop::Rocket ? rocketProp_ : extraBallProp_)->dropFrom(place);
  }
}

void MiniGameBreakOutScene::countBrick() {
  --bricksLeft_;
  addScore(1);
}

bool MiniGameBreakOutScene::hasBallInPlay() const { return !std::ranges::all_of(balls_, &Ball::isLost); }

void MiniGameBreakOutScene::play() {
  report();
  if (!hasBallInPlay() || bricksLeft_ == 0) endPlay();
}

bool MiniGameBreakOutScene::touchBegan(const Touch& touch) {
  if (isPlaying() && rocket() && touch.position.y > kLaunchLine) rocket()->launch();
  return true;
}

// Each finger moves the paddle by its own way, so a second one that launches the rocket does not jolt it.
void MiniGameBreakOutScene::touchMoved(const Touch& touch) {
  if (isPlaying()) paddle_->slide(touch.position.x - touch.previous.x);
}

/*
 * Fills the climb of the jump game: the jumper, a camera that follows it, a few clouds, and treat
 * patterns stacked upwards. Each frame the last tilt reading becomes the jumper's sideways speed,
 * and one more pattern is added if the jumper has come within a screen of nextY_. The jumper has
 * to be made first, since the camera, the elements and the pattern test all use it.
 */
#include "minigames/jump/game_layer.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "minigames/jump/game_element.h"
#include "minigames/jump/patterns.h"

using namespace engine;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;
constexpr float kH = kMiniGameSizeDevice.height;

// Tilt beyond this adds no speed: 0.6 * 12.5 gives at most 7.5 points a frame to either side.
constexpr float kFullTilt = 0.6f;
constexpr float kSpeedPerTilt = 12.5f;

}  // namespace

std::unique_ptr<BRFollow> BRFollow::create(Node* followed, const Rect& boundary) {
  return std::make_unique<BRFollow>(followed, boundary, windowSize().at(0.5f, 0.4f));
}

JumpGameLayer::JumpGameLayer(MiniGame& game) {
  MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
  setUpdating(true);
  listenToAccelerometer(true);
  loadLevel(game);
}

void JumpGameLayer::loadLevel(MiniGame& game) {
  jumper_ = add(make<Jumper>(game), {.at = kMiniGameSizeDevice.at(0.5f, 0.08f), .z = 2});
  // Fenced at the sides and the ground only: the climb has no top.
  BRFollow::runOn(*this, BRFollow::create(jumper_, {0, 0, kW, std::numeric_limits<float>::infinity()}));
  InitMatrix();
  addClouds();
}

void JumpGameLayer::addClouds() {
  float y = 0.5f * kH;
  for (int left = createRandomInt(2, 4); left > 0; --left) {
    auto* cloud = make<GameElement>(GameElement::Kind::Cloud, *jumper_);
    y += randomFraction() * 0.5f * kH + cloud->height();
    add(cloud, {.at = {GameElement::pickCloudX(), y}});
  }
}

void JumpGameLayer::update() {
  didOperate();
  MatrixUpdate();
}

void JumpGameLayer::didOperate() { jumper_->steer(std::clamp(tilt_, -kFullTilt, kFullTilt) * kSpeedPerTilt); }

bool JumpGameLayer::needsPattern() const { return nextY_ - jumper_->y() < kH; }

// Lays as many patterns as the first screen needs before the first frame. The loop ends because
// each pattern raises nextY_.
void JumpGameLayer::InitMatrix() {
  while (needsPattern()) MatrixUpdate();
}

void JumpGameLayer::MatrixUpdate() {
  if (needsPattern()) InitOneMatrix(jump::pickPattern(nextY_));
}

void JumpGameLayer::InitOneMatrix(int pattern) {
  const Size treat = GameElement::treatSize();
  const std::vector<Vec2> places = jump::layOut(pattern, treat, nextY_);
  for (const Vec2 place : places) {
    add(make<GameElement>(GameElement::Kind::Treat, *jumper_), {.at = place, .z = 1});
  }
  // Places come lowest row first, so the last one is the highest. They are centres, so a whole
  // treat height is added to the gap: half for this row and half for the next.
  const float lastRow = places.back().y;
  nextY_ = lastRow + jump::pickGap(lastRow) + treat.height;
}

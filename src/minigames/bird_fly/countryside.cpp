/*
 * Fills the background with a few clouds and hills at random distances and reuses them for the
 * whole flight. A piece that has left the window on the left is set down again beyond the
 * rightmost one. Each row remembers that rightmost place in lastX, which only grows. The layer
 * does not scroll itself here.
 */
#include "minigames/bird_fly/countryside.h"

#include "minigames/frame/actors.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;
constexpr float kH = kMiniGameSizeDevice.height;

const std::string kCloud = MiniGameUtil::getBirdFlyPath("yun");
const std::string kHill = MiniGameUtil::getBirdFlyPath("bj");

/// Whole points, between two shares of a length.
float pickShare(float length, float least, float most) {
  return createRandomInt(static_cast<int>(least * length), static_cast<int>(most * length));
}

float pickCloudY() { return pickShare(kH, 0.4f, 0.6f); }
float groundY() { return 0; }

}  // namespace

BirdFlyCountryside::BirdFlyCountryside(const Bird& bird) : bird_(bird) {
  MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
  setUpdating(true);
  LoadMiddleLayer();
}

void BirdFlyCountryside::LoadMiddleLayer() {
  // A start of 0.2 plus a gap of 0.3 to 0.8 puts the first cloud between half a width and a full
  // width.
  clouds_.lastX = 0.2f * kW;
  for (int left = createRandomInt(3, 5); left > 0; --left) {
    clouds_.lastX += pickShare(kW, 0.3f, 0.8f);
    Sprite* cloud = Sprite::create(numbered(kCloud, createRandomInt(1, 3)));
    clouds_.pieces.push_back(add(cloud, {.at = {clouds_.lastX, pickCloudY()}}));
  }

  hills_.lastX = 0.15f * kW;
  for (int left = createRandomInt(3, 5); left > 0; --left) {
    hills_.lastX += pickShare(kW, 0.3f, 1.1f);
    Sprite* hill = Sprite::create(numbered(kHill, createRandomInt(3, 5)));
    // Anchored at the middle of its foot, so a height of 0 stands it on the ground.
    hills_.pieces.push_back(add(hill, {.at = {hills_.lastX, groundY()}, .anchor = {0.5f, 0}}));
  }
}

void BirdFlyCountryside::update() {
  if (!bird_.isFlying()) return;
  CloudAndGrassProcess(clouds_, pickCloudY);
  CloudAndGrassProcess(hills_, groundY);
}

void BirdFlyCountryside::CloudAndGrassProcess(Row& row, float (*pickY)()) {
  for (Node* piece : row.pieces) {
    // Tested in world space, where scrolling shows; the new place is in the layer's own space,
    // like lastX.
    if (piece->worldBox().right() >= 0) continue;
    // Advanced before it is used, so two pieces leaving in the same frame get different places, at
    // least half a width apart.
    row.lastX += pickShare(kW, 0.5f, 1);
    piece->setPosition({row.lastX, pickY()});
  }
}

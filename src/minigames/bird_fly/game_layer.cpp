/*
 * Scrolls the bird's course and fills it with groups as the flight goes on. Construction lays out
 * the verge, the bird and the camera, and start() later sets the bird going and fixes the point
 * that distances count from. From then on each update compares the bird's place with the next
 * group's threshold and lets a held bird climb.
 */
#include "minigames/bird_fly/game_layer.h"

#include "engine/engine.h"
#include "minigames/bird_fly/element.h"

using namespace engine;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;
constexpr float kCourseLength = 10000 * kW;

const std::string kVerge = MiniGameUtil::getBirdFlyPath("qianjing.png");

}  // namespace

std::unique_ptr<BirdFollow> BirdFollow::create(Node* followed, const Rect& boundary) {
  return std::make_unique<BirdFollow>(followed, boundary, windowSize().at(0.25f, 0.5f));
}

BirdFlyGameLayer::BirdFlyGameLayer(MiniGame& game) : game_(game) {
  MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
  listenToTouches(TouchMode::Watch);
  setUpdating(true);
  loadLevel();
}

void BirdFlyGameLayer::loadLevel() {
  add(minigames::repeatingStrip(kVerge, Repeat::Horizontally, kCourseLength), {.z = -1});
  bird_ = add(make<Bird>(game_), {.at = kMiniGameSizeDevice.at(0.4f, 0.5f), .z = 2});
  // The course is as high as the window, so it only scrolls sideways.
  BirdFollow::runOn(*this, BirdFollow::create(bird_, {0, 0, kCourseLength, windowSize().height}));
}

void BirdFlyGameLayer::start() {
  bird_->start();
  // A layer that has scrolled to x = -100 gives an offset of 100, and the first threshold moves
  // from 400 to 500. A second call would shift the threshold again.
  startOffset_ = std::abs(x());
  nextGroupX_ += startOffset_;
}

bool BirdFlyGameLayer::touchBegan(const Touch&) {
  bird_->setHeld(true);
  return true;
}

void BirdFlyGameLayer::update() {
  if (!bird_->isFlying()) return;
  if (bird_->x() > nextGroupX_) CreatWhiteBalloon_BlackBalloon();
  bird_->climbIfHeld();
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
  const auto [kind, count] = bird_fly::pickGroup(distance());
  const float firstX = bird_->x() + 0.8f * kW;
  float lastX = firstX;
  for (int i = 0; i < count; ++i) {
    auto* element = add(make<BirdFlyElement>(kind, game_, *bird_), {.z = 1});
    // The gap is drawn anew and multiplied by the index: with a width of 50, the third element
    // lands 160 to 200 points after the first.
    lastX = firstX + i * (createRandomInt(30, 50) + element->width());
    element->setX(lastX);
  }
  nextGroupX_ = lastX + createRandomInt(150, 300);
}

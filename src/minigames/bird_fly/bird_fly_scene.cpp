/*
 * Joins the play layer, the scenery and the clock into one game. The score is worked out afresh
 * from the distance flown, and a clock that has run out only tires the bird; the round ends when
 * the bird itself lands.
 */
#include "minigames/bird_fly/bird_fly_scene.h"

#include "minigames/bird_fly/countryside.h"
#include "minigames/bird_fly/game_layer.h"

using namespace engine;

namespace {

constexpr float kStride = 10;
constexpr int kScorePerStride = 2;

const std::string kSky = MiniGameUtil::getBirdFlyPath("beijing.png");

}  // namespace

Scene* MiniGameBirdFlyScene::scene() { return make<MiniGameBirdFlyScene>()->buildScene(kSky); }

MiniGameBirdFlyScene::MiniGameBirdFlyScene()
    : MiniGame(MiniGameId::BirdFly), playLayer_(add(BirdFlyGameLayer::createLevel(*this), {.z = 2})) {
  MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
  // The scenery keeps a reference to the bird, so the play layer has to exist first.
  add(make<BirdFlyCountryside>(playLayer_->bird()), {.tag = BirdFollow::kSceneryTag});
}

void MiniGameBirdFlyScene::goStart() {
  MiniGame::goStart();
  playLayer_->start();
}

void MiniGameBirdFlyScene::play() {
  // Only full strides count: a distance of 57 makes 5 strides and 10 points.
  setScore(static_cast<int>(playLayer_->distance() / kStride) * kScorePerStride);
  GameTimeUpdate();
  if (framesLeft() <= 0) playLayer_->bird().tire();
}

#include "minigames/jump/jump_scene.h"

#include <algorithm>
#include <cmath>

#include "minigames/jump/game_layer.h"

using namespace engine;

namespace {

const std::string kSky = MiniGameUtil::getJumpPath("bj1.png");
const std::string kMeadow = MiniGameUtil::getJumpPath("bj3.png");

}  // namespace

Scene* MiniGameJumpScene::scene() {
  auto* game = make<MiniGameJumpScene>();
  Scene* scene = game->buildScene();
  game->MiniGame::goStart();  // the bunny already hops behind the opening
  return scene;
}

MiniGameJumpScene::MiniGameJumpScene()
    : MiniGame(MiniGameId::Jump), playLayer_(add(JumpGameLayer::createLevel(*this), {.z = 1})) {
  addScenery();
}

void MiniGameJumpScene::addScenery() {
  Node* scenery = add(Node::create(), {.z = -1, .tag = BRFollow::kSceneryTag});
  sky_ = scenery->add(minigames::repeatingStrip(kSky, Repeat::Vertically, JumpGameLayer::kSkyHeight));
  Sprite* meadow = scenery->add(Sprite::create(kMeadow), {.anchor = {0, 0}});
  meadow->setScale(kMiniGameSizeDevice.width / meadow->width(),
                   kMiniGameSizeDevice.height / meadow->height());
}

// Lifted by whole pictures, the strip looks the same, so it can start a picture below the window's bottom
// edge however far the camera has climbed.
void MiniGameJumpScene::keepSkyInView() {
  const float picture = sky_->picture().texture->size().height;
  const float bottom = sky_->parent()->fromWorld({}).y;
  sky_->setY(std::max(0.0f, std::floor(bottom / picture - 1) * picture));
}

void MiniGameJumpScene::goStart() { playLayer_->jumper().start(); }

void MiniGameJumpScene::play() {
  keepSkyInView();
  if (playLayer_->jumper().isClimbing()) report();
}

/*
 * Moves treats and clouds by where the jumper is. While it climbs, each element checks itself at
 * every update: a treat goes when it is reached or left far below, and a cloud is used again
 * higher up. The jumper is held by reference and must outlive them.
 */
#include "minigames/jump/game_element.h"

#include "engine/engine.h"
#include "minigames/frame/actors.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;
constexpr float kH = kMiniGameSizeDevice.height;

const std::string kTreat = MiniGameUtil::getJumpPath("d");
const std::string kCloud = MiniGameUtil::getJumpPath("yun");

}  // namespace

Size GameElement::treatSize() { return numbered(kTreat, 10).size(); }

float GameElement::pickCloudX() { return randomFraction() * 0.4f * kW + 0.3f * kW; }

GameElement::GameElement(Kind kind, Jumper& jumper)
    : Sprite(kind == Kind::Treat ? numbered(kTreat, createRandomInt(1, 16))
                                 : numbered(kCloud, createRandomInt(2, 4))),
      kind_(kind),
      jumper_(jumper) {
  setUpdating(true);
}

void GameElement::update() {
  if (!jumper_.isClimbing()) return;
  if (kind_ == Kind::Treat) {
    propUpdate();
  } else {
    cloudUpdate();
  }
}

void GameElement::propUpdate() {
  if (y() < jumper_.y() - 0.8f * kH) {
    removeFromParent();
  } else if (areWithinReach(*this, jumper_)) {
    removeFromParent();
    jumper_.bounce();
  }
}

void GameElement::cloudUpdate() {
  if (y() < jumper_.y() - 0.6f * kH) {
    // From just over 0.6 of the frame's height below the jumper, adding 1.2 puts the cloud about
    // 0.6 above it, plus up to half the frame's width.
    setPosition({pickCloudX(), y() + randomFraction() * 0.5f * kW + 1.2f * kH});
  } else if (jumper_.y() >= 0.5f * kH) {
    // At a jumper speed of 10 the cloud rises by 5, so it falls behind more slowly than something
    // that stands still.
    setY(y() + 0.5f * jumper_.speed().y);
  }
}

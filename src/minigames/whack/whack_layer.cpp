/*
 * Sets out the nine holes, sends waves into them on a timer and turns taps into points and time.
 * `updateTime` counts the seconds that `createWhack` passes to `waves_`, and each type in the
 * resulting wave goes to a random item that is down. Taps come back through
 * `selectCardItemMenuCallFunc`, which acts only on an item that is fully up.
 */
#include "minigames/whack/whack_layer.h"

#include "engine/engine.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getWhackBooPath;

constexpr const char* kHoleBack = "dong2.png";
constexpr const char* kHoleFront = "dong1.png";
constexpr const char* kShieldSound = "WhackBoo_baohu.mp3";

constexpr Vec2 kMiddleHole = kMiniGameSizeDevice.at(0.5f, 0.4f);
constexpr Size kPitch = Size{200, 185} * sizeScale;
/// In front of the bar, so that what the top row shows is never hidden.
constexpr int kLayerZ = 4;

}  // namespace

Scene* MiniGameWhackBooLayer::scene() {
  return make<MiniGameWhackBooLayer>()->buildScene(boothBackground(), kLayerZ);
}

MiniGameWhackBooLayer::MiniGameWhackBooLayer() : MiniGame(MiniGameId::Whack), waves_(roll) {
  MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
  initAllCardItem();
  // Both timers start here, but their methods do nothing unless `isPlaying()`, so neither waves
  // nor seconds advance outside play.
  schedule(&MiniGameWhackBooLayer::createWhack, 1.2f);
  schedule(&MiniGameWhackBooLayer::updateTime, 1.0f);
}

void MiniGameWhackBooLayer::restMenu() {
  wave_.clear();
  // `items_` holds plain pointers to items that the next line removes, and `addHole` appends;
  // uncleared, it would keep nine stale entries ahead of the new ones. `secondsPlayed_` and
  // `waves_` carry on as they were.
  items_.clear();
  removeAllChildren();
  initAllCardItem();
}

void MiniGameWhackBooLayer::initAllCardItem() {
  for (const float row : {1, 0, -1}) {
    for (const float column : {-1, 0, 1}) addHole(kMiddleHole + kPitch.at(column, row));
  }
}

void MiniGameWhackBooLayer::addHole(Vec2 place) {
  Sprite* hole = add(Sprite::create(path(kHoleBack)), {.at = place});
  MiniGameWhackItem* item = MiniGameWhackItem::createCardItem(hole->size().at(0.5f, 0.25f));
  item->setOnTap({this, &MiniGameWhackBooLayer::selectCardItemMenuCallFunc, item});
  // The item lies between the back of the hole and its front at 2, so it seems to rise from
  // inside.
  addButton(*hole, item, {.z = 1});
  hole->add(Sprite::create(path(kHoleFront)), {.at = hole->center(), .z = 2});
  items_.push_back(item);
}

void MiniGameWhackBooLayer::updateTime() {
  if (isPlaying()) ++secondsPlayed_;
}

void MiniGameWhackBooLayer::createWhack() {
  if (!isPlaying()) return;
  wave_ = waves_.next(secondsPlayed_);
  for (const whackType type : wave_) initWhackType(type);
}

bool MiniGameWhackBooLayer::bPicSelected(whackType type, std::size_t count) const {
  // With `count` 5 the slots 0, 2 and 4 would be candidates, but 4 + 1 < 5 fails, so 0 and 2 are
  // looked at. Adding to `slot` keeps a `count` of 0 from wrapping round.
  for (std::size_t slot = 0; slot + 1 < count && slot < wave_.size(); slot += 2) {
    if (wave_[slot] == type) return true;
  }
  return false;
}

/// An item that finds no free hole is dropped.
void MiniGameWhackBooLayer::initWhackType(whackType type) {
  // Gathered afresh for each item, because `goOut` takes the chosen one out of the down state; two
  // items of a wave thus never share a hole.
  std::vector<MiniGameWhackItem*> free = items_;
  std::erase_if(free, [](const MiniGameWhackItem* item) { return !item->isDown(); });
  if (!free.empty()) free[roll(static_cast<int>(free.size()))]->goOut(type, secondsPlayed_);
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(MiniGameWhackItem* item) {
  if (!item->isUp()) return;
  if (item->loseShield()) {
    audio().playEffect(kShieldSound);
    return;
  }
  const WhackKind& kind = item->kind();
  addScore(kind.points);
  // The kind gives seconds while the game clock takes frames. A bomb's -5 makes this negative, and
  // a coin's 0 changes nothing.
  addFrames(kind.seconds * kFramesPerSecond);
  audio().playEffect(kind.sound);
  item->hit();
}

void MiniGameWhackBooLayer::play() {
  GameTimeUpdate();
  if (secondsLeft() <= 0) showGameOver();
}

/*
 * Runs a fishing game: builds the sea, the boat and the line, keeps fish, shells and bubbles
 * coming, and loops the reel's sound. A tap only changes the line's state; the line itself moves
 * in play(), which also counts the waits. Fish and shells move by their own updates and call back
 * here for the sound, a replacement or a freed place.
 */
#include "minigames/fishing/fishing_scene.h"

#include "engine/engine.h"
#include "minigames/fishing/sea_life.h"
#include "minigames/frame/game_bar.h"

using namespace engine;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;

constexpr int kFishAbout = 5;
constexpr int kMostShells = 2;

const std::string kSea = MiniGameUtil::getFishingPath("sea.png");
const std::string kSky = MiniGameUtil::getFishingPath("bg.png");
const std::string kBoat = MiniGameUtil::getFishingPath("chuan.png");
constexpr const char* kReelSound = "lagan.mp3";

}  // namespace

Scene* MiniGameFishingScene::scene() { return make<MiniGameFishingScene>()->buildScene(); }

MiniGameFishingScene::MiniGameFishingScene() : MiniGame(MiniGameId::Fishing), boat_(Sprite::create(kBoat)) {
  MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
  addBackdrop(kSea, 0);
  addBackdrop(kSky, kWaterLine);
  // The boat's left edge is at the middle of the frame, and a fifth of its height lies under the
  // water line.
  add(boat_, {.at = {kW / 2, kWaterLine - 0.2f * boat_->height()}, .anchor = {0, 0}});
  tackle_ = add(make<FishingTackle>(Vec2{kW / 2 + 2, kWaterLine + 0.63f * boat_->height()}), {.z = 1});
  listenToTouches(TouchMode::Watch);
}

void MiniGameFishingScene::addBackdrop(const std::string& picture, float y) {
  Sprite* backdrop = add(Sprite::create(picture), {.at = {kW / 2, y}, .anchor = {0.5f, 0}});
  backdrop->setScaleX(kW / backdrop->width());
}

void MiniGameFishingScene::goStart() {
  MiniGame::goStart();
  for (int i = 0; i < kFishAbout; ++i) addOneFishToScene();
}

bool MiniGameFishingScene::touchBegan(const Touch&) {
  tackle_->cast();
  return true;
}

void MiniGameFishingScene::update() {
  MiniGame::update();
  // Checked at each update, so that neither the line nor the catch has to end the sound:
  // hasCatch() turns false once the line is in.
  if (!isPlaying() || !tackle_->hasCatch()) stopSoundLagan();
}

void MiniGameFishingScene::play() {
  resumeSoundAfterPause();
  ++specialFishWait_.frames;
  GameTimeUpdate();
  if (framesLeft() == 0) showGameOver();
  tackle_->fishHookUpdate();
  addShelleToScene();
  addBubbleToScene();
}

void MiniGameFishingScene::addOneFishToScene() {
  auto* fish = add(make<FishTag>(*this, createRandomInt(1, FishTag::kKinds)), {.z = 2});
  // The end of the wait changes no fish that is already swimming; the next one added becomes
  // special.
  if (specialFishWait_.frames <= specialFishWait_.length) return;
  specialFishWait_.restart();
  fish->makeSpecial();
}

void MiniGameFishingScene::addShelleToScene() {
  // The count goes on while two shells are out, so when one goes after the wait is over, the next
  // call brings another.
  if (++shellWait_.frames <= shellWait_.length || shellsShown_ >= kMostShells) return;
  shellWait_.restart();
  add(make<ShellTag>(*this), {.z = 2});
  ++shellsShown_;
}

void MiniGameFishingScene::addBubbleToScene() {
  if (++bubbleWait_.frames < bubbleWait_.length) return;
  bubbleWait_.restart();
  for (int left = createRandomInt(1, 4); left > 0; --left) add(make<BubbleTag>(), {.z = 10});
}

void MiniGameFishingScene::playSoundLagan() {
  // Ends an earlier loop first, as reelSound_ holds just the latest effect and an older one could
  // not be stopped.
  stopSoundLagan();
  _playSoundLagan();
  schedule(&MiniGameFishingScene::_playSoundLagan, 2.0f);
}

void MiniGameFishingScene::_playSoundLagan() { reelSound_ = audio().playEffect(kReelSound); }

void MiniGameFishingScene::stopSoundLagan() {
  audio().stopEffect(std::exchange(reelSound_, EffectId::None));
  unschedule(&MiniGameFishingScene::_playSoundLagan);
}

// The pause button silences every effect. The reel starts again on the second frame after it.
void MiniGameFishingScene::resumeSoundAfterPause() {
  // Tested before the bar's flag, which is still set on the second frame; the other way round the
  // sound would never start again.
  if (resuming_) {
    resuming_ = bar().paused = false;
    if (tackle_->hasCatch()) playSoundLagan();
  } else if (bar().paused) {
    resuming_ = true;
  }
}

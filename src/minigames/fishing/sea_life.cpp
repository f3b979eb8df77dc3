/*
 * Moves what lives in the fishing game's sea and carries a catch from the hook to the boat. A
 * catch starts out free, when live() moves it or counts its time and tries bite(). Once hooked it
 * follows the hook until the line stops reeling; then actions fly it to the boat, where land()
 * scores it. Landed or not, it goes through leave(), which tells the scene, so that fish are
 * replaced and shells counted. Bubbles take no part in this and only rise and burst.
 */
#include "minigames/fishing/sea_life.h"

#include "engine/engine.h"
#include "minigames/fishing/fishing_scene.h"
#include "minigames/frame/actors.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;
constexpr float kH = kMiniGameSizeDevice.height;
constexpr float kWaterLine = MiniGameFishingScene::kWaterLine;

constexpr int kLastSmallFish = 5;
constexpr float kSpecialSpeed = 2.1f;
constexpr int kSpecialFrames = 300;
constexpr int kShellFadeFrames = 90;
constexpr float kShellFadeSeconds = 1.5f;

constexpr auto path = MiniGameUtil::getFishingPath;
const std::string kFish = path("y");
const std::string kShell = path("beike");
const std::string kBubble = path("pao.png");
const std::string kPointsSign = path("j");
const std::string kTimeSign = path("j5s.png");

/// From `least` to `most` tenths.
float pickTenths(int least, int most) { return createRandomInt(least, most) / 10.0f; }

void showSign(Node& game, const Picture& sign, Vec2 place, float rise) {
  // The sign is added to the game and not to the catch, so it stays when the catch is removed.
  game.add(Sprite::create(sign), {.at = place, .z = 10})->run(riseAndVanish(0.5f, rise));
}

ActionPtr tumble(Vec2 place, float scale, float degrees) {
  return spawn(moveTo(1.0f, place), scaleTo(1.0f, scale), rotateBy(1.0f, degrees));
}

}  // namespace

FishingCatch::FishingCatch(MiniGameFishingScene& game, Picture picture, Handling handling)
    : Sprite(std::move(picture)), game_(game), handling_(handling) {
  setUpdating(true);
}

void FishingCatch::update() {
  if (state_ == State::Free) {
    live();
  } else if (state_ == State::Hooked) {
    hang();
  }
}

bool FishingCatch::bite() {
  // The first to ask gets the hook: take() marks it as full, and canTake() then refuses all others
  // until the line is in.
  if (!game_.tackle().canTake(boundingBox())) return false;
  state_ = State::Hooked;
  game_.tackle().take(handling_.reelSpeed);
  game_.playSoundLagan();
  return true;
}

void FishingCatch::hang() {
  if (game_.tackle().state() != FishingTackle::State::Reeling) return flyToBoat();
  const Node& hook = game_.tackle().hook();
  setPosition(hook.position() - Vec2{0, handling_.hang * hook.height()});
}

void FishingCatch::flyToBoat() {
  state_ = State::Flying;
  setRotation(0);
  // Two legs of a second each. update() does nothing in the flying state, so the catch no longer
  // follows the hook.
  run(sequence(tumble(game_.dropPoint(), 0.6f, 360), tumble(game_.boatPoint(), handling_.lastScale, 480),
               call(this, &FishingCatch::land)));
}

void FishingCatch::land() {
  game_.addScore(handling_.points);
  showSign(game_, numbered(kPointsSign, handling_.points), game_.boatPoint(), 50);
  audio().playEffect(kCatchSound);
  leave();
}

FishTag::FishTag(MiniGameFishingScene& game, int number)
    : FishingCatch(game, numbered(kFish, number),
                   number <= kLastSmallFish
                       ? Handling{.points = 2, .reelSpeed = 1, .hang = 1, .lastScale = 0.1f}
                       : Handling{.points = 5, .reelSpeed = 0.5f, .hang = 1, .lastScale = 0.1f}) {
  const bool leftwards = createRandomInt(0, 9) < 5;
  speed_ = (1 + pickTenths(0, 10)) * (leftwards ? -1 : 1);
  setY(createRandomInt(static_cast<int>(0.1f * kH), static_cast<int>(kWaterLine - 2 * height())));
  // Starts 1 to 1.5 lengths outside, short of the 2 lengths at which live() removes it: a fish 80
  // long starts 80 to 120 beyond the edge and goes when it is more than 160 beyond.
  const float outside = (1 + pickTenths(0, 5)) * length_;
  setX(leftwards ? kW + outside : -outside);
  setFlippedX(!leftwards);
  setAnchor({0.3f, 0.5f});
}

void FishTag::makeSpecial() {
  special_ = true;
  // Keeps the direction, and is a little faster than the 2 points a frame that other fish reach at
  // most. Points and reel speed stay those of the number the fish was made with.
  speed_ = std::copysign(kSpecialSpeed, speed_);
  const std::string frames = kFish + format("%d_", createRandomInt(11, 12));
  setPicture(numbered(frames, 1));
  run(forever(animate(0.1f, numbered(frames, {1, 2, 3, 4}))));
}

void FishTag::live() {
  setX(x() + speed_);
  if (x() < -2 * length_ || x() > kW + 2 * length_) return leave();
  if (!bite()) return;

  setFlippedX(false);
  setRotation(game().tackle().angle() + 90);
  if (special_) {
    stopActions();
    // The time is given on hooking, not on landing.
    game().addFrames(kSpecialFrames);
    showSign(game(), kTimeSign, position(), 60);
  }
}

void FishTag::leave() {
  // Comes before the removal, so that nothing of this fish is used once it has left its parent.
  game().addOneFishToScene();
  removeFromParent();
}

ShellTag::ShellTag(MiniGameFishingScene& game)
    : FishingCatch(game, numbered(kShell, 1), {.points = 10, .reelSpeed = 1, .hang = 0, .lastScale = 0.2f}),
      life_(createRandomInt(4, 6) * MiniGame::kFramesPerSecond) {
  place({.at = {kW * pickTenths(2, 8), randomFraction() * kH / 10 + 25}, .opacity = 0});
  run(fadeIn(kShellFadeSeconds));
}

void ShellTag::live() {
  if (++frames_ >= life_) {
    // Without updates the shell can no longer be hooked, and this branch does not run again during
    // the fade.
    setUpdating(false);
    stopActions();
    run(sequence(fadeOut(kShellFadeSeconds), call(this, &ShellTag::leave)));
    return;
  }
  if (frames_ == kShellFadeFrames) {
    stopActions();
    // The fade-in runs by seconds and this count by frames, so the fade may be cut short here and
    // the opacity is set outright.
    setOpacity(kOpaque);
    run(forever(animate(0.5f, numbered(kShell, {1, 2, 3, 2, 1}))));
  }
  if (frames_ >= kShellFadeFrames && game().isPlaying()) bite();
}

void ShellTag::leave() {
  game().forgetShell();
  removeFromParent();
}

BubbleTag::BubbleTag() : Sprite(kBubble), burstY_(kWaterLine - createRandomInt(30, 100) - height()) {
  place({.at = {kW * pickTenths(2, 8), -height()}, .scale = pickTenths(0, 10)});
  run(forever(moveBy(0.5f, {0, (1 + pickTenths(0, 10)) * 30})));
  setUpdating(true);
}

void BubbleTag::update() {
  if (y() < burstY_) return;
  // Ends the check, or each further frame would start the fade anew.
  setUpdating(false);
  stopActions();
  run(sequence(fadeOut(1.0f), removeSelf()));
}

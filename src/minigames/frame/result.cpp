/*
 * Promises the coins of a finished round, shows them with the scores on a panel, and pays them
 * when the player leaves. Quit and Restart both go through leave, which pays and pops the game's
 * scene; they then replace the scene that lies under it. The panel is a child of the game's scene,
 * so one pop takes both away.
 */
#include "minigames/frame/result.h"

#include "engine/engine.h"
#include "kit/app/progress.h"
#include "kit/app/routes.h"
#include "minigames/frame/main_page.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr const char* kPanel = "gfbar.png";
constexpr const char* kScoreTitle = "sc.png";
constexpr const char* kBestTitle = "hs.png";

/// So that a finger still tapping from the game does not skip the result.
constexpr int kFramesUntilReady = 32;

Sprite* spinningCoin() {
  std::vector<Picture> frames;
  for (int frame = 1; frame <= 8; ++frame) {
    // Gives jb01.png to jb08.png; at 0.1 seconds each, a turn takes 0.8.
    frames.emplace_back(MiniGameUtil::getUICommonPath(format("jb0%d.png", frame)));
  }
  Sprite* coin = Sprite::create(frames.front());
  coin->run(forever(animate(0.1f, frames)));
  return coin;
}

}  // namespace

Scene* MiniGameResult::scene(int score, int coins, int best) {
  return containerOf(make<MiniGameResult>(score, coins, best));
}

MiniGameResult::MiniGameResult(int score, int coins, int best) : coins_(coins), veil_(addVeil(*this)) {
  progress::promiseCoins(coins);
  initResultLayer(score, best);
  setUpdating(true);
}

void MiniGameResult::initResultLayer(int score, int best) {
  constexpr auto kCentred = MiniGameImageLabelSpriteTextAlignment::Center;
  Sprite* panel = veil_->add(commonSprite(kPanel), {.at = kMiniGameSizeDevice.center(), .scale = 0.3f});
  const Size size = panel->size();
  panel->add(commonSprite(kScoreTitle), {.at = size.at(0.5f, 0.82f)});
  panel->add(commonNumber("time_", score, kCentred), {.at = size.at(0.5f, 0.72f)});
  panel->add(commonSprite(kBestTitle), {.at = size.at(0.5f, 0.65f)});
  panel->add(commonNumber("time_", best, kCentred), {.at = size.at(0.5f, 0.55f)});
  panel->add(spinningCoin(), {.at = size.at(0.4f, 0.44f)});
  panel->add(commonNumber("hs_", coins_), {.at = size.at(0.48f, 0.39f)});
  addButton(*panel, commonButton("quit1.png", "quit2.png", {this, &MiniGameResult::Quit}),
            {.at = size.at(0.5f, -0.1f), .scale = 0.7f});
  panel->run(scaleTo(0.3f, 1.0f));
}

void MiniGameResult::initGameOver() {
  Sprite* words =
      veil_->add(commonSprite("gameOver.png"), {.at = kMiniGameSizeDevice.center(), .scale = 0.3f});
  words->run(sequence(scaleTo(1.0f, 1.2f), fadeOut(0.5f)));
  veil_->setOpacity(0);
  veil_->run(fadeTo(0.5f, 150));
}

void MiniGameResult::Quit() {
  if (leave()) director().replaceScene(MiniGameMainPage::scene(false));
}

void MiniGameResult::Restart() {
  if (leave()) director().replaceScene(routes::miniGame(static_cast<int>(game_)));
}

bool MiniGameResult::leave() {
  // The time is tested first, so an early tap leaves `paid_` alone: at frame 31 it returns false
  // and changes nothing, at frame 32 the exchange yields the old false and goes on, and a later
  // tap finds true.
  if (frames_ < kFramesUntilReady || std::exchange(paid_, true)) return false;
  audio().playEffect(kButtonSound);
  upLoadData();
  director().popScene();
  return true;
}

void MiniGameResult::upLoadData() const {
  // The hub page reads this as it is built and starts without taking taps unless it is zero, so it
  // must be set before Quit makes that page.
  getCoin = coins_;
  progress::payPromisedCoins();
}

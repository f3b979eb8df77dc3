/*
 * Shows the score, the time and the target above a running game, and opens the pause screen. The
 * game hands over its figures with getScoreAndTimer(), which only stores them; update() puts them
 * on the labels and sounds the ticks. Whether there is a clock or a target bar is settled on
 * construction. Pausing leaves a flag behind for the game to read and clear.
 */
#include "minigames/frame/game_bar.h"

#include "engine/engine.h"
#include "minigames/frame/games.h"
#include "minigames/frame/pause.h"
#include "minigames/frame/shared_service.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;
constexpr float kH = kMiniGameSizeDevice.height;
constexpr float kFiguresY = 0.82f * kH - 20;

constexpr const char* kAwning = "ui_ad.png";
constexpr const char* kAwningHem = "ui_add.png";
constexpr const char* kBoard = "gamebar1.png";
constexpr const char* kScoreTitle = "sc.png";
constexpr const char* kDigits = "time_";

}  // namespace

MiniGameCommomBgLayer* MiniGameCommomBgLayer::creatUILayer(bool hasClock, int seconds) {
  return make<MiniGameCommomBgLayer>(hasClock, seconds);
}

MiniGameCommomBgLayer::MiniGameCommomBgLayer(bool hasClock, int seconds) : seconds_(seconds) {
  Node& top = addTopLayer(*this, 5);
  addBar(top, kAwning);
  addBar(top, kAwningHem, 50);
  Sprite& board = addBar(top, kBoard, 70);
  addBarButton(board, commonButton("pause1.png", "pause2.png", {this, &MiniGameCommomBgLayer::Pause}),
               0.6f * board.height());

  if (hasClock) initTimer(top);
  top.add(commonSprite(kScoreTitle), {.at = {0.45f * kW, 0.84f * kH - 20}});
  scoreLabel_ = top.add(commonNumber(kDigits, score_), {.at = {0.55f * kW, kFiguresY}});
  if (MiniGameSharedService::getGameInstance()->prop) addTargetBar(top, board);
  setUpdating(true);
}

void MiniGameCommomBgLayer::initTimer(Node& top) {
  Sprite* clock = commonSprite("clock.png");
  top.add(clock, {.at = {clock->width() / 2, 0.845f * kH - 20}});
  clockLabel_ = top.add(commonNumber(kDigits, seconds_), {.at = {1.05f * clock->width(), kFiguresY}});
}

void MiniGameCommomBgLayer::addTargetBar(Node& top, const Node& board) {
  Sprite* bar = commonSprite("targetbar.png");
  // Half of both heights together is the distance between two centres at which the edges meet,
  // here measured down from kH - 78.
  top.add(bar, {.at = {kW / 2, kH - 78 - (board.height() + bar->height()) / 2}, .opacity = 200});
  // Read once, so chooseMiniGame() has to set the target before the bar is made.
  bar->add(commonNumber(kDigits, targetScore, MiniGameImageLabelSpriteTextAlignment::Center),
           {.at = bar->size().at(0.5f, 0)});
}

void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int score) {
  seconds_ = seconds;
  score_ = score;
}

void MiniGameCommomBgLayer::update() {
  if (clockLabel_ && seconds_ >= 0) {
    // Starting from 11, the first tick comes at 10 or below. If added time lifts the clock from 8
    // to 13, it stays silent until 7, because only a second lower than the last ticked one counts.
    if (seconds_ < lastTickedSecond_) {
      audio().playEffect("counter.mp3");
      lastTickedSecond_ = seconds_;
    }
    clockLabel_->showNumber(seconds_);
  }
  if (score_ >= 0) scoreLabel_->showNumber(score_);
}

void MiniGameCommomBgLayer::Pause() {
  // Comes first, or it would cut off the button's own sound too.
  audio().stopAllEffects();
  audio().playEffect(kButtonSound);
  director().pushScene(MiniGamePause::scene());
  paused = true;
}

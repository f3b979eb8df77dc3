/*
 * Runs a game from its opening to its result as a small state machine. A game counts as playing
 * from its construction; an opening added by buildScene sets it waiting until the overlay calls
 * goStart. Each update then runs one frame of play, until endPlay or showGameOver stops it. The
 * panels are laid over the game as children of the same scene. buildScene must come before the
 * first report, since it sets the bar.
 */
#include "minigames/frame/mini_game.h"

#include <algorithm>

#include "kit/app/progress.h"
#include "minigames/frame/game_bar.h"
#include "minigames/frame/game_over.h"
#include "minigames/frame/openings.h"
#include "minigames/frame/result.h"

using namespace engine;

namespace {

constexpr int kBackgroundZ = -2;
constexpr int kBarZ = 3;
constexpr int kOverlayZ = 10;

}  // namespace

// A game of 30 seconds starts with 30 * 60 = 1800 frames; after the first one, 1799 / 60 gives 29
// seconds left.
MiniGame::MiniGame(MiniGameId id) : id_(id), framesLeft_(miniGameInfo(id).seconds * kFramesPerSecond) {
  setUpdating(true);
}

Scene* MiniGame::buildScene(const std::string& background, int z) {
  const MiniGameInfo& info = miniGameInfo(id_);
  Scene* scene = Scene::create();
  if (!background.empty()) scene->add(MiniGameBgLayer::layerWithFile(background), {.z = kBackgroundZ});
  scene->add(this, {.z = z});
  bar_ = scene->add(MiniGameCommomBgLayer::creatUILayer(info.seconds > 0, info.seconds), {.z = kBarZ});

  if (info.opening == MiniGameOpening::CountDown) initCountDownLayer();
  if (info.opening == MiniGameOpening::TapToStart) initTapLayer();
  return scene;
}

void MiniGame::initCountDownLayer() { waitBehind(MiniGameCountDownLayer::scene(this)); }

void MiniGame::initTapLayer() { waitBehind(MiniGameTapLayer::scene(this)); }

void MiniGame::waitBehind(Scene* opening) {
  parent()->add(opening, {.z = kOverlayZ});
  state_ = State::Waiting;
}

void MiniGame::addScenery(const std::string& picture) {
  add(Sprite::create(picture), {.at = kMiniGameSizeDevice.at(0.5f, 0), .anchor = {0.5f, 0}, .z = -1});
}

void MiniGame::update() {
  if (state_ == State::Playing) {
    play();
  } else {
    ChangeStateToResult();
  }
}

void MiniGame::ChangeStateToResult() {
  if (state_ == State::GameOverDue) showGameOver();
}

void MiniGame::GameTimeUpdate() {
  --framesLeft_;
  report();
}

void MiniGame::report() { bar_->getScoreAndTimer(secondsLeft(), score_); }

void MiniGame::endPlay() {
  // A call after the end changes nothing, so it cannot bring up another panel.
  if (isPlaying()) state_ = State::GameOverDue;
}

void MiniGame::showGameOver() {
  state_ = State::Over;
  parent()->add(MiniGameGameOver::scene(this), {.z = kOverlayZ});
}

void MiniGame::ToResult() {
  // The result panel promises the reward; the best score is saved with it.
  progress::saveTogether([this] {
    // The record and the reward take the raw score: -5 goes to both as -5, and the panel shows 0.
    const int best = recordMiniGameScore(id_, score_);
    const int shownScore = std::max(score_, 0);  // the panel's digits have no minus sign
    parent()->add(MiniGameResult::scene(shownScore, miniGameReward(id_, score_), best), {.z = kOverlayZ});
  });
}

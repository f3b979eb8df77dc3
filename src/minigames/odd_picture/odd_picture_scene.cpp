/*
 * Lays out a grid with one odd picture, judges the first touch on a cell and then brings the next
 * grid. A pick marks the cell, fades the grid out and sets framesUntilRebuild_, which play()
 * counts down before the cells are replaced. Touches have no effect during that countdown, so each
 * grid is answered once. Right picks raise hits_, from which the rules choose how hard the next
 * grid is.
 */
#include "minigames/odd_picture/odd_picture_scene.h"

#include "engine/engine.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getFindDiffPath;

constexpr float kGap = 10;
constexpr float kFade = 0.5f;
// Should outlast kFade, or the old pictures would vanish half faded: at 60 frames a second this is
// about 0.67 s against 0.5 s.
constexpr int kRebuildFrames = 40;
constexpr int kPointsPerHit = 2;

struct Verdict {
  const char* marker;
  const char* sound;
};

// Each sound's name says the opposite of what it sounds like.
constexpr Verdict kRight{.marker = "select2.png", .sound = "touchWrong.mp3"};
constexpr Verdict kWrong{.marker = "select1.png", .sound = "touchCorrect.mp3"};

Picture tile(int number) { return path(format("a%d.png", number)); }

}  // namespace

Scene* MiniGameFindDiffScene::scene() { return make<MiniGameFindDiffScene>()->buildScene(boothBackground()); }

MiniGameFindDiffScene::MiniGameFindDiffScene()
    : MiniGame(MiniGameId::OddPicture), marker_(add(Sprite::create(path(kWrong.marker)), {.z = 2})) {
  addScenery(path("easel.png"));
  marker_->setVisible(false);
  InitPicMatrix();
  listenToTouches(TouchMode::Watch);
}

/// The grid is centred in the lower nine tenths of the frame.
void MiniGameFindDiffScene::InitPicMatrix() {
  const OddPictureGrid grid = rules_.nextGrid(hits_);
  const Size cellSize = tile(1).size();
  const Size pitch{cellSize.width + kGap, cellSize.height + kGap};
  // Centre of the bottom left cell. Three columns and two rows put it one pitch to the left of the
  // grid's centre and half a pitch below it.
  const Vec2 first = kMiniGameSizeDevice.at(0.5f, 0.45f) - pitch.at(grid.columns - 1, grid.rows - 1) * 0.5f;

  for (int column = 0; column < grid.columns; ++column) {
    for (int row = 0; row < grid.rows; ++row) {
      const bool odd = row == grid.oddRow && column == grid.oddColumn;
      Sprite* cell = Sprite::create(tile(odd ? grid.oddPicture : grid.regularPicture));
      cells_.push_back(add(cell, {.at = first + pitch.at(column, row), .opacity = 0, .z = 2}));
      cell->run(fadeIn(kFade));
      if (odd) oddCell_ = cell;
    }
  }
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
  marker_->setVisible(false);
  // The list is emptied as its cells are removed, so InitPicMatrix() starts from none and no touch
  // is tested against an old cell.
  for (Sprite* cell : std::exchange(cells_, {})) cell->removeFromParent();
  InitPicMatrix();
}

bool MiniGameFindDiffScene::touchBegan(const Touch& touch) {
  for (const Sprite* cell : cells_) {
    // Tested for every cell, because pick() starts the countdown and so keeps the same touch from
    // picking a second one.
    if (framesUntilRebuild_ == 0 && cell->covers(touch.position)) pick(*cell);
  }
  return true;
}

void MiniGameFindDiffScene::pick(const Sprite& cell) {
  const bool right = &cell == oddCell_;
  if (right) {
    addScore(kPointsPerHit);
    ++hits_;
  }
  const Verdict& verdict = right ? kRight : kWrong;
  audio().playEffect(verdict.sound);
  marker_->setPicture(path(verdict.marker));
  // The fade after the previous pick left the marker transparent, so its opacity is set anew.
  marker_->place({.at = cell.position(), .opacity = kOpaque});
  marker_->setVisible(true);
  marker_->run(fadeOut(kFade));
  for (Sprite* each : cells_) {
    // An early touch can come while the cells still fade in, and that action would work against
    // the fade-out.
    each->stopActions();
    each->run(fadeOut(kFade));
  }
  framesUntilRebuild_ = kRebuildFrames;
}

void MiniGameFindDiffScene::play() {
  GameTimeUpdate();
  if (framesLeft() == 0) return showGameOver();
  if (framesUntilRebuild_ > 0 && --framesUntilRebuild_ == 0) ChangMatrixStyle();
}

/*
 * Turns drags into judged swipes and acts them out frame by frame. `touchMoved` hands a long
 * enough drag to `judge`, which leaves the result in `swipe_`; `play` then has `ChangeSortArray`
 * animate it, and at the end clear it and score. No further swipe is taken while `swipe_` is set,
 * so the front of `column_` is the same toy from judgement to scoring. A new toy is chosen by the
 * score of that moment, which also decides how many boxes show.
 */
#include "minigames/sorting/sorting_scene.h"

#include "engine/engine.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getSortingPath;

constexpr const char* kChute = "kuang.png";
constexpr const char* kBox = "xiangzi.png";

constexpr Vec2 kColumnFoot = kMiniGameSizeDevice.at(0.5f, 0.2f);
constexpr int kColumnLength = 4;
constexpr std::array kBoxPoints{
    kMiniGameSizeDevice.at(0.2f, 0.1f),
    kMiniGameSizeDevice.at(0.8f, 0.1f),
    kMiniGameSizeDevice.at(0.8f, 0.3f),
    kMiniGameSizeDevice.at(0.2f, 0.3f),
};

constexpr float kLeastSwipe = 0.1f * kMiniGameSizeDevice.width;
/// A swipe starts left of this: a little to the right of the column.
constexpr float kSwipeStartBound = 0.4f * kMiniGameSizeDevice.height;
// Fifteen frames last 0.25 seconds at 60 frames a second, so this and `kSortFrames` have to change
// together, or the toy is removed before it arrives or lingers after.
constexpr float kSortSeconds = 0.25f;
constexpr int kSortFrames = 15;

Picture toyPicture(int toy) { return path(format("d%d.png", toy)); }

}  // namespace

Scene* MiniGameSortingScene::scene() { return make<MiniGameSortingScene>()->buildScene(boothBackground()); }

MiniGameSortingScene::MiniGameSortingScene()
    : MiniGame(MiniGameId::Sorting), itemLayer_(&minigames::addTopLayer(*this, 1)) {
  InitSortArray();
  itemLayer_->add(Sprite::create(path(kChute)), {.at = kColumnFoot});
  addBoxes();
  listenToTouches(TouchMode::Watch);
}

void MiniGameSortingScene::InitSortArray() {
  while (column_.size() < kColumnLength) SortInitOneActor();
}

void MiniGameSortingScene::addBoxes() {
  for (int index = 0; index < SortingRules::kBoxCount; ++index) {
    Sprite* box = itemLayer_->add(Sprite::create(path(kBox)), {.at = kBoxPoints[index], .scale = 0.8f});
    box->add(Sprite::create(toyPicture(rules_.toyOf(index))),
             {.at = box->size().at(0.5f, 0.4f), .scale = 0.6f});
    boxes_[index] = box;
  }
  showBoxesInPlay();
}

void MiniGameSortingScene::showBoxesInPlay() {
  for (int index = 0; Node * box : boxes_) box->setVisible(index++ < SortingRules::boxesInPlay(score()));
}

/// Puts a new toy on top of the column.
void MiniGameSortingScene::SortInitOneActor() {
  const int box = rules_.nextBox(score());
  auto* toy = make<SortActor>(toyPicture(rules_.toyOf(box)), box);
  // Slot 0 stands on the foot and slot n stands n toy heights above it, so the place is worked out
  // before the toy joins `column_`.
  const Vec2 place = kColumnFoot + toy->size().at(0, static_cast<float>(column_.size()));
  column_.push_back(itemLayer_->add(toy, {.at = place, .z = 1}));
}

bool MiniGameSortingScene::touchBegan(const Touch& touch) {
  startXOfFinger_[touch.id] = touch.position.x;
  return true;
}

void MiniGameSortingScene::touchMoved(const Touch& touch) {
  const auto start = startXOfFinger_.find(touch.id);
  // A drag begun while a swipe is acted out can still count afterwards, because its distance is
  // taken from where the finger came down.
  if (!takesSwipes() || start == startXOfFinger_.end() || start->second >= kSwipeStartBound) return;
  const float distance = touch.position.x - start->second;
  if (std::abs(distance) > kLeastSwipe) judge(distance > 0);
}

void MiniGameSortingScene::touchEnded(const Touch& touch) {
  startXOfFinger_.erase(touch.id);
  swipeTaken_ = false;
}

void MiniGameSortingScene::judge(bool toTheRight) {
  // Boxes 1 and 2 stand at 0.8 of the width and boxes 0 and 3 at 0.2, with the column at 0.5, so
  // only the side matters and not the height.
  const bool boxIsToTheRight = kBoxPoints[column_.front()->box()].x > kColumnFoot.x;
  swipe_ = toTheRight == boxIsToTheRight ? Swipe::Right : Swipe::Wrong;
  swipeFrames_ = 0;
  swipeTaken_ = true;
  audio().playEffect(swipe_ == Swipe::Right ? format("slRight%d.mp3", createRandomInt(1, 3)) : "slWrong.mp3");
}

void MiniGameSortingScene::play() {
  GameTimeUpdate();
  if (framesLeft() == 0) return showGameOver();
  if (swipe_ != Swipe::None) ChangeSortArray();
}

/// A swipe's first frame starts its animation, which is then given `kSortFrames`.
void MiniGameSortingScene::ChangeSortArray() {
  const int frame = swipeFrames_++;
  if (frame == 0 && swipe_ == Swipe::Right) sendLowestToItsBox();
  if (frame == 0 && swipe_ == Swipe::Wrong) column_.front()->run(blink(kSortSeconds, 5));
  // `swipe_` is cleared after a wrong swipe as well, or no other could follow; only a right one
  // goes on to score.
  if (frame == kSortFrames && std::exchange(swipe_, Swipe::None) == Swipe::Right) countLowest();
}

void MiniGameSortingScene::sendLowestToItsBox() {
  // Comes first, so the new toy starts in slot 4 and slides down to slot 3 with the rest. The
  // score is still the old one: the sixth right swipe draws from two boxes, and the third box
  // shows before a toy for it can arrive.
  SortInitOneActor();
  SortActor& lowest = *column_.front();
  lowest.run(spawn(moveTo(kSortSeconds, kBoxPoints[lowest.box()]), scaleTo(kSortSeconds, 0.1f)));
  for (std::size_t slot = 1; slot < column_.size(); ++slot) {
    column_[slot]->run(moveTo(kSortSeconds, column_[slot - 1]->position()));
  }
}

void MiniGameSortingScene::countLowest() {
  column_.front()->removeFromParent();
  column_.pop_front();
  addScore(1);
  showBoxesInPlay();
}

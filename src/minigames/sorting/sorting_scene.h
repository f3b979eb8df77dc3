#pragma once

#include <deque>
#include <map>

#include "minigames/frame/mini_game.h"
#include "minigames/sorting/sorting_rules.h"

/// A toy in the sorting game's column.
class SortActor : public engine::Sprite {
 public:
  SortActor(engine::Picture picture, int box) : Sprite(std::move(picture)), box_(box) {}

  /// Where it belongs.
  int box() const { return box_; }

 private:
  int box_;
};

/// Sorting: the lowest toy of a column is swiped to the side whose box shows it. A right swipe sends it in
/// and lets the column down; a wrong one only costs a moment.
class MiniGameSortingScene : public MiniGame {
 public:
  static engine::Scene* scene();

  MiniGameSortingScene();

 protected:
  void play() override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;
  void touchCancelled(const engine::Touch& touch) override { touchEnded(touch); }

 private:
  /// The swipe that is being acted out.
  enum class Swipe { None, Right, Wrong };

  void InitSortArray();
  void addBoxes();
  void showBoxesInPlay();
  void SortInitOneActor();
  bool takesSwipes() const { return swipe_ == Swipe::None && !swipeTaken_; }
  void judge(bool toTheRight);
  void ChangeSortArray();
  void sendLowestToItsBox();
  void countLowest();

  SortingRules rules_;
  Node* itemLayer_;
  std::array<Node*, SortingRules::kBoxCount> boxes_{};
  std::deque<SortActor*> column_;  // lowest first

  std::map<int, float> startXOfFinger_;
  bool swipeTaken_ = false;  // until the finger lifts
  Swipe swipe_ = Swipe::None;
  int swipeFrames_ = 0;
};

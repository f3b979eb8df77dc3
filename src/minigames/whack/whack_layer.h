#pragma once

#include <vector>

#include "minigames/frame/mini_game.h"
#include "minigames/whack/whack_item.h"

/// Whack: waves of items rise out of nine holes and are tapped. Coins score, a clock gives five seconds and a
/// bomb takes five. The waves go by the seconds played, which neither changes.
class MiniGameWhackBooLayer : public MiniGame {
 public:
  static engine::Scene* scene();

  MiniGameWhackBooLayer();

  /// Clears the board and lays it out again, with every item down.
  void restMenu();
  /// Whether the latest wave has that type in one of its even slots below `count`, rounded down to even.
  bool bPicSelected(whackType type, std::size_t count) const;

 protected:
  void play() override;

 private:
  void initAllCardItem();
  void addHole(engine::Vec2 place);
  void updateTime();
  void createWhack();
  void initWhackType(whackType type);
  void selectCardItemMenuCallFunc(MiniGameWhackItem* item);

  WhackWaves waves_;
  std::vector<whackType> wave_;
  std::vector<MiniGameWhackItem*> items_;
  int secondsPlayed_ = 0;
};

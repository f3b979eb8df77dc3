#pragma once

#include <vector>

#include "minigames/card_memory/card_item.h"
#include "minigames/frame/mini_game.h"

/// Card memory: the cards are turned two at a time. A pair stays face up; a wrong pair costs a point and
/// turns back. There is no clock, so the game ends with the last pair or the last point.
class MiniGameCardMemoryLayer : public MiniGame, public MiniGamePurchaseFinishedDelegate {
 public:
  static engine::Scene* scene();

  MiniGameCardMemoryLayer();

  /// Lays the offer to unlock for coins over the game.
  void restMenu();

 protected:
  void play() override;

 private:
  void initAllCardItem();
  void selectCardItemMenuCallFunc(MiniGameCardItem* card);

  std::vector<MiniGameCardItem*> cards_;
  MiniGameCardItem* first_ = nullptr;
  MiniGameCardItem* second_ = nullptr;
};

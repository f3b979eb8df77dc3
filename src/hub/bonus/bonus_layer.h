#pragma once

#include <array>

#include "engine/widgets/menu.h"

/// The daily bonus: three chests, of which the player opens one. The bonus counts as taken from the tap, its
/// coins arrive when the lid is open, and the layer then shows what the others held and removes itself.
class YR_BonusLayer : public engine::Layer {
 public:
  static YR_BonusLayer* create() { return engine::make<YR_BonusLayer>(); }

  YR_BonusLayer();

  /// From `lowest` to `highest`, both included.
  static int createRandomInt(unsigned lowest, unsigned highest);

 private:
  void InitBox();
  void setBoxesEnabled(bool enabled);
  void showPrize();

  // In the order in which they happen.
  void layerEnterActionEnd() { setBoxesEnabled(true); }
  void OpenBox(engine::MenuItem* box);
  void CountDownAgain();
  void boxMoveEnd();
  void boxOpenEnd();
  void addCoinsMoveEnd();
  void boxLayerMoveEnd() { removeFromParent(); }

  Node* boxLayer_;
  std::array<engine::MenuItem*, 3> boxes_{};
  engine::Sprite* openedBox_ = nullptr;
  int prize_ = 0;
};

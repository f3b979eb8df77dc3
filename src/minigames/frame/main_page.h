#pragma once

#include "minigames/frame/games.h"
#include "minigames/frame/scroll_view.h"
#include "minigames/frame/widgets.h"

/// The hub page: the grid of games under a bar with the coin counter. It is pushed over another screen and
/// pops back to it. After a game that paid, it first flies a coin from that game's cell into the counter and
/// counts the reward in, and takes no taps until then.
class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
 public:
  /// With `keepProp` false, the prop that the mini-games hold is dropped first.
  static engine::Scene* scene(bool keepProp);

  /// Joins the scene and fills it.
  explicit MiniGameMainPage(engine::Scene& scene);

  int numberOfCellInScrollView(MiniGameScrollView*) override { return kMiniGameCount; }
  int numberOfCellInARow(MiniGameScrollView*) override { return 2; }
  engine::Size sizeOfCellInScrollView(MiniGameScrollView*) override { return {152, 152}; }
  engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView*, int index) override;
  float coveredHeightOfScrollView(MiniGameScrollView*) override { return topBar_->worldBox().height; }

 protected:
  void update() override;

 private:
  void addCoinCounter();

  void selectCellInScrollItemMenuCallFunc(MiniGameId game);
  void closeMainPage();
  void goBack();
  void moveCoinToAim();
  void addCoinUpdate();

  Node* topLayer_;
  Node* topBar_;
  engine::MenuItem* closeButton_;
  MiniGameImageLabelSprite* coinLabel_ = nullptr;
  engine::Vec2 aimPoint_;  // in the top layer
  engine::Sprite* cellCoin_ = nullptr;
  engine::Sprite* flyingCoin_ = nullptr;
  int coinsShown_;
  bool enabled_ = getCoin == 0;
};

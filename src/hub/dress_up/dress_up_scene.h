#pragma once

#include <map>

#include "hub/dialogs/offer_dialogs.h"
#include "hub/dress_up/wardrobe.h"
#include "kit/ui/base_scene.h"
#include "kit/ui/pop_scroll_view.h"

class Baby;
class PZMenuLockItemImage;

/// The dressing room. Each category's button opens a grid of its items, and the item picked there goes on the
/// baby; a touch anywhere else makes her laugh. Next carries her, bed and all, to the display scene.
class LX_DressUp : public PZBaseScene, public PZScrollViewDelegate, public LW_ClothingPurchaseDelegate {
 public:
  static engine::Scene* scene();

  /// Joins the scene and fills it.
  explicit LX_DressUp(engine::Scene& scene);

 private:
  enum class Command { Cancel, Next };

  void initMenuItem(Node& layer);
  void addNextAndCancel(Node& nextLayer, Node& stripLayer);
  void initBody();
  void addGift(Node& layer);
  static void addToolBar(engine::Scene& scene);

  bool touchBegan(const engine::Touch& touch) override;
  void shscrollViewmenuCallBack(const ClothingCategory* category);
  void selectCellInScrollItemMenuCallFunc(PZScrollView* view, PZMenuLockItemImage* cell, int item);
  void offerCategory();
  void putOn(int item);
  void menuCallBack(Command command);
  void handOverBaby();

  int numberOfCellInScrollView(PZScrollView*) override { return ClothingCategory::kItems; }
  int numberOfCellInARow(PZScrollView*) override { return 3; }
  engine::Size sizeOfCellInScrollView(PZScrollView*) override { return {105, 105}; }
  engine::MenuItem* itemInScrollViewAtIndex(PZScrollView* view, int index) override;
  void onClothingPurchaseSucceeded(int unlockId) override;

  Node* babyLayer_ = nullptr;
  Baby* baby_ = nullptr;
  Node* stars_ = nullptr;
  engine::MenuItem* cancel_ = nullptr;
  const ClothingCategory* category_ = nullptr;  // of the grid that was opened last
  std::map<const ClothingCategory*, engine::Sprite*> worn_;
};

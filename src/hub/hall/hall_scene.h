#pragma once

#include "hub/dialogs/level_up_dialog.h"
#include "hub/dialogs/purchase_coins_layer.h"
#include "kit/ui/base_scene.h"
#include "kit/ui/image_label.h"

/// The hall, from which every visit starts: a house with five doors, of which as many are open as the level
/// says. Each build of it draws the room and the baby of the next visit; she hops in, names the room, and on
/// Go hops off to its introduction.
class LX_HallScene : public PZBaseScene, public LW_PurchaseCoinsDelegate, public YRLevelUpDialogDelegate {
 public:
  static engine::Scene* scene();

  /// Joins the scene and fills it.
  explicit LX_HallScene(engine::Scene& scene);

  void upLevelSuccess() override;
  void closeUpLevelDialog() override { updateMyCoinsLabel(); }
  void onPurchaseSucceeded() override { updateMyCoinsLabel(); }
  void onClosePurchaseCoins() override { updateMyCoinsLabel(); }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  // The visit and the bottom buttons: hall_scene.cpp.
  void chooseVisit();
  void addBonusButton(Node& layer);
  void addWardrobeButton(Node& layer);
  void addMoreAppsButton(Node& layer);
  void showBonusLayer();
  void bonusButtonRefresh();
  void clothesItemMenuCallback();

  // hall_house.cpp
  void uiInitSceneBG(Node& background, Node& bottom);
  void addDoor(Node& house, int room);
  void lightDoor();
  void openDoor();

  // hall_top_bar.cpp
  void uiTopCoinBarInit(Node& left, Node& right);
  void addCoinBar(Node& layer, float y);
  void addLevelBar(Node& layer, float y);
  Node* addArrow(Node& layer, float x);
  void updateMyCoinsLabel();
  void updateLevelUpArrow();
  void topbarRightBottonClickCallback();
  void topbarLeftBottonClickCallback();
  void topbarByCoinsClickCallback();
  void topbarUpLevelClickCallback();

  // hall_baby.cpp
  void initPeople(Node& layer);
  void peopleEnterScene();
  void peopleEnterSceneEndCallback();
  void initWord();
  void wordActionCallback();
  void wordZuiAction();
  void peopleInDoorScene();
  void peopleInDoorSceneEndCallback();

  int level_ = 0;
  int room_ = 0;
  int look_ = 0;

  Node* dialogLayer_ = nullptr;
  engine::Weak<engine::MenuItem> bonus_;  // gone after the last bonus
  engine::MenuItem* wardrobe_ = nullptr;

  // Of the visit's room.
  engine::Sprite* door_ = nullptr;
  Node* doorGlow_ = nullptr;

  engine::MenuItem* go_ = nullptr;
  engine::MenuItem* back_ = nullptr;
  Node* levelUpArrow_ = nullptr;  // none at the last level
  Node* goArrow_ = nullptr;
  YRImageLabelSpriteFormated* coins_ = nullptr;

  Node* body_ = nullptr;
  engine::Sprite* mouth_ = nullptr;
  engine::Weak<Node> bubble_;
};

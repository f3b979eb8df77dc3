#pragma once

#include "care/activity/finger_activity.h"
#include "engine/widgets/progress_bar.h"
#include "kit/ui/pour_sprite.h"
#include "kit/ui/shake_sprite.h"

/// The feeding room. In the kitchen the bottle goes onto the counter, takes three spoons of powder and the
/// water, and is capped and shaken. Then the view slides to the bed: the baby drinks, and her chin is wiped
/// with a tissue, which must be bought.
///
/// The bottle is three things in turn: a picture on the tray, a tool in the kitchen, and another tool at the
/// bed. A tool that has a stand-in on the tray lies transparent over it until it is picked up.
class KWA_BabyFeedScene : public FingerActivity,
                          public YRPourOutAccelerateSpriteDelegate,
                          public YRShakeAccelerateSpriteDelegate {
 public:
  static engine::Scene* scene() { return sceneOf<KWA_BabyFeedScene>(); }

  explicit KWA_BabyFeedScene(engine::Scene& scene);

 private:
  /// Where the cap sits, in fractions of the bottle.
  static constexpr engine::Vec2 kCapPlace{0.5f, 0.84f};

  void addRooms();
  void initBody(engine::Node& bed);
  void initTool();
  void addBottle();
  void addPowder();
  void onTaskDone(Tool* tool) override;
  /// Shows the finger, from those fractions of a node to a point of the window.
  void pointOut(const engine::Node& from, engine::Vec2 fractions, engine::Vec2 target);
  void toolMoveToDeskCallback(Tool* tool) override;

  // The kitchen.

  engine::Vec2 bottleTop() const { return bottle_->toWorld(bottle_->size().at(0.5f, 1)); }
  void promptForBottle();
  void showBottleInHand(bool inHand);
  void moveNaiPing();

  void naiPingGaiMoveToSideCallback();
  void offerSpoon();
  void moveNaiFen();
  void naiFenShaoMoveToTargetCallback();
  void naiFenActionEndCallback();
  void afterSpoonIsHome();

  void offerWater();
  void moveShuiBei();
  void dropWaterCup();
  void shuiBeiMoveToTargetCallback();
  void startPourOut(YRPourOutAccelerateSprite* cup) override;
  void startPourAnimation();
  void waterActionEndCallback();
  void shuiBeiMoveOutSceneCallback();

  void offerCap();
  void moveNaiPingGai();
  void naiPingGaiOkCallback();
  void startOrResumeShakeOutFlour(YRShakeAccelerateSprite* handle) override;

  // The bedside.

  engine::Vec2 mouth() const;
  void fixedMilkMovetoDeskCallBack();
  void babyBedMovetoTargetallBack();
  void showFeedingBottleInHand(bool inHand);
  void moveFixedMilk();
  void milkDeduceSchedule();
  void afterFeedingBottleIsHome();
  void offerTissueForStain();
  void naiZiFadeOutCallBack();

  engine::Sprite* kitchen_ = nullptr;
  engine::Sprite* bedroom_ = nullptr;

  engine::Sprite* bottleStand_ = nullptr;
  Tool* bottle_ = nullptr;
  engine::Sprite* bottleBack_ = nullptr;
  Tool* cap_ = nullptr;
  engine::Sprite* powderCan_ = nullptr;
  Tool* spoon_ = nullptr;
  std::size_t spoonCount_ = 0;
  Tool* waterCup_ = nullptr;
  engine::Weak<YRPourOutAccelerateSprite> pourCup_;
  // What is in the bottle.
  engine::Weak<engine::Sprite> powder_;
  engine::Weak<engine::Sprite> water_;
  engine::Weak<engine::Sprite> milk_;

  Tool* feedingBottle_ = nullptr;
  engine::ProgressBar* milkGauge_ = nullptr;
  engine::Weak<engine::Sprite> stain_;
};

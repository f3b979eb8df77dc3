#pragma once

#include "care/activity/finger_activity.h"
#include "care/diaper/sparkle_stars.h"

/// The diaper change. The underpad goes under the crying baby, the dirty diaper into the trash can, the
/// tissue wipes the germs away, the powder makes her laugh, and the new diaper, which must be bought, is put
/// on and tapped shut flap by flap.
class KWA_BabyDiaperScene : public FingerActivity {
 public:
  static engine::Scene* scene() { return sceneOf<KWA_BabyDiaperScene>(); }

  explicit KWA_BabyDiaperScene(engine::Scene& scene);

 private:
  static constexpr int kToolZ = 3;
  static constexpr float kPowderBoxScale = 0.65f;

  void initBody();
  void initStartNode();
  void initTool();
  void addTrashCan();
  void addPowder();

  void onTaskDone(Tool* tool) override;
  void toolMoveToDeskCallback(Tool* tool) override;
  void onBookOpened() override;
  void onBookClosed() override;

  // diaper_steps.cpp

  void putBack(Tool* tool);

  void showUnderpadPrompt();
  void moveNiaoDian();

  void showTrashCanPrompt();
  void fetchTrashCan();
  void laJiTongMoveToSideCallback();
  void liftDirtyDiaper();
  void moveJiuZhiNiaoKu();
  void restoreDirtyDiaper();
  void laJiMoveToLaJiTongCallback();
  void laJiTongMoveOutSceneCallback();

  void offerTissueForGerms();
  void pullTissue() override;
  void zhenJunFadeOutCallBack();

  void grabPuff();
  void shuangshenEffect();
  void dropPuff();

  void showNewDiaperPrompt();
  void moveNiaoBu();
  void showFlapPrompt();
  void fingerDown(const engine::Touch& touch) override;
  void closeFlap();
  void finishChange();

  engine::Sprite* bed_ = nullptr;
  engine::Weak<engine::Sprite> germs_;
  engine::Weak<SparkleStars> stars_;

  Tool* underpad_ = nullptr;
  Tool* trashCan_ = nullptr;
  Tool* puff_ = nullptr;
  Tool* newDiaper_ = nullptr;
  /// Lies unseen over the worn diaper, and stands in for it while it is dragged.
  Tool* dirtyDiaper_ = nullptr;
  engine::Sprite* trashCanFront_ = nullptr;
  engine::Sprite* powderBox_ = nullptr;
  engine::Weak<engine::Node> powderCloud_;

  /// The new diaper once it is on; none before.
  engine::Sprite* openDiaper_ = nullptr;
  std::size_t flapsClosed_ = 0;
};

#pragma once

#include "care/activity/arrow_activity.h"

class MusicBox;

/// Bedtime: a teddy to hug, a record for the music box, a pacifier, a quilt, and last a tap on the lamp,
/// which darkens the room and closes her eyes. The quilt and the lamp must be bought.
class KWE_BabySleepScene : public ArrowActivity {
 public:
  static engine::Scene* scene() { return sceneOf<KWE_BabySleepScene>(); }

  explicit KWE_BabySleepScene(engine::Scene& scene);

 private:
  void initBody();
  void initTool();

  void grabToy();
  void moveToy();
  void dropToy();
  void hugToy();
  void afterToolMoveToTargetCallBack();

  void grabRecord();
  void moveRecord();
  void dropRecord();
  void playRecord();
  void endLullaby();

  void moveNipple();
  void suckPacifier();

  void moveQuilt();
  void tuckIn();

  void fingerDown(const engine::Touch& touch) override;
  void switchOffLamp();

  void returnToTray(Tool* tool);
  void handOver(Tool* tool, Node& target, int z, engine::ActionPtr flight,
                void (KWE_BabySleepScene::*arrive)());
  void afterToolMoveToTarget(void (KWE_BabySleepScene::*arrive)());
  void onTaskDone(Tool* tool) override;
  void okCongratulationsAlert() override;

  Tool* toy_ = nullptr;
  Tool* record_ = nullptr;
  Tool* pacifier_ = nullptr;
  Tool* quilt_ = nullptr;
  Tool* lamp_ = nullptr;
  MusicBox* musicBox_ = nullptr;
  engine::Sprite* darkness_ = nullptr;
  Prompt toyArrow_;
  Prompt recordArrow_;
};

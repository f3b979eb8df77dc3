#pragma once

#include <array>
#include <span>

#include "care/activity/arrow_activity.h"
#include "care/bath/bath_marks.h"

/// The bath: shampoo for the dirt in her hair and soap for three spots on her body, the shower for the foam
/// that they make, a towel for the drops that the shower leaves, and a powder puff, which must be bought.
/// Every tool can be picked up again after its task.
class KWE_BabySpaScene : public ArrowActivity {
 public:
  static engine::Scene* scene() { return sceneOf<KWE_BabySpaScene>(); }

  explicit KWE_BabySpaScene(engine::Scene& scene);

 private:
  /// It is shown until a tool hits it, and has a child from then until it starts to fade.
  struct DirtSpot {
    KWA_Element* dirt = nullptr;
    Lather lather{};
    Prompt arrow;
  };

  void initBody();
  void initTool();
  void initSoil();
  void setToolStatus(Tool* tool) override;
  void putAway(Tool* tool);
  void returnToTray(Tool* tool);
  static engine::ActionPtr startWashing(Tool* tool, DirtSpot& spot);
  void finishWashing(Tool* tool, std::span<DirtSpot> spots);

  void grabShampoo();
  void moveShampooSp();
  void dropShampoo();
  void afterShampooSpMoveTarget();

  void grabSoap();
  void moveMuyuLu();
  void afterMoveMuyuLu(DirtSpot* spot);
  void aftermuyuLuMoveTarget();
  void removeSp() { soap_->setTouchEnabled(true); }

  void grabShower();
  void moveSpawer();
  void dropShower();
  void waterEffect();
  void soundLinYuSchedule();
  void afterFoamRinsed();

  void moveWipe();
  void afterDropWiped();

  void grabPuff();
  void movePowder();
  void dropPuff();
  void shuangshenEffect();
  void afterPufferMoveToTarget();

  engine::Sprite* tray_ = nullptr;
  Tool* shampoo_ = nullptr;
  Tool* soap_ = nullptr;
  engine::Sprite* soapDish_ = nullptr;
  Tool* shower_ = nullptr;
  Tool* towel_ = nullptr;
  Tool* puff_ = nullptr;

  DirtSpot faceSpot_;
  std::array<DirtSpot, 3> bodySpots_;
  Foam foam_;
  WaterDrops drops_;
  bool eyesOpen_ = true;
  engine::EffectId showerSound_ = engine::EffectId::None;
  Prompt puffArrow_;
  engine::Sprite* powderCloud_ = nullptr;
};

#pragma once

#include <optional>

#include "care/activity/arrow_activity.h"
#include "care/activity/element.h"
#include "care/clinic/clinic_rules.h"

/// The doctor's visit. The baby cries through three examinations, which can be repeated at will, and through
/// the two treatments of her case; the last of them, which must be bought, comforts her.
///
/// The bottle and the box of plasters stay on the tray: a finger on them takes out a dropper or a plaster,
/// which the scene carries along itself.
class KWE_BabyClinicScene : public ArrowActivity {
 public:
  static engine::Scene* scene();

  explicit KWE_BabyClinicScene(engine::Scene& scene);

 private:
  /// A dropper or a plaster, while a finger holds it. Only this one can hit.
  struct Carried {
    engine::Sprite* sprite;
    int finger;
  };

  void initBody();
  void initTool();

  void setToolStatus(Tool* tool) override;
  void toolsUnLockMenuCallback(Tool* tool) override;
  void onBookOpened() override;

  static void aimAt(Prompt& prompt, engine::Node& target, engine::Vec2 place);
  static bool isOn(const Prompt& prompt, const engine::Node& tool);
  /// The tip of the prompt's arrow, plus so many of its widths and heights, in the tool layer.
  engine::Vec2 placeOn(const Prompt& prompt, engine::Vec2 ownSizes = {}) const;
  /// Takes the tool out of the hand and lets it settle on its target.
  static void land(Tool* tool, Prompt& prompt, engine::ActionPtr settling, engine::Callback then);
  void putBack(Tool* tool, Prompt& prompt, float scale);
  void comfort(Tool* lastTool);

  void fingerDown(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;
  void touchCancelled(const engine::Touch& touch) override { touchEnded(touch); }
  engine::Sprite* takeCarried();
  void dropCarried();

  // examinations.cpp
  void addExaminationTools();
  void moveStethoscope();
  void moveEcg();
  void grabThermometer();
  void moveThermometer();
  void dropThermometer();
  void listenToHeart();
  void recordHeart();
  void readTemperature();
  void endExamination(Tool* tool);

  // fever.cpp
  void addFeverTools();
  void drawDropper(const engine::Touch& touch);
  void moveDropper(engine::Vec2 finger);
  void giveDose(engine::Sprite* dropper);
  void dripFrom(const engine::Sprite& dropper);
  void endDose();
  void returnDropper(engine::Sprite* dropper);
  void closeBottle();
  void moveWipe();

  // injection.cpp
  void addInjectionTools();
  void grabSyringe();
  void moveSyringe();
  void dropSyringe();
  void pushSyringe(const engine::Touch& touch);
  void withdrawSyringe();
  void takePlaster(const engine::Touch& touch);
  void movePlaster(const engine::Sprite& held);
  void endPlaster();
  void discardPlaster(engine::Sprite* plaster);

  ClinicCase case_ = ClinicCase::Fever;
  /// Her arms once more, among the tools, so that the thermometer can slip under them.
  engine::Sprite* arms_ = nullptr;

  Tool* stethoscope_ = nullptr;
  Tool* ecg_ = nullptr;
  Tool* thermometer_ = nullptr;
  // Only the pair of the case exists.
  Tool* bottle_ = nullptr;
  Tool* wipe_ = nullptr;
  Tool* syringe_ = nullptr;
  Tool* paste_ = nullptr;

  Prompt stethoscopePrompt_;
  Prompt ecgPrompt_;
  Prompt thermometerPrompt_;
  Prompt wipePrompt_;
  Prompt syringePrompt_;
  Prompt plungerPrompt_;

  engine::Sprite* thermometerColumn_ = nullptr;
  engine::Sprite* plunger_ = nullptr;
  engine::Sprite* syringeCap_ = nullptr;
  KWA_Element* injectionMark_ = nullptr;
  std::optional<Carried> carried_;

  bool examining_ = false;
  /// A dose is being given or a plaster stuck on; no other can be taken out meanwhile.
  bool treating_ = false;
  bool medicineGiven_ = false;
};

// The clinic's first three tasks. Each tool is brought to the baby, shows its close-up and goes back.

#include <algorithm>

#include "care/clinic/clinic_scene.h"
#include "care/clinic/close_ups.h"
#include "engine/engine.h"

using namespace engine;
using Clinic = KWE_BabyClinicScene;

namespace {

constexpr float kToolScale = 0.8f;

constexpr ToolSetup kStethoscope{.picture = "yl_xzl_tzq.png",
                                 .inHand = "yl_tool_tzq_1.png",
                                 .banner = "tsb_yl_1.png",
                                 .icon = "ui_tsbic_23.png",
                                 .coins = 1};
constexpr ToolSetup kEcg{.picture = "yl_xzl_ecg.png",
                         .inHand = "yl_tool_ecg.png",
                         .banner = "tsb_yl_2.png",
                         .heldScale = kToolScale,
                         .icon = "ui_tsbic_19.png",
                         .coins = 1};
constexpr ToolSetup kThermometer{.picture = "yl_xzl_wdj.png",
                                 .inHand = "yl_tool_twj_4.png",
                                 .banner = "tsb_yl_3.png",
                                 .heldScale = kToolScale,
                                 .icon = "ui_tsbic_24.png",
                                 .coins = 1};
constexpr const char* kThermometerColumn = "yl_tool_twj_1.png";

// In the torso's space, and in the arms'.
constexpr Vec2 kHeart = pixels(234, 502);
constexpr Vec2 kBreastbone = pixels(206, 494);
constexpr Vec2 kArmpit = pixels(164, 222);

/// The part of the thermometer that finds the armpit: from its position, in its own widths and heights.
constexpr Rect kThermometerTip{0, -0.06465517f, 0.42920354f, 0.18534483f};

}  // namespace

// Grabbing sets up the arrow that the move handlers read without a check, so a grab must come
// before any move.
void Clinic::addExaminationTools() {
  stethoscope_ =
      addTrayTool(kStethoscope, {.at = {0.05f, 0.14f}, .anchor = {0.15f, 0.9520958f}, .scale = kToolScale},
                  {.grabbed = {this, [this] { aimAt(stethoscopePrompt_, *baby_->torso(), kHeart); }},
                   .moved = {this, &Clinic::moveStethoscope},
                   .dropped = {this, [this] { putBack(stethoscope_, stethoscopePrompt_, kToolScale); }}});
  ecg_ = addTrayTool(kEcg, {.at = {0.23f, 0.17f}, .anchor = {0.10985915f, 1}},
                     {.grabbed = {this, [this] { aimAt(ecgPrompt_, *baby_->torso(), kBreastbone); }},
                      .moved = {this, &Clinic::moveEcg},
                      .dropped = {this, [this] { putBack(ecg_, ecgPrompt_, kToolScale); }}});
  thermometer_ =
      addTrayTool(kThermometer, {.at = {0.58f, 0.14f}, .anchor = {0.875f, 0.76344085f}, .scale = kToolScale},
                  {.grabbed = {this, &Clinic::grabThermometer},
                   .moved = {this, &Clinic::moveThermometer},
                   .dropped = {this, &Clinic::dropThermometer}});
}

void Clinic::moveStethoscope() {
  // The tool is held at or below 0.6 of the height, however high the finger goes; the hit test
  // then uses this limited position.
  stethoscope_->setY(std::min(stethoscope_->y(), 0.6f * kSizeDevice.height));
  // While one examination runs, another tool can be dragged about but cannot hit.
  if (examining_ || !isOn(stethoscopePrompt_, *stethoscope_)) return;
  // Set before the tool settles, so that no second examination starts in those 0.3 seconds.
  examining_ = true;
  land(stethoscope_, stethoscopePrompt_, moveTo(0.3f, placeOn(stethoscopePrompt_)),
       {this, &Clinic::listenToHeart});
}

void Clinic::listenToHeart() {
  toolLayer_->add(make<Heartbeat>(Callback{this, &Clinic::endExamination, stethoscope_}), {.z = 2});
}

void Clinic::moveEcg() {
  // The recorder is kept out of the left quarter and the bottom fifth of the design size: dragged
  // to 0.1 of the width, it is put at 0.25.
  const Vec2 least = kSizeDevice.at(0.25f, 0.2f);
  ecg_->setPosition({std::max(ecg_->x(), least.x), std::max(ecg_->y(), least.y)});
  if (examining_ || !isOn(ecgPrompt_, *ecg_)) return;
  examining_ = true;
  land(ecg_, ecgPrompt_, moveTo(0.3f, placeOn(ecgPrompt_, {0.2f, 0.5f})), {this, &Clinic::recordHeart});
}

void Clinic::recordHeart() {
  toolLayer_->add(make<HeartMonitor>(Callback{this, &Clinic::endExamination, ecg_}), {.z = 4});
}

void Clinic::grabThermometer() {
  // A fresh column is added at every grab, so each way out must remove it: dropThermometer() after
  // a miss, the callback in readTemperature() after a hit.
  thermometerColumn_ =
      thermometer_->add(Sprite::create(kThermometerColumn), {.at = thermometer_->center(), .z = 1});
  aimAt(thermometerPrompt_, *arms_, kArmpit);
}

void Clinic::moveThermometer() {
  const Size size = thermometer_->size();
  // Only a part of the thermometer counts. For a size of 200 by 100 it starts about 6.5 below the
  // position and measures about 86 by 18.5. The corner is in the arms' space, where the arrow
  // stands; the size is used as it is.
  const Vec2 corner =
      toolLayer_->convert(thermometer_->position(), *arms_) + size.at(kThermometerTip.origin());
  const Rect tip =
      Rect::from(corner, {size.width * kThermometerTip.width, size.height * kThermometerTip.height});
  if (examining_ || !tip.intersects(thermometerPrompt_->boundingBox())) return;
  examining_ = true;
  // This puts it under the copy of the arms, which is at 3.
  thermometer_->setZ(2);
  land(thermometer_, thermometerPrompt_,
       spawn(rotateTo(0.3f, -120), moveTo(0.3f, placeOn(thermometerPrompt_, {-0.2f, -0.3f}))),
       {this, &Clinic::readTemperature});
}

void Clinic::dropThermometer() {
  thermometerColumn_->removeFromParent();
  putBack(thermometer_, thermometerPrompt_, kToolScale);
}

void Clinic::readTemperature() {
  // The scale reports after sliding out, so the thermometer keeps its column until then.
  const Callback finished{this, [this] {
                            thermometerColumn_->removeFromParent();
                            endExamination(thermometer_);
                          }};
  // A new temperature is drawn for each reading, so repeated readings can differ.
  toolLayer_->add(make<TemperatureScale>(drawTemperature(medicineGiven_), finished), {.z = 10});
}

void Clinic::endExamination(Tool* tool) {
  // Touch comes back only when the tool is home; sooner, the finger and goHome() could both move
  // it.
  const auto readyAgain = [tool] {
    tool->setScale(kToolScale);
    tool->setTouchEnabled(true);
  };
  // The next examination may begin at once, with another tool, while this one is still on its way
  // home.
  examining_ = false;
  removeIconPicture();
  tool->showTrayPicture();
  tool->run(sequence(spawn(goHome(tool), rotateTo(0.3f, 0)), call(tool, readyAgain)));
  afterMovetooTarget(tool);
}

// The injection: the syringe is set on the arm and pushed, then a plaster goes over the mark.

#include "care/clinic/clinic_scene.h"
#include "engine/engine.h"

using namespace engine;
using Clinic = KWE_BabyClinicScene;

namespace {

constexpr ToolSetup kSyringe{.picture = "yl_xzl_zg.png",
                             .inHand = "yl_tool_ym_3.png",
                             .banner = "tsb_yl_6.png",
                             .heldScale = 0.8f,
                             .icon = "ui_tsbic_25.png",
                             .coins = 2};
constexpr ToolSetup kPaste{
    .picture = "yl_xzl_band.png", .banner = "tsb_yl_7.png", .icon = "ui_tsbic_18.png", .coins = 5};
constexpr Price kPastePrice{.key = "unlock_woundPaste", .coins = 5, .tag = 3013};

constexpr const char* kPlunger = "yl_tool_ym_2.png";
constexpr const char* kSyringeCap = "yl_tool_ym_1.png";
constexpr const char* kMark = "yl_tool_zy.png";
constexpr const char* kPlaster = "yl_tool_ckt_1.png";

/// In the arms' space.
constexpr Vec2 kUpperArm = pixels(124, 196);

}  // namespace

// The syringe works through its callbacks. The plaster's tool has none, because the tool stays on
// the tray and takePlaster makes a loose plaster from it at each touch.
void Clinic::addInjectionTools() {
  syringe_ = addTrayTool(kSyringe, {.at = {0.7f, 0.19f}, .anchor = {0.5689655f, 0.96907216f}},
                         {.grabbed = {this, &Clinic::grabSyringe},
                          .moved = {this, &Clinic::moveSyringe},
                          .dropped = {this, &Clinic::dropSyringe}});
  paste_ = addTrayTool(kPaste, {.at = {0.9f, 0.1f}});
  toolsAddLockItem(paste_, kPastePrice);
}

// The plunger and cap are made anew at each grab, and dropSyringe takes them off. The two must
// stay paired, or pieces would pile up on the syringe. As children they follow its moves and its
// tilt, with the cap drawn over the plunger.
void Clinic::grabSyringe() {
  aimAt(syringePrompt_, *arms_, kUpperArm);
  plunger_ = syringe_->add(Sprite::create(kPlunger), {.at = syringe_->center(), .z = 1});
  syringeCap_ = syringe_->add(Sprite::create(kSyringeCap), {.at = syringe_->center(), .z = 2});
}

void Clinic::moveSyringe() {
  if (!isOn(syringePrompt_, *syringe_)) return;
  // The plunger's prompt is set only once the syringe has landed. Since pushSyringe ignores
  // touches without that prompt, the plunger cannot be pushed on the way to the arm.
  const auto invitePush = [this] { aimAt(plungerPrompt_, *plunger_, plunger_->size().at(0.5f, 0)); };
  land(syringe_, syringePrompt_, spawn(moveTo(0.3f, placeOn(syringePrompt_)), rotateTo(0.3f, 30)),
       {this, invitePush});
}

void Clinic::dropSyringe() {
  plunger_->removeFromParent();
  syringeCap_->removeFromParent();
  putBack(syringe_, syringePrompt_, 1);
}

// Takes a touch on either the syringe or its cap, then runs the plunger, whose end calls
// withdrawSyringe.
void Clinic::pushSyringe(const Touch& touch) {
  if (!plungerPrompt_) return;
  if (!syringe_->worldBox().contains(touch.position) && !syringeCap_->covers(touch.position)) return;
  medicineGiven_ = true;
  changePrompt(plungerPrompt_);
  // The move is 30% of the plunger's height, so one 100 high moves by 30. It is measured in the
  // syringe's own space and therefore runs along the barrel even though the syringe is tilted by
  // 30 degrees.
  plunger_->run(sequence(moveBy(0.3f, plunger_->size().at(0, 0.3f)), call(this, &Clinic::withdrawSyringe)));
  // The mark sits at the very point the syringe was aimed at. It starts unseen and takes 0.5 s to
  // appear, longer than the 0.3 s push, so it is still growing clearer as the syringe leaves.
  injectionMark_ = arms_->add(KWA_Element::create(kMark), {.at = kUpperArm, .opacity = 0, .z = 2});
  injectionMark_->run(fadeIn(0.5f));
}

void Clinic::withdrawSyringe() {
  removeIconPicture();
  // A fifth of the width beyond the right edge. The step is reported right after this, without
  // waiting for the move to end.
  syringe_->run(moveTo(0.3f, kSizeDevice.at(1.2f, 0)));
  afterMovetooTarget(syringe_);
}

void Clinic::takePlaster(const Touch& touch) {
  // The mark is created by pushSyringe, before the syringe's step is reported done. Waiting for
  // that step matters, because movePlaster uses the mark without testing for it.
  if (!isDone(syringe_) || paste_->isLocked() || !paste_->covers(touch.position)) return;
  paste_->stopActions();
  // The anchor lies about 16% in from the left, so the finger holds the plaster near that end; on
  // one 100 wide, 16 from the edge.
  Sprite* plaster =
      toolLayer_->add(Sprite::create(kPlaster),
                      {.at = toolLayer_->fromWorld(touch.position), .anchor = {0.16071428f, 0.5f}, .z = 5});
  carried_ = {plaster, touch.id};
  replaceIconPicture(paste_);
}

void Clinic::movePlaster(const Sprite& held) {
  // The mark's box is in the arms' space, so the plaster's place is converted before the two are
  // compared. The point tested is the plaster's anchor, not its middle.
  const Vec2 onArms = toolLayer_->convert(held.position(), *arms_);
  if (!injectionMark_->getShow() || !injectionMark_->boundingBox().contains(onArms)) return;
  treating_ = true;
  removeIconPicture();
  // Marks the wound as covered: the test above then turns away any further plaster while this one
  // settles.
  injectionMark_->setShow(false);
  // The wait equals the plaster's 0.3 s move, so the mark fades only once the plaster lies over
  // it.
  injectionMark_->run(sequence(delay(0.3f), fadeOut(0.3f)));

  Sprite* plaster = takeCarried();
  // One above the 5 that a plaster in the hand is given.
  plaster->setZ(6);
  plaster->run(sequence(
      spawn(moveTo(0.3f, arms_->convert(injectionMark_->position(), *toolLayer_)), rotateTo(0.3f, 30)),
      delay(0.2f), call(this, &Clinic::endPlaster)));
}

void Clinic::endPlaster() {
  // treating_ has been set since the plaster was taken from the hand, through its 0.3 s move and
  // 0.2 s rest.
  treating_ = false;
  comfort(paste_);
}

void Clinic::discardPlaster(Sprite* plaster) {
  removeIconPicture();
  // Keeps its x and drops straight down, to 0.3 of the device height below the layer's zero line,
  // before it is removed.
  plaster->run(sequence(moveTo(0.3f, {plaster->x(), -0.3f * kSizeDevice.height}), removeSelf()));
}

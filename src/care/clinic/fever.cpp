// The treatment of a fever: drops of medicine into the mouth, then a cool wipe on the forehead.

#include "care/clinic/clinic_scene.h"
#include "engine/engine.h"

using namespace engine;
using Clinic = KWE_BabyClinicScene;

namespace {

// The wipe both rests and is held at this scale, so its size does not jump when it is picked up or
// put back.
constexpr float kToolScale = 0.8f;

constexpr ToolSetup kBottle{.picture = "yl_xzl_tsy_1.png", .icon = "ui_tsbic_22.png", .coins = 2};
constexpr ToolSetup kWipe{.picture = "yl_xzl_mg.png",
                          .inHand = "yl_tool_mj.png",
                          .banner = "tsb_yl_5.png",
                          .heldScale = kToolScale,
                          .icon = "ui_tsbic_20.png",
                          .coins = 5};
constexpr Price kWipePrice{.key = "unlock_wipe", .coins = 5, .tag = 3012};

constexpr const char* kOpenBottle = "yl_xzl_tsy_3.png";
constexpr const char* kDropper = "yl_tool_tsy_3.png";
constexpr const char* kSqueezedDropper = "yl_tool_tsy_4.png";
constexpr const char* kSyrup = "yl_tool_tsy_1.png";
constexpr const char* kDrop = "yl_tool_tsy_5.png";
// Marks the syrup among the dropper's children, so that giveDose can find it again from the
// dropper alone.
constexpr int kSyrupTag = 3096;
constexpr int kDrainSteps = 20;

// In the face's space, and in the head's.
constexpr float kMouthHeight = 67 * sizeScale;
constexpr Vec2 kAboveMouth = pixels(128, 62);
constexpr Vec2 kForehead = pixels(132, 192);

/// Less and less of the syrup, from its top edge: held by its foot, it sinks out of the dropper.
std::vector<Picture> drainFrames() {
  const Picture syrup(kSyrup);
  const auto [width, height] = syrup.size();
  std::vector<Picture> frames;
  // Counts down to 0 inclusive, which gives 21 pictures: 20/20 of the height, 19/20 and so on to
  // 0/20. The last has no height, so the dropper ends up empty.
  for (int left = kDrainSteps; left >= 0; --left) {
    logDebug(format("---------m==%d-----------", left));
    frames.push_back(syrup.cropped({0, 0, width, height * static_cast<float>(left) / kDrainSteps}));
  }
  return frames;
}

}  // namespace

// The wipe is dragged through its three callbacks. The bottle has none: it stays on the tray, and
// a touch on it goes through drawDropper, which makes a separate dropper to carry.
void Clinic::addFeverTools() {
  bottle_ = addTrayTool(kBottle, {.at = {0.7f, 0.08f}, .scale = kToolScale});
  wipe_ = addTrayTool(kWipe, {.at = {0.9f, 0.13f}, .anchor = {0.5f, 0.68817204f}, .scale = kToolScale},
                      {.grabbed = {this, [this] { aimAt(wipePrompt_, *baby_->head(), kForehead); }},
                       .moved = {this, &Clinic::moveWipe},
                       .dropped = {this, [this] { putBack(wipe_, wipePrompt_, kToolScale); }}});
  wipe_->setHome(kSizeDevice.at(0.9f, 0.15f));
  toolsAddLockItem(wipe_, kWipePrice);
}

void Clinic::drawDropper(const Touch& touch) {
  if (!isDone(thermometer_) || !bottle_->covers(touch.position)) return;
  // An action stopped halfway leaves the scale where it was, so the scale is set again right
  // after.
  bottle_->stopActions();
  bottle_->setScale(kToolScale);
  bottle_->setPicture(kOpenBottle);
  Sprite* dropper =
      toolLayer_->add(Sprite::create(kDropper),
                      {.at = kSizeDevice.at(0.9f, 0.15f), .anchor = {0.5f, 0}, .scale = kToolScale, .z = 3});
  // As a child of the dropper the syrup moves and turns with it.
  dropper->add(Sprite::create(kSyrup), {.at = dropper->center(), .z = 1, .tag = kSyrupTag});
  carried_ = {dropper, touch.id};
}

// The finger comes in world coordinates and is taken into the face's space. There the whole width
// of the face counts, but only its lowest 67 scaled pixels, so a near miss to the side of the
// mouth is still accepted.
void Clinic::moveDropper(Vec2 finger) {
  const Sprite* face = baby_->face();
  const Rect mouth{0, 0, face->width(), kMouthHeight};
  if (!mouth.contains(face->fromWorld(finger))) return;
  // From here until endDose this keeps closeBottle from shutting the bottle, though the dropper
  // has left the hand.
  treating_ = true;
  Sprite* dropper = takeCarried();
  // The dropper is a child of the tool layer, so the place above the mouth has to be converted
  // from the face's space.
  dropper->run(sequence(spawn(moveTo(0.3f, face->convert(kAboveMouth, *toolLayer_)), rotateTo(0.3f, 30)),
                        call(this, &Clinic::giveDose, dropper)));
}

// Starts the draining, the drops and the squeezing side by side. Only the last sequence on the
// dropper ends the dose, so its delay has to outlast what should be seen at the mouth.
void Clinic::giveDose(Sprite* dropper) {
  // pushSyringe sets the same flag, so the drops and the injection both count as medicine.
  medicineGiven_ = true;
  if (checkToolUsedFinish()) baby_->playSuckAnimation();

  Node* syrup = dropper->childWithTag(kSyrupTag);
  // The frames get shorter one by one. Anchored at the foot, each stands on the dropper's lower
  // edge and the level falls; anchored in the middle, the syrup would shrink from both ends.
  syrup->place({.at = dropper->size().at(0.5f, 0), .anchor = {0.5f, 0}});
  syrup->run(animate(0.08f, drainFrames()));
  dripFrom(*dropper);
  dropper->run(repeat(3, animate(0.2f, {kDropper, kSqueezedDropper})));
  // Runs beside the squeezing above. The dropper removes itself last, after it is home and endDose
  // has run.
  dropper->run(sequence(delay(1.5f), spawn(rotateTo(0.3f, 0), goHome(bottle_)), call(this, &Clinic::endDose),
                        removeSelf()));
}

void Clinic::dripFrom(const Sprite& dropper) {
  // The last drop waits 0.9 s, falls for 0.3 s and fades for 0.3 s, so it is gone at 1.5 s, just
  // when giveDose sends the dropper home.
  for (const float wait : {0.3f, 0.6f, 0.9f}) {
    // The drops belong to the tool layer, not to the tilted dropper, so they fall straight down.
    // The dropper's position is its tip, from which each drop hangs by its top edge.
    auto* drop = toolLayer_->add(KWA_Element::create(kDrop),
                                 {.at = dropper.position(), .anchor = {0.5f, 1}, .scale = 0.7f, .z = 1});
    // Without this the three drops would be seen hanging at the tip before their turn.
    drop->setVisible(false);
    drop->run(sequence(delay(wait), show(), moveBy(0.3f, {0, -16 * sizeScale}), fadeOut(0.3f), removeSelf()));
  }
}

void Clinic::endDose() {
  // Has to come before closeBottle, which does nothing while a dose is under way.
  treating_ = false;
  closeBottle();
  afterMovetooTarget(bottle_);
}

// The way back for a dropper that gave no dose. The bottle shuts only when the dropper has
// arrived, and only if carried_ is empty by then.
void Clinic::returnDropper(Sprite* dropper) {
  dropper->run(sequence(goHome(bottle_), call(this, &Clinic::closeBottle), removeSelf()));
}

/// Unless the next dropper has been drawn already.
void Clinic::closeBottle() {
  // Example: while one dropper flies home, a second is drawn. The first one's arrival finds
  // carried_ set and leaves the open bottle as it is; the second one's end closes it.
  if (!carried_ && !treating_) bottle_->showTrayPicture();
}

void Clinic::moveWipe() {
  // wipePrompt_ was aimed at the forehead when the wipe was grabbed, and it serves as the target
  // too.
  if (!isOn(wipePrompt_, *wipe_)) return;
  land(wipe_, wipePrompt_, moveTo(0.3f, placeOn(wipePrompt_, {0, 0.3f})), {this, &Clinic::comfort, wipe_});
}

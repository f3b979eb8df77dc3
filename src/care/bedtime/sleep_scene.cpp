/*
 * Runs the bedtime room, where tools dragged from a tray are tried against the baby or the music
 * box as they move. A hit goes through handOver(), which takes the tool from the finger, makes it
 * a child of its target and flies it there; the tool's own arrival method then plays the result,
 * and afterMovetooTarget() closes the task. A miss sends the tool back to the tray. The lamp is
 * the exception: it is tapped, and counts only once the quilt is done.
 */
#include "care/bedtime/sleep_scene.h"

#include "care/bedtime/music_box.h"
#include "engine/engine.h"

using namespace engine;

namespace {

using Room = KWE_BabySleepScene;

// The darkness lies over everything but the top bar.
constexpr RoomSetup kRoom{"KWE_BabySleepScene", "ui_bg_6.jpg", {.book = 6, .front = 7, .topBar = 9}};
constexpr int kDarknessZ = 8;

constexpr const char* kCot = "ui_bed_2.png";
constexpr const char* kTray = "ui_xzl_2.png";
constexpr const char* kDarkness = "sleep_tool_zz.png";
constexpr const char* kPacifierInMouth = "sleep_tool_cnz.png";
constexpr const char* kSpreadQuilt = "sleep_tool_bz.png";

constexpr ToolSetup kToy{.picture = "sleep_xzl_wj.png",
                         .inHand = "sleep_tool_wj.png",
                         .banner = "tsb_sleep_1.png",
                         .icon = "ui_tsbic_16.png",
                         .coins = 3};
constexpr ToolSetup kRecord{.picture = "sleep_xzl_yyh.png",
                            .inHand = "sleep_tool_yyh_2.png",
                            .banner = "tsb_sleep_2.png",
                            .icon = "ui_tsbic_17.png",
                            .coins = 3};
constexpr ToolSetup kPacifier{
    .picture = "sleep_xzl_cnz.png", .banner = "tsb_sleep_3.png", .icon = "ui_tsbic_14.png", .coins = 3};
constexpr ToolSetup kQuilt{
    .picture = "sleep_xzl_bz.png", .banner = "tsb_sleep_4.png", .icon = "ui_tsbic_13.png", .coins = 6};
constexpr ToolSetup kLamp{
    .picture = "sleep_xzl_td.png", .banner = "tsb_sleep_5.png", .icon = "ui_tsbic_15.png", .coins = 15};

constexpr Price kQuiltPrice{.key = "unlock_quilt", .coins = 50, .tag = 3013};
constexpr Price kLampPrice{.key = "unlock_lamp", .coins = 50, .tag = 3012};

/// How long a tool takes from the hand to its target.
constexpr float kFlightSeconds = 0.3f;

}  // namespace

// initBody() comes first, since it brings in the baby, whom startBlinking() and the tools' moves
// use.
KWE_BabySleepScene::KWE_BabySleepScene(Scene& scene) : ArrowActivity(scene, kRoom) {
  darkness_ = scene.add(Sprite::create(kDarkness), {.anchor = {0, 0}, .opacity = 0, .z = kDarknessZ});
  darkness_->setScale(windowSize().width / darkness_->width(), windowSize().height / darkness_->height());
  initBody();
  initTool();
  bookInit(kArrowBook);
  baby_->startBlinking();
  addGiftButton(kSizeDevice.at(0, 0.5f), {0.5f, 0});
}

void KWE_BabySleepScene::initBody() {
  bodyLayer_->add(Sprite::create(kCot), {.at = kSizeDevice.at(0, 1), .anchor = {0, 1}});
  addBaby(*bodyLayer_, Baby::Setting::Bedtime);
}

void KWE_BabySleepScene::initTool() {
  addTray(kTray, 1.2f, 0.02f);
  musicBox_ =
      make<MusicBox>(Callback{this, [this] { record_->used = true; }}, Callback{this, &Room::endLullaby});
  toolLayer_->add(musicBox_, {.at = kSizeDevice.at(1, 0.4f), .anchor = {1, 0.5f}});

  toy_ = addTrayTool(kToy, {.at = {0.1f, 0.1f}},
                     {{this, &Room::grabToy}, {this, &Room::moveToy}, {this, &Room::dropToy}});
  record_ = addTrayTool(kRecord, {.at = {0.3f, 0.1f}},
                        {{this, &Room::grabRecord}, {this, &Room::moveRecord}, {this, &Room::dropRecord}});
  pacifier_ = addTrayTool(
      kPacifier, {.at = {0.4f, 0.16f}, .anchor = {0.039170507f, 0.9f}},
      {.moved = {this, &Room::moveNipple}, .dropped = {this, [this] { returnToTray(pacifier_); }}});
  quilt_ =
      addTrayTool(kQuilt, {.at = {0.65f, 0.15f}, .anchor = {0, 1}, .scale = 0.8f},
                  {.moved = {this, &Room::moveQuilt}, .dropped = {this, [this] { returnToTray(quilt_); }}});
  // No handlers are given: fingerDown() deals with the lamp.
  lamp_ = addTrayTool(kLamp, {.at = {0.9f, 0.1f}});

  quilt_->setHome(kSizeDevice.at(0.71f, 0.1f));
  freeOfBook_ = pacifier_;
  toolsAddLockItem(quilt_, kQuiltPrice);
  toolsAddLockItem(lamp_, kLampPrice);
}

void KWE_BabySleepScene::returnToTray(Tool* tool) {
  tool->showTrayPicture();
  tool->run(goHome(tool));
}

/// The tool has hit: it leaves the hand for good, and flies to its place as a child of `target`.
void KWE_BabySleepScene::handOver(Tool* tool, Node& target, int z, ActionPtr flight, void (Room::*arrive)()) {
  // With touch off, no further move can score a second hit during the flight.
  tool->setTouchEnabled(false);
  // From here the tool's position counts in the target's space, so callers must give `flight` in
  // that space.
  target.adopt(tool, z);
  tool->run(sequence(std::move(flight), call(this, &Room::afterToolMoveToTarget, arrive)));
}

void KWE_BabySleepScene::afterToolMoveToTarget(void (Room::*arrive)()) {
  removeIconPicture();
  (this->*arrive)();
}

// The base class goes first, so that the lamp's setting here has the last word.
void KWE_BabySleepScene::onTaskDone(Tool* tool) {
  ArrowActivity::onTaskDone(tool);
  lamp_->setTouchEnabled(false);  // it is tapped, never dragged
}

// The teddy.

void KWE_BabySleepScene::grabToy() { showPrompt(toyArrow_, *baby_->torso(), pixels(204, 472), kLargeArrow); }

// The arrow stands in the torso's space, so the teddy's box is rebuilt there: its converted
// position with its own size around it. Any overlap with the arrow is a hit. Without an arrow
// there is nothing to hit.
void KWE_BabySleepScene::moveToy() {
  const Node& torso = *baby_->torso();
  const Rect toy = Rect::around(toolLayer_->convert(toy_->position(), torso), toy_->size());
  if (!toyArrow_ || !toy.intersects(toyArrow_->boundingBox())) return;
  changePrompt(toyArrow_);
  handOver(
      toy_, *baby_, 3,
      spawn(moveTo(kFlightSeconds, torso.convert(pixels(204, 408), *baby_)), rotateTo(kFlightSeconds, 30)),
      &Room::hugToy);
}

void KWE_BabySleepScene::dropToy() {
  changePrompt(toyArrow_);
  returnToTray(toy_);
}

// The teddy stays in view for 0.4 seconds while the hug begins, and then gives way to the picture
// of her arms.
void KWE_BabySleepScene::hugToy() {
  baby_->playSmile(false);
  baby_->playHugAnimation();
  toy_->run(sequence(delay(0.4f), call(this, &Room::afterToolMoveToTargetCallBack)));
}

/// From here on the picture of her arms shows the teddy.
void KWE_BabySleepScene::afterToolMoveToTargetCallBack() {
  toy_->setVisible(false);
  afterMovetooTarget(toy_);
}

// The record.

void KWE_BabySleepScene::grabRecord() {
  showPrompt(recordArrow_, *musicBox_, musicBox_->center(), kSmallArrow);
}

void KWE_BabySleepScene::moveRecord() {
  // The box tested lies to the left of the record's position: a record of 100 by 100 at (300, 200)
  // counts as 200 to 300 across and 150 to 250 up. Both positions are in the tool layer, so
  // nothing is converted.
  const Rect record = Rect::from(record_->position() - record_->size().at(1, 0.5f), record_->size());
  if (!record.intersects(musicBox_->boundingBox())) return;
  changePrompt(recordArrow_);
  // Children turn with their parent, so anything left on the record would circle with it.
  record_->removeAllChildren();
  handOver(record_, *musicBox_, 1, moveTo(kFlightSeconds, musicBox_->spindle()), &Room::playRecord);
}

void KWE_BabySleepScene::dropRecord() {
  changePrompt(recordArrow_);
  returnToTray(record_);
}

void KWE_BabySleepScene::playRecord() { musicBox_->play(*record_); }

// The record's task is closed here, when the sixteenth note has appeared, not when the record
// lands.
void KWE_BabySleepScene::endLullaby() {
  baby_->updateLookAnimation();
  afterMovetooTarget(record_);
  removeIconPicture();
}

void KWE_BabySleepScene::okCongratulationsAlert() {
  // The music box goes first: once switched off, it starts no song while the room is being left.
  musicBox_->switchOff();
  ArrowActivity::okCongratulationsAlert();
}

// The pacifier.

void KWE_BabySleepScene::moveNipple() {
  const Node& face = *baby_->face();
  // The box starts at the face's position and spans its full width to the right and half its
  // height up and down. Only the pacifier's position, a single point, must fall inside.
  const Rect target = Rect::from(face.position() - face.size().at(0, 0.5f), face.size());
  if (!target.contains(toolLayer_->convert(pacifier_->position(), *baby_))) return;
  // This is 0.81 of a face height below that position, so lower than the box's bottom edge at 0.5.
  const Vec2 mouth = face.position() + face.size().at(0.5f, -0.81f);
  handOver(pacifier_, *baby_, 7, moveTo(kFlightSeconds, mouth), &Room::suckPacifier);
}

void KWE_BabySleepScene::suckPacifier() {
  // The pacifier is the baby's child by now, so its position serves the new picture unchanged.
  baby_->add(Sprite::create(kPacifierInMouth), {.at = pacifier_->position(), .z = 5});
  pacifier_->removeFromParent();
  afterMovetooTarget(pacifier_);
}

// The quilt.

void KWE_BabySleepScene::moveQuilt() {
  const Node& torso = *baby_->torso();
  if (!torso.boundingBox().contains(toolLayer_->convert(quilt_->position(), *baby_))) return;
  // The picture changes before the flight, so the quilt is seen spread while it settles.
  quilt_->setPicture(kSpreadQuilt);
  handOver(quilt_, *baby_, 7, moveTo(kFlightSeconds, torso.size().at(0.1f, 0.98f)), &Room::tuckIn);
}

void KWE_BabySleepScene::tuckIn() {
  afterMovetooTarget(quilt_);
  baby_->updateLookAnimation();
}

// The lamp.

void KWE_BabySleepScene::fingerDown(const Touch& touch) {
  if (isDone(quilt_) && !isDone(lamp_) && !lamp_->isLocked() && lamp_->covers(touch.position))
    switchOffLamp();
}

void KWE_BabySleepScene::switchOffLamp() {
  // An action still running could overwrite the scale set next.
  lamp_->stopActions();
  lamp_->setScale(0.8f);
  darkness_->run(fadeIn(0.5f));
  baby_->playBiYan();
  afterMovetooTarget(lamp_);
}

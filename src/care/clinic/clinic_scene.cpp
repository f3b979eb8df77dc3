/*
 * Builds the clinic, gives it one of two cases and deals with touches. Examination tools are
 * dragged as tools, while a dropper or plaster is a loose sprite held in carried_: fingerDown()
 * lets one be taken out, touchMoved() brings it along for the one finger that holds it, and
 * lifting that finger or opening the book drops it. The touch handlers branch on case_, since only
 * one pair of treatment tools exists.
 */
#include "care/clinic/clinic_scene.h"

#include "engine/engine.h"
#include "kit/app/shared_service.h"

using namespace engine;

namespace {

constexpr RoomSetup kRoom{.name = "KWE_BabyClinicScene", .background = "ui_bg_2.jpg"};
constexpr const char* kCouch = "ui_yl_ty.png";
constexpr const char* kTray = "ui_xzl_1.png";
constexpr ArrowStyle kArrow{.scale = 0.8f, .holdSeconds = 0.1f};

}  // namespace

Scene* KWE_BabyClinicScene::scene() { return sceneOf<KWE_BabyClinicScene>(); }

KWE_BabyClinicScene::KWE_BabyClinicScene(Scene& scene) : ArrowActivity(scene, kRoom) {
  bannerLayer_ = stripLayer_;
  initBody();
  const Sprite* tray = addTray(kTray, 1.5f, 0);
  initTool();
  bookInit(kArrowBook);
  baby_->playCryAnimation();
  addGiftButton({kSizeDevice.width, tray->height()}, {-0.5f, 0.5f});
}

void KWE_BabyClinicScene::initBody() {
  bodyLayer_->add(Sprite::create(kCouch), {.at = kSizeDevice.at(0.5f, 0), .anchor = {0.5f, 0}});
  addBaby(*bodyLayer_, Baby::Setting::Clinic);
  const Sprite* arms = baby_->arms();
  // At z 3 this copy covers the thermometer, which goes to 2 when it hits.
  arms_ =
      toolLayer_->add(Sprite::create(arms->picture()), {.at = arms->position(), .anchor = {0, 1}, .z = 3});
}

void KWE_BabyClinicScene::initTool() {
  addExaminationTools();
  case_ = nextClinicCase(GameSharedService::getGameInstance()->clinicCase);
  if (case_ == ClinicCase::Fever) {
    addFeverTools();
  } else {
    addInjectionTools();
  }
}

void KWE_BabyClinicScene::setToolStatus(Tool* tool) {
  ArrowActivity::setToolStatus(tool);
  // These two stay on the tray, so whatever the base class has set, they must not follow the
  // finger.
  if (tool == bottle_ || tool == paste_) tool->setTouchEnabled(false);
}

void KWE_BabyClinicScene::toolsUnLockMenuCallback(Tool* tool) {
  if (!isBookOpen()) offerTool(tool);
}

void KWE_BabyClinicScene::onBookOpened() {
  ArrowActivity::onBookOpened();
  if (carried_) dropCarried();
}

// What the dragged tools share.

void KWE_BabyClinicScene::aimAt(Prompt& prompt, Node& target, Vec2 place) {
  showPrompt(prompt, target, place, kArrow);
}

bool KWE_BabyClinicScene::isOn(const Prompt& prompt, const Node& tool) {
  // An arrow must be up. The tool's position is converted because the arrow's box is in the space
  // of the arrow's parent.
  return prompt->boundingBox().contains(tool.parent()->convert(tool.position(), *prompt->parent()));
}

Vec2 KWE_BabyClinicScene::placeOn(const Prompt& prompt, Vec2 ownSizes) const {
  // With ownSizes of {0.2, 0.5} the place is a fifth of the arrow's width to the right and half
  // its height up.
  return prompt->parent()->convert(prompt->position() + prompt->size().at(ownSizes), *toolLayer_);
}

void KWE_BabyClinicScene::land(Tool* tool, Prompt& prompt, ActionPtr settling, Callback then) {
  tool->setTouchEnabled(false);
  tool->run(sequence(std::move(settling), call(std::move(then))));
  changePrompt(prompt);
}

void KWE_BabyClinicScene::putBack(Tool* tool, Prompt& prompt, float scale) {
  changePrompt(prompt);
  tool->showTrayPicture();
  tool->setScale(scale);
  tool->run(goHome(tool));
}

void KWE_BabyClinicScene::comfort(Tool* lastTool) {
  baby_->stopCryAnimation();
  removeIconPicture();
  afterMovetooTarget(lastTool);
}

// What the scene carries itself.

void KWE_BabyClinicScene::fingerDown(const Touch& touch) {
  // A second finger takes nothing while something is carried or a treatment runs.
  if (treating_ || carried_) return;
  if (case_ == ClinicCase::Fever) {
    drawDropper(touch);
  } else {
    pushSyringe(touch);
    takePlaster(touch);
  }
}

void KWE_BabyClinicScene::touchMoved(const Touch& touch) {
  if (!carried_ || carried_->finger != touch.id) return;
  carried_->sprite->setPosition(toolLayer_->fromWorld(touch.position));
  if (case_ == ClinicCase::Fever) {
    moveDropper(touch.position);
  } else {
    movePlaster(*carried_->sprite);
  }
}

void KWE_BabyClinicScene::touchEnded(const Touch& touch) {
  if (carried_ && carried_->finger == touch.id) dropCarried();
}

// Empties carried_ before handing over the sprite, so that no later touch can drop it again.
// carried_ must hold something.
Sprite* KWE_BabyClinicScene::takeCarried() { return std::exchange(carried_, std::nullopt)->sprite; }

void KWE_BabyClinicScene::dropCarried() {
  if (case_ == ClinicCase::Fever) {
    returnDropper(takeCarried());
  } else {
    discardPlaster(takeCarried());
  }
}

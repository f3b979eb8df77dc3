// The five steps of the diaper change, in their order.

#include <array>

#include "care/diaper/diaper_scene.h"
#include "engine/engine.h"

using namespace engine;

namespace {

using Room = KWA_BabyDiaperScene;

constexpr ToolSetup kDirtyDiaper{.picture = "hnb_tool_znb.png", .banner = "tsb_hnb_2.png"};
constexpr const char* kSpreadUnderpad = "hnb_tool_gnd.png";
constexpr const char* kPowderCloud = "shuangshenfen.plist";
constexpr const char* kOpenDiaper = "hnb_xzt_nb_1.png";

// In the torso's space.
constexpr Vec2 kUnderBottom = pixels(204, 300);
constexpr Vec2 kHips = pixels(204, 390);
// In the bed's space: where the trash can stands, and where the finger points for it.
constexpr Vec2 kBedside = pixels(550, 296);
constexpr Vec2 kAboveBedside = pixels(550, 356);
/// In the trash can's space.
constexpr Vec2 kRim = pixels(0, 158);
constexpr int kAboveTrashCanZ = 30;

/// A part of the new diaper that a tap shuts. Places are in the diaper's space.
struct Flap {
  Vec2 lowerLeft;
  Vec2 upperRight;
  // The prompt's finger glides from here to swipeTo. It is only a hint: a touch between the two
  // corners is enough to shut the flap.
  Vec2 swipeFrom;
  Vec2 swipeTo;
  const char* closedPicture;

  // The edges themselves are outside. For the front flap, x runs from 118 to 238 in picture
  // pixels: 118 misses and 119 hits, if y fits too.
  bool contains(Vec2 point) const {
    return point.x > lowerLeft.x && point.x < upperRight.x && point.y > lowerLeft.y && point.y < upperRight.y;
  }
};

/// The front, the left tab and the right tab.
constexpr std::array kFlaps{
    Flap{pixels(118, 40), pixels(238, 134), pixels(184, 56), pixels(184, 224), "hnb_xzt_nb_2.png"},
    Flap{pixels(0, 190), pixels(100, 240), pixels(30, 228), pixels(180, 196), "hnb_xzt_nb_3.png"},
    Flap{pixels(270, 190), pixels(356, 240), pixels(314, 228), pixels(180, 196), "hnb_xzt_nb_4.png"},
};

}  // namespace

void KWA_BabyDiaperScene::putBack(Tool* tool) {
  // These tools are held enlarged at 1.5, so their resting size comes back before the slide home.
  tool->setScale(1);
  slideHome(tool);
}

// The underpad.

void KWA_BabyDiaperScene::showUnderpadPrompt() {
  HomeShowPrompt(underpad_->toWorld(underpad_->size().at(0.4f, 0.5f)), baby_->torso()->toWorld(kUnderBottom));
}

void KWA_BabyDiaperScene::moveNiaoDian() {
  // Half the width is allowed in both directions, so an underpad 120 wide catches at up to 60 from
  // its place.
  const float reach = underpad_->width() / 2;
  if (!isNear(underpad_, onTray(*baby_->torso(), kUnderBottom), {reach, reach})) return;
  takeOver(underpad_);
  underpad_->removeFromParent();
  // What lies under the baby is a new sprite on the torso, not the tool. The negative z puts it
  // behind her.
  baby_->torso()->add(Sprite::create(kSpreadUnderpad), {.at = kUnderBottom, .anchor = {0.5f, 0.6f}, .z = -2});
  removeIconPicture();
  afterMovetooTarget(underpad_);
}

// The trash can and the dirty diaper.

void KWA_BabyDiaperScene::showTrashCanPrompt() {
  HomeShowPrompt(middleOf(*trashCan_), bed_->toWorld(kAboveBedside), kAboveTrashCanZ);
}

void KWA_BabyDiaperScene::fetchTrashCan() {
  // Comes first, so that a second tap during the 0.3 s move cannot start the trip again.
  trashCan_->setTouchEnabled(false);
  trashCan_->run(
      sequence(moveTo(0.3f, onTray(*bed_, kBedside)), call(this, &Room::laJiTongMoveToSideCallback)));
}

// The dirty diaper becomes a tool only now that the can stands by the bed, since the prompt points
// from the one to the other. It lies transparent over the worn diaper: the finger takes hold of
// the tool while the eye sees the worn one.
void KWA_BabyDiaperScene::laJiTongMoveToSideCallback() {
  Sprite* worn = baby_->diaper();
  dirtyDiaper_ =
      addTool(*tray_, kDirtyDiaper, {.at = onTray(*worn, worn->center()), .opacity = 0, .z = kToolZ},
              {.grabbed = {this, &Room::liftDirtyDiaper},
               .moved = {this, &Room::moveJiuZhiNiaoKu},
               .dropped = {this, [this] { returnUnused(dirtyDiaper_); }}});
  dirtyDiaper_->setTouchEnabled(true);
  HomeChangePrompt();
  HomeShowPrompt(middleOf(*dirtyDiaper_), trashCan_->toWorld(trashCan_->size().at(0.5f, 0.8f)),
                 kAboveTrashCanZ);
  // One round of the blinking lasts 1.2 s: 0.5 s down, 0.2 s of rest and 0.5 s back. It goes on
  // until liftDirtyDiaper stops it.
  worn->run(forever(sequence(fadeTo(0.5f, 190), delay(0.2f), fadeTo(0.5f, kOpaque))));
}

// Swaps the worn diaper for the tool in the hand. restoreDirtyDiaper undoes the swap, but does not
// start the blinking again.
void KWA_BabyDiaperScene::liftDirtyDiaper() {
  Sprite* worn = baby_->diaper();
  worn->stopActions();
  // The blinking may have been stopped while half faded. Without this the diaper would come back
  // pale if the tool returns unused.
  worn->setOpacity(kOpaque);
  worn->setVisible(false);
  dirtyDiaper_->setOpacity(kOpaque);
  germs_->setVisible(true);
}

void KWA_BabyDiaperScene::restoreDirtyDiaper() {
  baby_->diaper()->setVisible(true);
  dirtyDiaper_->setOpacity(0);
  germs_->setVisible(false);
}

void KWA_BabyDiaperScene::moveJiuZhiNiaoKu() {
  if (!isNear(dirtyDiaper_, onTray(*trashCan_, kRim))) return;
  takeOver(dirtyDiaper_);
  const Size can = trashCan_->size();
  // From here the diaper belongs to the can and leaves the scene with it. Its places below are
  // therefore in the can's space.
  trashCan_->add(dirtyDiaper_, {.at = can.center(), .z = 2});
  // In a can 200 high the diaper goes to 220, just over the rim, rests, then sinks by 110 to 110
  // while it shrinks to a fifth. The whole takes 0.8 s, and only then does the can set off.
  dirtyDiaper_->run(sequence(moveTo(0.3f, can.at(0.5f, 1.1f)), delay(0.2f),
                             spawn(moveBy(0.3f, can.at(0, -0.55f)), scaleTo(0.3f, 0.2f)),
                             call(this, &Room::laJiMoveToLaJiTongCallback)));
}

void KWA_BabyDiaperScene::laJiMoveToLaJiTongCallback() {
  // Past the right edge and half a can's height down, converted from the tool layer because the
  // can is a child of the tray.
  const Vec2 outside = onTray(*toolLayer_, {1.2f * kSizeDevice.width, -0.5f * trashCan_->height()});
  trashCan_->run(sequence(moveTo(0.3f, outside), call(this, &Room::laJiTongMoveOutSceneCallback)));
}

void KWA_BabyDiaperScene::laJiTongMoveOutSceneCallback() {
  removeIconPicture();
  // The can is the tool reported here, not the diaper; that is what brings on the tissue.
  afterMovetooTarget(trashCan_);
}

// The tissue.

void KWA_BabyDiaperScene::offerTissueForGerms() {
  // Half the germs' size is the reach, so germs 200 by 100 are wiped from up to 100 to the side
  // and 50 up or down. Wiping turns the stars visible, and the callback runs once the germs have
  // faded.
  offerTissue({.sprite = germs_,
               .reach = germs_->size() * 0.5f,
               .wiping = {stars_.get(), &Node::setVisible, true},
               .gone = {this, &Room::zhenJunFadeOutCallBack}});
}

void KWA_BabyDiaperScene::pullTissue() {
  FingerActivity::pullTissue();
  // Puts the box back at full size, whatever scale it had when the tissue was pulled.
  tissueBox_->setScale(1);
}

void KWA_BabyDiaperScene::zhenJunFadeOutCallBack() {
  germs_->removeFromParent();
  baby_->stopCryAnimation();
}

// The powder.

void KWA_BabyDiaperScene::grabPuff() {
  powderBox_->stopActions();
  // The box rests at 0.65, not at 1, so a stopped action has to be followed by this scale.
  powderBox_->setScale(kPowderBoxScale);
  shuangshenEffect();
  baby_->playSmileAnimation(true);
}

void KWA_BabyDiaperScene::shuangshenEffect() {
  // Hung on the puff, the cloud follows the finger, and it is drawn behind the puff.
  powderCloud_ =
      puff_->add(ParticleSystem::burst(kPowderCloud), {.at = puff_->size().at(0.5f, 0.4f), .z = -1});
}

// Ends the powder step wherever the puff is let go.
void KWA_BabyDiaperScene::dropPuff() {
  // The handle is weak and may already be empty, hence the test.
  if (powderCloud_) powderCloud_->removeFromParent();
  puff_->showTrayPicture();
  putBack(puff_);
  baby_->stopLaughing();
  baby_->updateWomanAnimation();
  afterMovetooTarget(puff_);
}

// The new diaper.

void KWA_BabyDiaperScene::showNewDiaperPrompt() {
  HomeShowPrompt(middleOf(*newDiaper_), baby_->torso()->toWorld(kHips));
}

void KWA_BabyDiaperScene::moveNiaoBu() {
  if (!isNear(newDiaper_, onTray(*baby_->torso(), kHips))) return;
  takeOver(newDiaper_);
  // Only hidden, not removed: fingerDown still asks whether this tool is done, and finishChange
  // reports it.
  newDiaper_->setVisible(false);
  baby_->diaper()->removeFromParent();
  // Setting this lets fingerDown start to look for taps on the flaps.
  openDiaper_ = baby_->addPiece(kOpenDiaper, {134, 462}, 2);
  showFlapPrompt();
}

void KWA_BabyDiaperScene::showFlapPrompt() {
  // Valid only while a flap is still open: at() throws for an index of 3, so closeFlap compares
  // the count first.
  const Flap& flap = kFlaps.at(flapsClosed_);
  HomeShowPrompt(openDiaper_->toWorld(flap.swipeFrom), openDiaper_->toWorld(flap.swipeTo));
}

void KWA_BabyDiaperScene::fingerDown(const Touch& touch) {
  FingerActivity::fingerDown(touch);
  // Before the new diaper is on there is nothing to tap. After the last flap the count is 3, and
  // the test for a finished tool keeps the lookup below from running past the end.
  if (!openDiaper_ || isDone(newDiaper_)) return;
  if (kFlaps.at(flapsClosed_).contains(openDiaper_->fromWorld(touch.position))) closeFlap();
}

void KWA_BabyDiaperScene::closeFlap() {
  // The stars leave at the first flap only; later taps find the count above 0.
  if (flapsClosed_ == 0) stars_->removeStart();
  // Takes the present flap's picture and counts it in one go: the first tap reads entry 0 and
  // leaves the count at 1, so the prompt below points to the next flap.
  openDiaper_->setPicture(kFlaps.at(flapsClosed_++).closedPicture);
  HomeChangePrompt();
  if (flapsClosed_ < kFlaps.size()) {
    showFlapPrompt();
  } else {
    finishChange();
  }
}

void KWA_BabyDiaperScene::finishChange() {
  removeIconPicture();
  afterMovetooTarget(newDiaper_);
  baby_->playSmileAnimation(false);
  showNextButton();
}

/*
 * Sets up the diaper room and passes the turn from one tool to the next. The constructor builds
 * the bed and the baby before the tools, because the first prompt already points at her torso.
 * After that onTaskDone drives the scene: when a step reports its tool as finished, the next tool
 * is woken and pointed out. The germs and the stars are made hidden at the start and shown by
 * later steps. What happens while a tool is dragged or dropped is left to the step methods given
 * as its callbacks.
 */
#include "care/diaper/diaper_scene.h"

#include "engine/engine.h"

using namespace engine;

namespace {

using Room = KWA_BabyDiaperScene;

constexpr ToolSetup kUnderpad{.picture = "hnb_xzl_gnd.png",
                              .banner = "tsb_hnb_1.png",
                              .heldScale = 1.5f,
                              .icon = "ui_tsbic_4.png",
                              .coins = 2};
constexpr ToolSetup kTrashCan{.picture = "hnb_tool_ljt_2.png", .icon = "ui_tsbic_5.png", .coins = 2};
constexpr const char* kTissueBanner = "tsb_hnb_3.png";
constexpr int kTissueCoins = 2;
constexpr ToolSetup kPuff{.picture = "hnb_tool_ssf_3.png",
                          .inHand = "hnb_tool_ssf_4.png",
                          .banner = "tsb_hnb_4.png",
                          .heldScale = 1.5f,
                          .icon = "ui_tsbic_7.png",
                          .coins = 4};
constexpr ToolSetup kNewDiaper{.picture = "hnb_xzl_nb.png",
                               .banner = "tsb_hnb_5.png",
                               .heldScale = 1.5f,
                               .icon = "ui_tsbic_6.png",
                               .coins = 10};
constexpr Price kNewDiaperPrice{.key = "TOOL_HUANNIAOBU_NIAOBU", .coins = 15, .picture = kNewDiaper.picture};

constexpr const char* kBed = "ui_bed_1.png";
constexpr const char* kTray = "ui_xzl_3.png";
constexpr const char* kStain = "hnb_tool_nz.png";
constexpr const char* kGerms = "hnb_tool_2.png";
constexpr const char* kTrashCanFront = "hnb_tool_ljt_1.png";
constexpr const char* kPowderBox = "hnb_tool_ssf_2.png";

}  // namespace

KWA_BabyDiaperScene::KWA_BabyDiaperScene(Scene& scene)
    : FingerActivity(scene, "KWA_BabyDiaperScene", "ui_bg_4.jpg") {
  initBody();
  initTool();
  addBookAndGiftButton();
}

void KWA_BabyDiaperScene::initBody() {
  bed_ = bodyLayer_->add(Sprite::create(kBed), {.anchor = {0, 0}});
  addBaby(*bed_, Baby::Setting::Diaper);
  Sprite* worn = baby_->diaper();
  // As a child of the worn diaper the stain is hidden and removed together with it.
  worn->add(Sprite::create(kStain), {.at = {worn->width() / 2, 44 * sizeScale}, .z = 1});

  germs_ = baby_->torso()->add(Sprite::create(kGerms), {.at = pixels(208, 380)});
  // The worn diaper covers this place at first; liftDirtyDiaper shows the germs when the diaper
  // comes away.
  germs_->setVisible(false);
  initStartNode();
  baby_->playCryAnimation();
}

void KWA_BabyDiaperScene::initStartNode() {
  // The place is measured on the torso, but the stars hang on the baby, so it is converted between
  // the two.
  stars_ = baby_->add(make<SparkleStars>(), {.at = baby_->torso()->convert(pixels(62, 332), *baby_), .z = 5});
  stars_->setVisible(false);
}

void KWA_BabyDiaperScene::initTool() {
  addTray(kTray);
  underpad_ =
      addTool(*tray_, kUnderpad, {.at = tray_->size().at(0.12f, 0.4f), .z = kToolZ},
              {.moved = {this, &Room::moveNiaoDian}, .dropped = {this, [this] { putBack(underpad_); }}});
  addTrashCan();
  addTissues(kTissueBanner, kTissueCoins, 0.5f, 0);
  addPowder();
  newDiaper_ =
      addTool(*tray_, kNewDiaper, {.at = tray_->size().at(0.88f, 0.55f), .z = kToolZ},
              {.moved = {this, &Room::moveNiaoBu}, .dropped = {this, [this] { putBack(newDiaper_); }}});
  // The grey of a tool whose turn has not come; onTaskDone wakes it after the puff.
  newDiaper_->setColor(kWaitingTint);
  addLock(newDiaper_, kNewDiaperPrice, newDiaper_);

  // No earlier step ends in the underpad's favour, so the first tool is enabled by hand.
  underpad_->setTouchEnabled(true);
  showUnderpadPrompt();
}

void KWA_BabyDiaperScene::addTrashCan() {
  // Only a grab is handled: the can is not dragged but travels to the bedside by itself.
  trashCan_ = addTool(*tray_, kTrashCan,
                      {.at = tray_->size().at(0.3f, 0.1f), .anchor = {0.5f, 0}, .scale = 0.58f, .z = kToolZ},
                      {.grabbed = {this, &Room::fetchTrashCan}});
  // The front is drawn at 3 and the dirty diaper is later put into the can at 2, so the diaper
  // drops behind the front and seems to go inside.
  trashCanFront_ = trashCan_->add(Sprite::create(kTrashCanFront), {.at = trashCan_->center(), .z = 3});
  trashCan_->setColor(kWaitingTint);
  // The front is a sprite of its own, so it is tinted apart from the can, and onTaskDone has to
  // whiten it apart too.
  trashCanFront_->setColor(kWaitingTint);
}

void KWA_BabyDiaperScene::addPowder() {
  powderBox_ = addBox(kPowderBox, {0.7f, 0.18f});
  powderBox_->setScale(kPowderBoxScale);
  // The puff hangs on the box and so shares its 0.65 scale. It has no moved callback, because it
  // needs no target: letting go of it anywhere ends the step.
  puff_ =
      addTool(*powderBox_, kPuff, {.at = powderBox_->size().at(0.5f, 1), .anchor = {0.5f, 1}, .z = kToolZ},
              {.grabbed = {this, &Room::grabPuff}, .dropped = {this, &Room::dropPuff}});
  puff_->setColor(kWaitingTint);
}

// The order is underpad, trash can, tissue, puff, new diaper. The dirty diaper has no branch,
// since its step ends when the can has left with it. The new diaper has none either, as
// finishChange closes the scene's work itself.
void KWA_BabyDiaperScene::onTaskDone(Tool* tool) {
  if (tool == underpad_) {
    trashCanFront_->setColor(kWhite);
    setToolStatus(trashCan_);
    showTrashCanPrompt();
  } else if (tool == trashCan_) {
    offerTissueForGerms();
  } else if (tool == tissue_) {
    openBox(powderBox_, puff_);
  } else if (tool == puff_) {
    setToolStatus(newDiaper_);
    showNewDiaperPrompt();
  }
}

void KWA_BabyDiaperScene::toolMoveToDeskCallback(Tool* tool) {
  FingerActivity::toolMoveToDeskCallback(tool);
  // A dirty diaper that missed the can is home again, so the worn one has to take its place on the
  // baby.
  if (tool == dirtyDiaper_) restoreDirtyDiaper();
}

void KWA_BabyDiaperScene::onBookOpened() {
  FingerActivity::onBookOpened();
  // Turned on again in onBookClosed; the two calls have to stay a pair, or the bar would remain
  // dead.
  topBar_->setAllButtonTouchEnable(false);
}

void KWA_BabyDiaperScene::onBookClosed() {
  FingerActivity::onBookClosed();
  topBar_->setAllButtonTouchEnable(true);
  // The puff can be played with after its step, but the book gives back only the tool whose turn it is.
  if (isDone(puff_)) puff_->setTouchEnabled(false);
}

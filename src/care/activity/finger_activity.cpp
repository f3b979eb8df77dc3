/*
 * Gives the shared room a tray with boxes, a pointing finger and a closing show of balloons. A box
 * stands for its tool: opening it frees the tool but pulses the box. The room keeps one lock,
 * whose badge sits on a holder; a touch on that holder offers the tool, and each entry to the
 * scene checks the store again. The tray and the tools have to be there before the book and gift
 * button, which take their measures and pictures from them.
 */
#include "care/activity/finger_activity.h"

#include <array>

#include "engine/engine.h"
#include "kit/app/notification_names.h"
#include "kit/app/progress.h"
#include "kit/app/sounds.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

// The parts not named keep their defaults: the book stays at 9, level with the tools, and draws
// over them because its layer is added later.
constexpr RoomLayers kLayers{.background = 2, .room = 3, .body = 4, .tools = 9, .gift = 6, .strip = 7};

constexpr BookStyle kFingerBook{.firstScale = 0.2f,
                                .closedScale = 0.2f,
                                .closeButton = {"ui_fstd_qx_1.png", "ui_fstd_qx_2.png"},
                                .closeInset = {0.5f, 1},
                                .tickPlace = {0.8f, 0.5f}};

constexpr const char* kFinger = "ui_shouzhi.png";
/// From the fingertip to the middle of its picture, in the picture's widths and heights.
constexpr Vec2 kTipToMiddle{0.5f, -0.35f};

struct Balloon {
  int picture;  // the first of its two
  float x;      // of the design width
  float waitSeconds;
  float riseSeconds;
};

// The pictures go in pairs, the named number and the next: 1 and 2, 3 and 4, 5 and 6, 7 and 8.
constexpr std::array kBalloons{Balloon{1, 0.14f, 0.5f, 1.5f}, Balloon{3, 0.35f, 0.7f, 1.3f},
                               Balloon{5, 0.6f, 0.4f, 1.4f}, Balloon{7, 0.86f, 0.6f, 1.5f}};

std::string balloonPicture(int number) { return format("ui_qiqiu_%d.png", number); }

}  // namespace

FingerActivity::FingerActivity(Scene& scene, const char* name, const char* background)
    : Activity(scene, {name, background, kLayers},
               {.clickSound = sounds::kSubButton, .homeSeconds = 0.2f, .bannerSeconds = 0.5f}) {}

void FingerActivity::addTray(const char* picture) {
  tray_ = toolLayer_->add(Sprite::create(picture), {.at = kSizeDevice.at(0.5f, 0), .anchor = {0.5f, 0}});
  // The layer's own scale is divided out, so the tray spans the real window: with a window of 800,
  // a tray of 640 and a fit of 1.25, the scale is 1.
  tray_->setScaleX(windowSize().width / tray_->width() / PZUtilities::calculateFitScaleTimes(kSizeDevice));
}

Sprite* FingerActivity::addBox(const char* picture, Vec2 place, int z) {
  Sprite* box =
      tray_->add(Sprite::create(picture), {.at = tray_->size().at(place), .anchor = {0.5f, 0}, .z = z});
  box->setColor(kWaitingTint);
  return box;
}

void FingerActivity::addBookAndGiftButton() {
  bookInit(kFingerBook);
  addGiftButton({0, tray_->height()}, {0.5f, 1});
}

void FingerActivity::addLock(Tool* tool, const Price& price, Node* holder) {
  // Only one lock is remembered, so a second call would replace what `onEnter` and `fingerDown`
  // look at.
  lockedTool_ = tool;
  price_ = price;
  lockHolder_ = holder;
  Sprite* badge = PZUtilities::addLockOnNode(*holder);
  badge->setZ(1);
  lockTool(tool, price, badge);
}

/// The store has the last word on the lock, also on the way back from the mini-games.
void FingerActivity::onEnter() {
  // Calls the base version directly, so no change of coins is announced. On later entries the lock
  // is already gone and nothing happens.
  if (lockedTool_ && progress::isUnlocked(price_.key)) Activity::onToolPurchaseSucceeded(price_.tag);
}

void FingerActivity::fingerDown(const Touch& touch) {
  if (lockHolder_ && lockHolder_->covers(touch.position)) offerTool(lockedTool_);
}

void FingerActivity::onToolPurchaseSucceeded(int tag) {
  Activity::onToolPurchaseSucceeded(tag);
  // Sent after the lock has been opened, so listeners find the tool already unlocked.
  notifications().post(kCoinsChanged);
}

// Both points are in world coordinates and are converted to the tool layer. While one finger is
// showing, further calls do nothing.
void FingerActivity::HomeShowPrompt(Vec2 from, Vec2 to, int z) {
  if (finger_) return;
  Sprite* finger = Sprite::create(kFinger);
  const auto pointingAt = [&](Vec2 point) {
    // For a picture of 100 by 100, its middle lies 50 to the right of the point and 35 below it.
    return toolLayer_->fromWorld(point) + finger->size().at(kTipToMiddle);
  };
  finger_.sprite_ = toolLayer_->add(finger, {.at = pointingAt(from), .z = z});
  // The tilt is relative, so it must be turned back to 0 at the end, or each round of 1.45 seconds
  // would add another 15 degrees.
  finger->run(forever(sequence(rotateBy(0.2f, -15), delay(0.1f), moveTo(0.6f, pointingAt(to)), delay(0.3f),
                               spawn(rotateTo(0.05f, 0), moveTo(0.05f, pointingAt(from))), delay(0.2f))));
}

void FingerActivity::takeOver(Tool* tool) {
  tool->setTouchEnabled(false);
  HomeChangePrompt();
}

void FingerActivity::afterMovetooTarget(KWA_Element& element, Tool* tool) {
  // Once all tasks are done, further elements stay on the baby. Before that, each one is removed,
  // though only the first ticks the tool's task.
  if (checkToolUsedFinish()) return;
  element.removeFromParent();
  afterMovetooTarget(tool);
}

void FingerActivity::openBox(Sprite* box, Tool* tool) {
  tool->setTouchEnabled(true);
  tool->setColor(kWhite);
  box->setColor(kWhite);
  playToolAnimation(*box);
}

bool FingerActivity::isNear(const Tool* tool, Vec2 target, Size reach) {
  // The reach is a rectangle without its edge: with 50 by 30, an offset of (40, 29) is near and
  // (40, 30) is not. The target must be in the coordinates of the tool's parent.
  return std::abs(tool->x() - target.x) < reach.width && std::abs(tool->y() - target.y) < reach.height;
}

void FingerActivity::returnUnused(Tool* tool) {
  // Grabbing the tool on its way stops the whole sequence, so the callback runs only if it gets
  // home.
  tool->run(sequence(goHome(tool), call(this, &FingerActivity::toolMoveToDeskCallback, tool)));
}

void FingerActivity::returnAfterUse(Tool* tool) {
  tool->run(sequence(moveTo(0.3f, tool->home()), call(this, &FingerActivity::toolMoveToDeskCallback, tool)));
}

void FingerActivity::placeBanner(Sprite* banner) {
  // Keeps the banner clear of the strip and of the Skip button beneath it.
  const float above = strip_->height() + topBar_->skipItem()->height();
  bookLayer_->add(banner, {.at = kSizeDevice.at(1, 1) - Vec2{0, above} - banner->center()});
}

void FingerActivity::isPassTheLevel() {
  if (!checkToolUsedFinish()) return;
  ignoreTouches();
  audio().playEffect("cheer.mp3");
  for (const Balloon& each : kBalloons) {
    Sprite* balloon = frontLayer_->add(Sprite::create(balloonPicture(each.picture)),
                                       {.at = kSizeDevice.at(each.x, 0), .anchor = {0.5f, 1}});
    balloon->run(forever(animate(0.2f, {balloonPicture(each.picture), balloonPicture(each.picture + 1)})));
    // The balloon starts with its top at the bottom edge, so it must rise by the design height
    // plus its own to leave the view. The callback runs once for each balloon, after 2, 2, 1.8 and
    // 2.1 seconds, while the flicker runs beside it.
    balloon->run(sequence(delay(each.waitSeconds),
                          moveBy(each.riseSeconds, {0, kSizeDevice.height + balloon->height()}),
                          call(this, &FingerActivity::isPassTheLevelCallback, balloon)));
  }
}

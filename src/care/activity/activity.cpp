/*
 * Builds a room's stack of layers and carries its tools through their tasks. A tool with an icon
 * becomes a task, and its place in the task list is also its number in the book; finishing one
 * ticks the book and readies the next tool. Drags arrive through the sprite delegate, which
 * handles the look and the banner and then calls the tool's own handlers. Locks wait in a list
 * until a purchase with their tag comes back. The book has to exist before touches or task checks,
 * since these ask it directly.
 */
#include "care/activity/activity.h"

#include <algorithm>

#include "engine/engine.h"
#include "hub/dialogs/tools_result_dialog.h"
#include "kit/app/progress.h"
#include "kit/app/shared_service.h"
#include "kit/bridge/facades.h"
#include "kit/ui/background_layer.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

// Each z counts only among the children of one parent: the book's in the book layer, the sparkle's
// on the sprite it marks, and the two dialogs' in the scene.
constexpr int kBannerZ = 7;
constexpr int kBookZ = 10;
constexpr int kSparkleZ = 11;
constexpr int kCongratulationsZ = 12;
constexpr int kCoinDialogZ = 20;

}  // namespace

// The order of the additions matters where two parts share a z: by default the gift layer and the
// top bar are both at 4, and the bar, added later, draws on top.
Activity::Activity(Scene& scene, const RoomSetup& setup, const Family& family) : family_(family) {
  RQAD::logFlurryEvent(setup.name);
  const RoomLayers& z = setup.layers;
  scene.add(PZBgLayer::layerWithFile(setup.background), {.z = z.background});
  scene.add(this, {.z = z.room});
  bodyLayer_ = scene.add(PZUtilities::scaleLayerToLeftbottom(Layer::create()), {.z = z.body});
  toolLayer_ = scene.add(PZUtilities::scaleLayerToLeftbottom(Layer::create()), {.z = z.tools});
  giftLayer_ = scene.add(PZUtilities::scaleLayerToLeftbottom(Layer::create()), {.z = z.gift});
  stripLayer_ = scene.add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = z.strip});
  bookLayer_ = scene.add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = z.book});
  frontLayer_ = scene.add(PZUtilities::scaleLayerToLeftbottom(Layer::create()), {.z = z.front});
  topBar_ = scene.add(KWA_CommonTopToolBarLayer::create(this), {.z = z.topBar});

  strip_ = stripLayer_->add(Sprite::create("ui_ad.png"), {.at = kSizeDevice.at(0, 1), .anchor = {0, 1}});
  // Stretches the strip to the design width, whatever the width of its picture.
  strip_->setScaleX(kSizeDevice.width / strip_->width());
  listenToTouches(TouchMode::Watch);
}

void Activity::addBaby(Node& parent, Baby::Setting setting) {
  baby_ = parent.add(Baby::create(setting, GameSharedService::getGameInstance()->babyLook), {.z = 1});
}

Tool* Activity::addTool(Node& parent, const ToolSetup& setup, const Placement& placement,
                        ToolHandlers handlers) {
  Tool* tool = make<Tool>(setup, std::move(handlers));
  tool->setDelegate(this);
  tool->setTouchEnabled(false);
  // A tool added while the book is open starts suspended like the others. Before `bookInit` there
  // is no book, and the first test keeps `isBookOpen` from asking it.
  tool->setSuspended(book_ && isBookOpen());
  parent.add(tool, placement);
  // The placement takes effect when the tool is added, so its home can be read only after that.
  tool->setHome(tool->position());
  tools_.emplace_back(tool);
  // With tools A, B and C, of which only B has no icon, A is task 0 and C is task 1.
  if (setup.icon) tasks_.push_back(tool);
  return tool;
}

// The pictures are collected once, here, so a task tool added later would have no entry in the
// book.
void Activity::bookInit(const BookStyle& style) {
  std::vector<std::string> icons;
  for (const Tool* tool : tasks_) icons.push_back(tool->resultPicture);
  book_ = make<TaskBook>(style, icons, Callback{this, &Activity::onBookOpened},
                         Callback{this, &Activity::onBookClosed});
  bookLayer_->add(book_, {.z = kBookZ});
}

void Activity::addGiftButton(Vec2 place, Vec2 ownSizes) {
  gift_ = addMiniGameButton(*giftLayer_);
  // For a button of 100 by 80, a place of (0, 200) and own sizes of (0.5, 1) put it at (50, 280).
  gift_->parent()->setPosition(place + gift_->size().at(ownSizes));
}

// Dragging.

bool Activity::touchBegan(const Touch& touch) {
  if (!isBookOpen()) fingerDown(touch);
  return false;
}

void Activity::didStartMovingSprite(YRTouchableSprite* sprite) {
  auto* tool = static_cast<Tool*>(sprite);
  replaceIconPicture(tool);
  // Ends the pulse, and also a move home together with any callback queued behind it. The pulse
  // can stop at any size, so the scale is set afterwards.
  tool->stopActions();
  tool->setScale(tool->setup().heldScale);
  if (tool->setup().inHand) tool->setPicture(tool->setup().inHand);
  // Comes last, so that the handler finds the tool already in its held look and can change it.
  tool->handlers().grabbed();
}

void Activity::didMoveSprite(YRTouchableSprite* sprite) { static_cast<Tool*>(sprite)->handlers().moved(); }

void Activity::didEndMovingSprite(YRTouchableSprite* sprite) {
  removeIconPicture();
  static_cast<Tool*>(sprite)->handlers().dropped();
}

ActionPtr Activity::goHome(const Tool* tool) const { return moveTo(family_.homeSeconds, tool->home()); }

void Activity::replaceIconPicture(const Tool* tool) {
  // Runs before the test, so that a tool without a banner still clears the one before it.
  removeIconPicture();
  if (!tool->setup().banner) return;
  banner_ = Sprite::create(tool->setup().banner);
  banner_->place({.scale = 0, .opacity = 0, .z = kBannerZ});
  placeBanner(banner_);
  banner_->run(spawn(scaleTo(family_.bannerSeconds, 1), fadeIn(family_.bannerSeconds)));
}

void Activity::removeIconPicture() {
  // The pointer is emptied along with the removal, so a second call does nothing.
  if (banner_) std::exchange(banner_, nullptr)->removeFromParent();
}

// Tasks.

int Activity::taskOf(const Tool* tool) const {
  // A tool without an icon gives the number of tasks, one past the last, so `isDone` and
  // `afterMovetooTarget` are for task tools only.
  return static_cast<int>(std::ranges::find(tasks_, tool) - tasks_.begin());
}

bool Activity::isDone(const Tool* tool) const { return book_->isTicked(taskOf(tool)); }

bool Activity::checkToolUsedFinish() const {
  return std::ranges::all_of(tasks_, [this](const Tool* tool) { return isDone(tool); });
}

void Activity::afterMovetooTarget(Tool* tool) {
  if (isDone(tool)) return;
  // The tick comes before `onTaskDone`, because an override may ask there whether all tasks are
  // done, and this one has to count.
  bookPlayAnimation(taskOf(tool));
  onTaskDone(tool);
}

void Activity::bookPlayAnimation(int task) {
  book_->tick(task);
  tasks_[task]->used = true;
}

void Activity::onTaskDone(Tool* tool) {
  // Of three tasks, finishing number 1 readies number 2; finishing number 2 readies nothing.
  if (tool != tasks_.back()) setToolStatus(tasks_[taskOf(tool) + 1]);
}

void Activity::setToolStatus(Tool* tool) {
  tool->setTouchEnabled(true);
  tool->setColor(kWhite);
  playToolAnimation(*tool);
}

ActionPtr Activity::pulse(float large, float small) {
  // One round lasts 0.7 seconds: 0.3 to grow, 0.1 to hold and 0.3 to shrink.
  return forever(sequence(scaleTo(0.3f, large), delay(0.1f), scaleTo(0.3f, small)));
}

void Activity::playToolAnimation(Node& sprite, float large, float small) {
  sprite.run(pulse(large, small));
  // As a child of the sprite, the sparkle moves and pulses with it.
  sprite.add(taskSparkle(), {.at = sprite.center(), .z = kSparkleZ});
}

// Locks.

void Activity::lockTool(Tool* tool, const Price& price, Node* lock) {
  // A tool already bought gets no entry in the list, so `offerTool` later ignores it.
  if (progress::isUnlocked(price.key)) {
    lock->removeFromParent();
    return;
  }
  tool->setLocked(true);
  locks_.push_back({tool, price, lock});
}

void Activity::offerTool(const Tool* tool) {
  // The dialog is held weakly, so one that has gone does not block the next offer, nor does one
  // that has left its parent.
  const auto lock = std::ranges::find(locks_, tool, &Lock::tool);
  // Two fingers can rest on two locks at once.
  if (lock == locks_.end() || (coinDialog_ && coinDialog_->parent())) return;
  const Price& price = lock->price;
  auto* dialog = LW_CoinsNotEnoughDialog::create(
      false, price.coins, price.picture ? price.picture : tool->resultPicture, price.tag);
  dialog->setToolPurchaseDelegate(this);
  // Goes into the scene and not into this room, whose own z lies below the tools.
  coinDialog_ = parent()->add(dialog, {.z = kCoinDialogZ});
}

// Opens the first lock with this tag, so tags must differ within a room. A repeated call finds no
// entry and changes nothing.
void Activity::onToolPurchaseSucceeded(int tag) {
  const auto lock = std::ranges::find(locks_, tag, [](const Lock& each) { return each.price.tag; });
  if (lock == locks_.end()) return;
  progress::unlock(lock->price.key);
  lock->tool->setLocked(false);
  lock->badge->removeFromParent();
  // Comes last, since erasing ends the use of `lock`, which the lines above still read.
  locks_.erase(lock);
}

// The book.

void Activity::onBookOpened() {
  gift_->setEnabled(false);
  setAllToolsTouchEnableWithOut(false, freeOfBook_);
}

void Activity::onBookClosed() {
  gift_->setEnabled(true);
  setAllToolsTouchEnableWithOut(true, nullptr);
}

void Activity::setAllToolsTouchEnableWithOut(bool enabled, const Tool* exception) {
  for (Tool* tool : tools_) {
    // Suspending is separate from touch being enabled, so a tool still waiting for its turn does
    // not become usable when the book closes.
    if (tool != exception) tool->setSuspended(!enabled);
  }
}

// The way out.

void Activity::showNextButton() {
  topBar_->skipItem()->setVisible(false);
  topBar_->nextItem()->setVisible(true);
  topBar_->nextItem()->run(
      forever(sequence(scaleTo(0.3f, 0.8f), delay(0.2f), scaleTo(0.3f, 1), delay(0.2f))));
}

void Activity::onToolBarClickSkipCoins() { congratulate(true); }

void Activity::onToolBarClickNextCoins() {
  topBar_->nextItem()->stopActions();
  // The pulse may have been stopped at any scale down to 0.8.
  topBar_->nextItem()->setScale(1);
  congratulate(false);
}

void Activity::congratulate(bool skipped) {
  audio().playEffect(family_.clickSound);
  // Stored before the dialog opens, so that the results are there when its OK leads to the results
  // dialog.
  GameSharedService::getGameInstance()->toolResults.assign(tasks_.begin(), tasks_.end());
  auto* dialog = LW_Congratulations::create(skipped);
  dialog->setCongratulationsDelegate(this);
  parent()->add(dialog, {.z = kCongratulationsZ});
}

void Activity::closeCongratulationsAlert() {
  topBar_->skipItem()->setEnabled(true);
  topBar_->nextItem()->setEnabled(true);
}

void Activity::okCongratulationsAlert() { LW_ToolsResultAlertDialog::showPopupScrollViewWithDelegate(); }

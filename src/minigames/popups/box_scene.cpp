/*
 * Plays a single draw among a row of boxes. The winner is settled when the row is built, and each
 * box carries its own result to OpenBox(). A pick removes the whole menu, so there can be no
 * second one, and starts a timed sequence that opens the lid, shows the outcome and finally
 * enables the done button. won_ then decides which pictures are shown, whether the prop is
 * unlocked and how many scenes are left.
 */
#include "minigames/popups/box_scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "kit/app/progress.h"
#include "kit/bridge/facades.h"
#include "minigames/frame/actors.h"
#include "minigames/frame/shared_service.h"
#include "minigames/popups/pop_ups.h"

using namespace engine;
using namespace minigames;

namespace {

/// From 1, shut, over 3, open and empty, to 5, shining.
const std::string kBox = MiniGameUtil::getUICommonPath("xz");

constexpr int kMostWinningPlaces = 3;

/// As a share of the bar's width.
float placeOfBox(int index, int boxes) {
  if (boxes == 1) return 0.5f;
  if (boxes == 2) return index == 0 ? 0.3f : 0.7f;
  // Three boxes stand at 0.25, 0.5 and 0.75.
  return (index + 1) * 0.25f;
}

}  // namespace

Scene* MiniGameBoxScene::scene(int boxes) { return containerOf(make<MiniGameBoxScene>(boxes)); }

MiniGameBoxScene::MiniGameBoxScene(int boxes)
    : bar_(&addPopUpPanel(*this, "boxBar.png")),
      doneButton_(commonButton("done1.png", "done2.png", {this, &MiniGameBoxScene::DoneProcess})) {
  bar_->add(commonSprite("choose.png"), {.at = bar_->size().at(0.5f, 0.84f)});
  addButton(*bar_, doneButton_, {.at = bar_->size().at(0.5f, 0.18f), .opacity = 0});
  doneButton_->setEnabled(false);
  InitBox(boxes);
}

void MiniGameBoxScene::InitBox(int boxes) {
  // Needs at least one box. Two boxes give 0 or 1, while five still give only 0 to 2, so a box
  // after the third never wins.
  const int winner = createRandomInt(0, std::min(boxes, kMostWinningPlaces) - 1);
  boxMenu_ = bar_->add(Menu::create());
  for (int i = 0; i < boxes; ++i) {
    const Vec2 place = bar_->size().at(placeOfBox(i, boxes), 0.3f);
    auto* box =
        MenuItem::create(numbered(kBox, 1), {}, {this, &MiniGameBoxScene::OpenBox, place, i == winner});
    boxMenu_->add(box, {.at = place, .scale = 0.5f});
  }
}

void MiniGameBoxScene::OpenBox(Vec2 place, bool won) {
  won_ = won;
  std::exchange(boxMenu_, nullptr)->removeFromParent();
  // The menu took its items with it, so a plain sprite takes over at the same place and scale.
  chosenBox_ = bar_->add(Sprite::create(numbered(kBox, 1)), {.at = place, .scale = 0.5f});
  chosenBox_->run(spawn(moveTo(0.5f, {bar_->x(), 0.35f * kMiniGameSizeDevice.height}), scaleTo(0.5f, 0.85f)));
  // The lid waits for the half second of the move. Its five winning pictures at 0.1 s fill the
  // next half second, and the button starts to work once its fade of 2 s is over, 3 s after the
  // pick.
  run(sequence(delay(0.5f), call(this, &MiniGameBoxScene::liftLid), delay(0.5f),
               call(this, &MiniGameBoxScene::showOutcome), delay(2.0f),
               call(doneButton_, &MenuItem::setEnabled, true)));
}

void MiniGameBoxScene::liftLid() {
  // A losing box stops at the third picture, open and empty.
  chosenBox_->run(animate(0.1f, won_ ? numbered(kBox, {1, 2, 3, 4, 5}) : numbered(kBox, {1, 2, 3})));
}

void MiniGameBoxScene::showOutcome() {
  doneButton_->run(fadeIn(2.0f));
  Sprite* verdict = commonSprite(won_ ? "congrat.png" : "sorry.png");
  bar_->add(verdict, {.at = bar_->size().at(0.5f, 0.72f), .opacity = 0})->run(fadeIn(2.0f));
  if (won_) awardProp();
  chosenBox_->run(fadeOut(1.0f));
}

void MiniGameBoxScene::awardProp() {
  const MiniGamePropInfo* prop = MiniGameSharedService::getGameInstance()->prop;
  // Without a prop the win is still shown, but nothing is unlocked.
  if (!prop) return;
  Sprite* prize =
      bar_->add(commonSprite(prop->getPicName()), {.at = bar_->center(), .scale = 0.05f, .opacity = 0});
  prize->run(spawn(fadeIn(2.0f), scaleTo(2.0f, 1.0f)));
  // Unlocked as soon as the outcome appears, without waiting for the done button.
  progress::unlock(prop->getKeyName());
}

void MiniGameBoxScene::DoneProcess() {
  director().popScene();
  // A loss ends here, back on the page below, and only a win is logged.
  if (!won_) return;
  director().popScene();
  RQAD::endFlurryTimedEvent("MiniGames");
  RQAD::logFlurryEvent("UnlockKeySuccessful!");
}

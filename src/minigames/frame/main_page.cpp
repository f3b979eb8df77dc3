/*
 * Shows the hub from which the mini-games are opened, and counts the coins of the last game into
 * the balance on display. The first update puts up the grid, which gets its cells from this page.
 * If getCoin is not zero, the last game's cell carries a coin that flies to the counter; the
 * figure then runs up to the balance, and getCoin is cleared.
 */
#include "minigames/frame/main_page.h"

#include <algorithm>

#include "engine/engine.h"
#include "kit/app/progress.h"
#include "kit/bridge/facades.h"
#include "minigames/frame/reminder.h"
#include "minigames/frame/shared_service.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr const char* kCoin = "jinbi1.png";
constexpr const char* kClose = "guanbi1.png";
constexpr const char* kClosePressed = "guanbi2.png";

/// Coins for each tick of the count: one up to 30, one more for each further 20, ten at most.
int countingStep(int reward) { return std::clamp((reward - 11) / 20 + 1, 1, 10); }

}  // namespace

Scene* MiniGameMainPage::scene(bool keepProp) {
  assetPack().purgeUnusedTextures();  // or the pictures of all eight games would pile up
  if (!keepProp) MiniGameSharedService::getGameInstance()->prop = nullptr;
  Scene* scene = sceneOn("bg.png");
  // The page adds itself to the scene in its constructor, so the pointer is not needed here.
  make<MiniGameMainPage>(*scene);
  return scene;
}

// The balance already includes the last game's coins, so they are taken off the figure shown at
// first: with a balance of 108 and 8 just earned, it starts at 100.
MiniGameMainPage::MiniGameMainPage(Scene& scene)
    : topLayer_(&addTopLayer(scene, 4)),
      topBar_(&addBar(*topLayer_, "bar1.png")),
      closeButton_(commonButton(kClose, kClosePressed, {this, &MiniGameMainPage::closeMainPage})),
      coinsShown_(progress::coins() - getCoin) {
  scene.add(this, {.z = 1});
  addCoinCounter();
  addBarButton(*topBar_, closeButton_, topBar_->height() / 2);
  setUpdating(true);
}

void MiniGameMainPage::addCoinCounter() {
  Sprite* counter = commonSprite("goldbar.png");
  topBar_->add(counter, {.at = counter->center()});
  coinLabel_ = counter->add(commonNumber("score_", coinsShown_),
                            {.at = counter->size().at(0.3f, 0.2f), .scale = 0.6f});
  // Kept in the top layer's coordinates, because the flying coin is a child of that layer.
  aimPoint_ = counter->convert(counter->size().at(0.18f, 0.5f), *topLayer_);
}

// The grid goes onto the running scene, so it has to wait for the first frame.
void MiniGameMainPage::update() {
  MiniGameScrollView::showPopupScrollViewWithDelegate(this);
  setUpdating(false);
}

MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index) {
  const auto game = static_cast<MiniGameId>(index + 1);
  MenuItem* cell = commonButton("gbar1.png", "gbar2.png",
                                {this, &MiniGameMainPage::selectCellInScrollItemMenuCallFunc, game});
  cell->add(commonSprite(format("game%d.png", index + 1)), {.at = cell->center()});
  if (getCoin != 0 && game == globle_GameId) {
    cellCoin_ = cell->add(commonSprite(kCoin), {.at = cell->center()});
    scheduleOnce(&MiniGameMainPage::moveCoinToAim, 0.3f);
  }
  return cell;
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(MiniGameId game) {
  if (!enabled_) return;
  audio().playEffect(kButtonSound);
  // Stored before the push, so that the next scene can read the choice while it is being built.
  chooseMiniGame(game);
  director().pushScene(MiniGameReminder::scene());
}

void MiniGameMainPage::closeMainPage() {
  if (!enabled_) return;
  enabled_ = false;
  closeButton_->setEnabled(false);
  audio().playEffect(kButtonSound);
  scheduleOnce(&MiniGameMainPage::goBack, 0.6f);
}

void MiniGameMainPage::goBack() {
  director().popScene();
  RQAD::endFlurryTimedEvent("MiniGames");
}

void MiniGameMainPage::moveCoinToAim() {
  const float drop = Picture(MiniGameUtil::getUICommonPath("gbar3.png")).size().height / 2;
  const Vec2 start = cellCoin_->convert(cellCoin_->center(), *topLayer_) - Vec2{0, drop};
  // A second coin in the top layer takes over from the one in the cell, since aimPoint_ is a place
  // in that layer.
  cellCoin_->setVisible(false);
  flyingCoin_ = topLayer_->add(commonSprite(kCoin), {.at = start, .z = 30});
  flyingCoin_->add(ParticleSystem::burst("gold.plist"), {.at = flyingCoin_->center(), .z = 200});
  flyingCoin_->run(moveTo(0.5f, aimPoint_));
  // The flight takes 0.5 seconds, so the coin is due at the counter before the first tick at 0.6.
  schedule(&MiniGameMainPage::addCoinUpdate, 0.6f);
}

void MiniGameMainPage::addCoinUpdate() {
  const int balance = progress::coins();
  // The step depends on the whole reward, not on what is left: 30 coins are counted one at a time,
  // 31 in twos. Taking the smaller of step and remainder keeps the last tick from passing the
  // balance, so 31 ends with a step of one.
  coinsShown_ += std::min(countingStep(getCoin), balance - coinsShown_);
  coinLabel_->showNumber(coinsShown_);
  // The first tick waited for the flight; the others follow at this shorter interval.
  if (coinsShown_ < balance) return schedule(&MiniGameMainPage::addCoinUpdate, 0.05f);

  unschedule(&MiniGameMainPage::addCoinUpdate);
  flyingCoin_->setVisible(false);
  enabled_ = true;
  // Cleared last, as the step is worked out from it. If it were kept, the next page would take the
  // same coins off and count them in again.
  getCoin = 0;
}

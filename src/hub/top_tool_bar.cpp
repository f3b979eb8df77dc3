/*
 * Shows the coin balance and passes taps on Skip and Next to the delegate. The balance is not kept
 * here: each refresh reads it from progress, and refreshes come on construction, on entering a
 * scene, after a purchase and whenever kCoinsChanged is posted. The plus button opens the purchase
 * layer with the bar itself as delegate.
 */
#include "hub/top_tool_bar.h"

#include "engine/engine.h"
#include "hub/numbers.h"
#include "kit/app/notification_names.h"
#include "kit/app/progress.h"
#include "kit/app/sounds.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

using ToolBar = KWA_CommonTopToolBarLayer;

constexpr const char* kCoinBar = "ui_jbl_1.png";
constexpr float kTopMargin = 130 * sizeScale;

}  // namespace

ToolBar* ToolBar::showTopToolBar(KWA_CommonTopToolBarDelegate* delegate) {
  // The bar joins whichever scene is running at the moment of the call, so the owner's scene has
  // to be running already.
  return director().runningScene()->add(create(delegate), {.z = 2});
}

ToolBar::KWA_CommonTopToolBarLayer(KWA_CommonTopToolBarDelegate* delegate) : delegate_(delegate) {
  // The coin bar comes first: its height lines up Skip and Next, and refreshToolBar needs the
  // coins_ label that it creates.
  const Node* coinBar = addCoinBar(*add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = 1}));
  addSkipAndNext(*add(PZUtilities::scaleLayerToRightTop(Layer::create()), {.z = 1}), coinBar->y());
  refreshToolBar();
  notifications().observe(kCoinsChanged, {this, &ToolBar::refreshToolBar});
}

Node* ToolBar::addCoinBar(Node& layer) {
  auto* bar = Sprite::create(kCoinBar);
  // The margin is 65 points, so the bar's top edge is at 480 - 65 = 415; a bar 40 points high is
  // centred at 395.
  layer.add(bar, {.at = {0.55f * bar->width(), kSizeDevice.height - kTopMargin - bar->height() / 2}});
  const float y = 0.53f * bar->height();

  auto* coin = Sprite::create(numbers::kCoinIcon);
  bar->add(coin, {.at = {10 * sizeScale + coin->width() / 2, y}});
  coins_ = bar->add(numbers::coinCounter(progress::coins()), {.at = {coin->boundingBox().right(), y}});

  addCoins_ = MenuItem::create("ui_jbl_2.png", "ui_jbl_3.png", {this, &ToolBar::clickAddCoins});
  addButton(*bar, addCoins_, {.at = {bar->width() - 0.6f * addCoins_->width(), y}});
  return bar;
}

void ToolBar::addSkipAndNext(Node& layer, float y) {
  skip_ = MenuItem::create("ui_skip_1.png", "ui_skip_2.png", {this, &ToolBar::clickSkipCoins});
  next_ = MenuItem::create("ui_next_1.png", "ui_next_2.png", {this, &ToolBar::clickNextCoins});
  skip_->setPosition({kSizeDevice.width - 0.6f * skip_->width(), y});
  // Next lies exactly on Skip, so an owner that shows one should hide the other.
  next_->setPosition(skip_->position());
  next_->setVisible(false);
  layer.add(Menu::create({skip_, next_}));
}

void ToolBar::setAllButtonTouchEnable(bool enabled) {
  for (MenuItem* item : {addCoins_, skip_, next_}) item->setEnabled(enabled);
}

void ToolBar::refreshToolBar() {
  const int balance = progress::coins();
  coins_->setText(std::to_string(balance), 0.3f);
  // The room is 46 points. With digits 12 points wide, 300 needs 36 and gets 0.95 - 0.05 = 0.9,
  // while 12500 needs 60 and gets about 0.77 - 0.05 = 0.72.
  coins_->setScale(numbers::scaleToFit(balance, "ui_fstd_lvsz_1.png", 92 * sizeScale, 0.95f) - 0.05f);
}

void ToolBar::clickAddCoins() {
  audio().playEffect(sounds::kSubButton);
  director().runningScene()->add(LW_PurchaseCoinsLayer::create(this), {.z = 20});
}

void ToolBar::clickSkipCoins() {
  if (delegate_) delegate_->onToolBarClickSkipCoins();
}

void ToolBar::clickNextCoins() {
  if (delegate_) delegate_->onToolBarClickNextCoins();
}

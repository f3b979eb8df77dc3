/*
 * Builds three pop-ups from the same parts: a veil over the scene, a panel that grows on it, and
 * buttons placed by shares of the panel's size. The first leaves its prop in the shared game
 * instance, where the box scene later finds it, and leads to the hub page. The second only reports
 * a level. The third compares the coin balance with a price, and either spends the coins and tells
 * the delegate or leads to the hub page.
 */
#include "minigames/popups/pop_ups.h"

#include "engine/engine.h"
#include "kit/app/progress.h"
#include "minigames/frame/actors.h"
#include "minigames/frame/games.h"
#include "minigames/frame/main_page.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr auto kCentred = MiniGameImageLabelSpriteTextAlignment::Center;

constexpr const char* kPropPanel = "mb1.png";
constexpr const char* kLevelPanel = "tanchukuang1.png";
constexpr const char* kLevelCaption = "lzi.png";
constexpr const char* kLevelDigits = "shuzi2-";
constexpr const char* kPurchasePanel = "mb.png";
constexpr const char* kBalanceCaption = "ZI2.png";
constexpr const char* kBalanceBar = "tiao1.png";
constexpr const char* kPriceCaption = "ZI1.png";

/// In the middle of the panel's width, at a share of its height.
Placement row(const Node& panel, float height) { return {.at = panel.size().at(0.5f, height)}; }

/// In the panel's top right corner.
void addCloseButton(Menu& menu, const Node& panel, Callback onTap) {
  MenuItem* button = commonButton("x1.png", "x2.png", std::move(onTap));
  // Moved in from the corner by half the button's size, so that the button's own corner meets the
  // panel's: one of 60 by 40 has its centre 30 to the left and 20 down.
  menu.add(button, {.at = panel.size().at(1, 1) - button->center()});
}

}  // namespace

// The panel hangs on the veil and the veil on the pop-up, so removing the pop-up takes both away.
// The node tree owns the panel, and the reference is good only as long as it stays there.
Sprite& minigames::addPopUpPanel(Node& popUp, const std::string& picture, float dimSeconds) {
  Node* veil = addVeil(popUp);
  veil->run(fadeTo(dimSeconds, 150));
  Sprite* panel = veil->add(commonSprite(picture), {.at = kMiniGameSizeDevice.center(), .scale = 0.3f});
  // The growth takes 0.3 s whatever `dimSeconds` is.
  panel->run(scaleTo(0.3f, 1.0f));
  return *panel;
}

Scene* MiniGameCommomPopLayer::scene(MiniGamePropInfo* prop) {
  // Only the pointer is kept, and it stays set after the pop-up closes, so the prop has to live
  // until the boxes have been played.
  MiniGameSharedService::getGameInstance()->prop = prop;
  return containerOf(make<MiniGameCommomPopLayer>());
}

MiniGameCommomPopLayer::MiniGameCommomPopLayer() {
  Node& panel = addPopUpPanel(*this, kPropPanel);
  Menu* menu = panel.add(Menu::create());
  menu->add(commonButton("win1.png", "win2.png", {this, &MiniGameCommomPopLayer::UseThisProp}),
            row(panel, 0.19f));
  addCloseButton(*menu, panel, {this, &MiniGameCommomPopLayer::ClosePopLayer});
}

void MiniGameCommomPopLayer::UseThisProp() {
  // Taken off before the hub page covers the running scene, so the pop-up is not there when the
  // player returns.
  ClosePopLayer();
  director().pushScene(MiniGameMainPage::scene(true));
}

Scene* MiniGameLevel::scene() { return containerOf(make<MiniGameLevel>()); }

MiniGameLevel::MiniGameLevel() {
  // With no game chosen there is no entry to look up, so the first level is named.
  const int level =
      globle_GameId == MiniGameId::None ? progress::kFirstLevel : miniGameInfo(globle_GameId).needLevel;
  Node& panel = addPopUpPanel(*this, kLevelPanel);
  panel.add(commonSprite(kLevelCaption), row(panel, 0.76f));
  panel.add(commonNumber(kLevelDigits, level), {.at = panel.size().at(0.64f, 0.39f)});
  addButton(panel, commonButton("mok1.png", "mok2.png", {this, &MiniGameLevel::close}), row(panel, 0.19f));
}

Scene* MiniGamePurchasePopLayer::scene(int price, MiniGamePurchaseFinishedDelegate* delegate) {
  return containerOf(make<MiniGamePurchasePopLayer>(price, delegate));
}

MiniGamePurchasePopLayer::MiniGamePurchasePopLayer(int price, MiniGamePurchaseFinishedDelegate* delegate)
    : price_(price), delegate_(delegate) {
  initInfo(addPopUpPanel(*this, kPurchasePanel, 0.5f));
}

void MiniGamePurchasePopLayer::initInfo(Node& panel) {
  // Read once, when the pop-up is built. The number shown and the state of the unlock button do
  // not follow later changes.
  const int balance = progress::coins();
  panel.add(commonSprite(kBalanceCaption), row(panel, 0.84f));
  Sprite* bar = panel.add(commonSprite(kBalanceBar), row(panel, 0.76f));
  bar->add(commonNumber("hs_", balance, kCentred), {.at = bar->size().at(0.55f, 0.2f)});
  Sprite* caption = panel.add(commonSprite(kPriceCaption), row(panel, 0.58f));
  caption->add(commonNumber("time_", price_, kCentred), {.at = caption->size().at(0.65f, 0.54f)});

  Menu* menu = panel.add(Menu::create());
  menu->add(commonButton("play1.png", "play2.png", {this, &MiniGamePurchasePopLayer::play}),
            row(panel, 0.4f));
  const auto looks = numbered(MiniGameUtil::getUICommonPath("unlock"), {1, 2, 3});
  MenuItem* unlockButton = MenuItem::create({}, {}, {this, &MiniGamePurchasePopLayer::unlock});
  unlockButton->setPictures(looks[0], looks[1], looks[2]);
  // A balance equal to the price is enough: at a price of 100, 100 coins enable the button and 99
  // do not.
  menu->add(unlockButton, row(panel, 0.2f))->setEnabled(balance >= price_);
  addCloseButton(*menu, panel, {this, &MiniGamePurchasePopLayer::close});
}

void MiniGamePurchasePopLayer::close() {
  audio().playEffect(kButtonSound);
  // Removes the container that scene() returned, and this layer with it.
  parent()->removeFromParent();
}

void MiniGamePurchasePopLayer::play() {
  director().pushScene(MiniGameMainPage::scene(false));
  // The offer does not wait under the hub page. It has to be opened again afterwards, and then
  // reads the new balance.
  close();
}

void MiniGamePurchasePopLayer::unlock() {
  close();
  // The spending itself decides, whatever the button showed: if it fails, the delegate hears
  // nothing. With no delegate the coins are spent all the same.
  if (progress::spendCoins(price_) && delegate_) delegate_->purchaseFinished(nullptr);
}

/*
 * Offers the next level on a panel and, once it is paid for, replaces the panel with a
 * celebration. The level is read once at construction; the pictures, the price and the celebrated
 * number all derive from that copy, so they still agree after the purchase has raised the stored
 * level. With too few coins, the whole dialog gives way to the not-enough one. After a purchase,
 * the end of the celebration removes the dialog and tells the delegate.
 */
#include "hub/dialogs/level_up_dialog.h"

#include "engine/engine.h"
#include "hub/dialogs/offer_dialogs.h"
#include "hub/numbers.h"
#include "hub/rules.h"
#include "kit/app/progress.h"
#include "kit/app/sounds.h"
#include "kit/ui/pop_layer.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "ui_tck_1.png";
constexpr const char* kHeadline = "ui_tck_6.png";
constexpr const char* kLevelWord = "ui_djt.png";
constexpr const char* kArrow = "ui_jt.png";
constexpr const char* kMessage = "ui_wz_3.png";
constexpr const char* kRoomCard = "ui_tck_7.png";
constexpr const char* kButtonCaption = "ui_levelup.png";
constexpr const char* kBanner = "level.png";
constexpr const char* kRays = "guang.png";

// Numbers, room names and emblems are ready-made pictures chosen by number, so a further level
// needs one of each. The level on sale and the room it opens share a number: from level 3, the
// offer shows level 4 and room 4.
Sprite* levelNumber(int level) { return Sprite::create(format("ui_djt_%d.png", level)); }
Sprite* roomName(int room) { return Sprite::create(format("ui_undwz_%d.png", room)); }
Sprite* roomEmblem(int room) { return Sprite::create(format("ui_ts_%d.png", room)); }

}  // namespace

LW_LevelUpDialog::LW_LevelUpDialog()
    : level_(progress::level()),
      veil_(add(PZUI::PZPopLayer::createVeil())),
      panel_(add(Sprite::create(kPanel), {.at = kSizeDevice.at(0.5f, 0.45f)})) {
  addButton(*panel_, PanelDialog::createCloseButton({this, &LW_LevelUpDialog::closeAlert}),
            {.at = panel_->size().at(0.95f, 0.95f), .z = 2});
  addOffer();
  addLevelUpButton();
  PanelDialog::zoomIn(*panel_);
}

int LW_LevelUpDialog::getUpLevelCoinsNum() const { return rules::priceOfNextLevel(level_).value_or(-1); }

void LW_LevelUpDialog::addOffer() {
  // The scale is divided out here because pixels() takes unscaled design units, like the fixed
  // coordinates beside it.
  const float middle = panel_->width() / 2 / sizeScale;
  panel_->add(Sprite::create(kHeadline), {.at = pixels(middle, 604)});
  panel_->add(Sprite::create(kLevelWord), {.at = pixels(138, 604)});
  panel_->add(Sprite::create(kLevelWord), {.at = pixels(372, 604)});
  panel_->add(Sprite::create(kArrow), {.at = pixels(middle, 604), .rotation = 90});
  panel_->add(levelNumber(level_), {.at = pixels(200, 604)});
  panel_->add(levelNumber(level_ + 1), {.at = pixels(450, 604)});

  panel_->add(Sprite::create(kMessage), {.at = pixels(middle, 488)});
  panel_->add(Sprite::create(kRoomCard), {.at = pixels(middle, 350)});
  panel_->add(roomName(level_ + 1), {.at = pixels(middle, 282)});
  panel_->add(roomEmblem(level_ + 1), {.at = pixels(middle, 370), .scale = 1.5f});
}

void LW_LevelUpDialog::addLevelUpButton() {
  auto* button =
      MenuItem::create("ui_levelup_1.png", "ui_levelup_2.png", {this, &LW_LevelUpDialog::doneAlert});
  addButton(*panel_, button, {.at = {panel_->width() / 2, 138 * sizeScale}});
  auto* caption = Sprite::create(kButtonCaption);
  // The height follows the caption's own size: a caption 40 high is placed 56 above the button's
  // bottom.
  button->add(caption, {.at = {button->width() / 2, 1.4f * caption->height()}});

  const int price = getUpLevelCoinsNum();
  auto* coin = button->add(Sprite::create(numbers::kCoinIcon), {.at = pixels(100, 116), .anchor = {0, 0.5f}});
  const Vec2 at = coin->position() + coin->size().at(1.2f, 0);
  // This is the width left for the price, from its starting point to 88 units short of the
  // button's right edge. At a scale of 1, a button 400 wide with the price starting at 160 leaves
  // 152.
  const float room = button->width() - 88 * sizeScale - at.x;
  button->add(numbers::label(price, {.digits = "ui_fstd_sz_", .spacing = -2 * sizeScale}),
              {.at = at, .scale = numbers::scaleToFit(price, "ui_fstd_sz_0.png", room, 1.0f), .z = 3});
}

void LW_LevelUpDialog::closeAlert() {
  audio().playEffect(sounds::kSubButton);
  removeFromParent();
}

void LW_LevelUpDialog::doneAlert() {
  audio().playEffect(sounds::kSubButton);
  // The buttons go with the panel, so no second tap can buy again during the celebration. The veil
  // is not part of the panel and stays.
  panel_->removeFromParent();
  const int price = getUpLevelCoinsNum();
  // The purchase is settled before the celebration starts, so the animation delays only the
  // delegate's notice and not the level itself.
  if (progress::buyLevel(price)) {
    celebrate();
  } else {
    removeFromParent();
    // The new dialog is added to the scene, since a child of this one would go with it.
    director().runningScene()->add(LW_CoinsNotEnoughDialog::create(true, price, "", 0), {.z = 20});
  }
}

void LW_LevelUpDialog::celebrate() {
  // The party starts one and a half screen heights below its place, crosses to it, and leaves by
  // the same distance above.
  const Vec2 offScreen = kSizeDevice.at(0, 1.5f);
  Node* party = add(Layer::create(), {.at = -offScreen, .z = 10});
  party->add(Sprite::create(kRays), {.at = kSizeDevice.center()})->run(forever(rotateBy(2.0f, 360)));
  party->add(Sprite::create(kBanner), {.at = kSizeDevice.at(0.5f, 0.7f)});
  party->add(
      numbers::label(level_ + 1, {.digits = "ui_djt_", .alignment = YRImageLabelSprite::Alignment::Center}),
      {.at = kSizeDevice.center(), .scale = 2.0f});

  veil_->run(sequence(delay(2.3f), fadeOut(0.2f)));
  // The party takes 0.4 + 1.5 + 0.4 = 2.3 seconds, and its last step is what ends the dialog.
  party->run(sequence(moveTo(0.4f, {0, 0}), delay(1.5f), moveTo(0.4f, offScreen),
                      call(this, &LW_LevelUpDialog::removeAlert)));
}

void LW_LevelUpDialog::removeAlert() {
  removeFromParent();
  if (delegate_) delegate_->upLevelSuccess();
}

/*
 * Sells one thing for coins, with a shared base that draws the offer and handles the payment. The
 * unlock button asks progress to spend the price; on success the new balance is announced and
 * didPay lets the subclass tell its delegate what was bought. If the coins fall short, a
 * not-enough dialog opens instead, whose button leads to the mini-games.
 */
#include "hub/dialogs/offer_dialogs.h"

#include <array>

#include "engine/engine.h"
#include "hub/numbers.h"
#include "kit/app/layout.h"
#include "kit/app/notification_names.h"
#include "kit/app/progress.h"
#include "kit/app/routes.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "ui_tck_2.png";
constexpr const char* kToolTitle = "ui_untt.png";
constexpr const char* kNotEnoughTitle = "ui_tips.png";
constexpr const char* kNotEnoughMessage = "uk_zi.png";

constexpr int kFirstUnlockId = 5000;
constexpr std::array kCategoryTitles{"ui_wz_8.png", "ui_wz_5.png", "ui_wz_4.png", "ui_wz_6.png",
                                     "ui_wz_7.png"};

}  // namespace

OfferDialog::OfferDialog(int price) : PanelDialog(kPanel, 0.5f), price_(price) {
  addCloseButton({this, &OfferDialog::clickClose});
  zoomIn(panel());
}

void OfferDialog::showOffer(const char* title, const std::string& picture) {
  addPicture(title, 456);
  addPicture(picture, 310);
  addChoice("ui_un_1.png", "ui_un_2.png", 88, {this, &OfferDialog::clickUnlock});

  auto* coin = Sprite::create(numbers::kCoinIcon);
  // The coin sits one coin width left of the centre line. With a coin 50 wide, the price starts 30
  // right of the coin's position, so 20 left of the line.
  panel().add(coin, {.at = onCenterLine(200) - coin->size().at(1, 0)});
  panel().add(numbers::coinCounter(price_),
              {.at = coin->position() + coin->size().at(0.6f, 0),
               .scale = numbers::scaleToFit(price_, "ui_fstd_sz_1.png", 2 * coin->width(), 0.8f)});
}

void OfferDialog::clickUnlock() {
  // The callback uses this dialog's members, so it has to run before clickClose below removes the
  // dialog.
  const auto deliver = [this] {
    notifications().post(kCoinsChanged);
    didPay();
  };
  if (!progress::spendCoins(price_, deliver)) {
    director().runningScene()->add(LW_CoinsNotEnoughDialog::create(true, price_, "", 0), {.z = 52});
  }
  clickClose();
}

void OfferDialog::clickGetCoins() {
  dismiss();
  director().pushScene(routes::miniGameHub(true));
}

LW_CoinsNotEnoughDialog::LW_CoinsNotEnoughDialog(bool notEnough, int price, const std::string& picture,
                                                 int tag)
    : OfferDialog(price), toolTag_(tag) {
  // This form has no unlock button, so didPay is not reached from it, and the price, picture and
  // tag have no effect.
  if (notEnough) {
    addPicture(kNotEnoughTitle, 458);
    addPicture(kNotEnoughMessage, 294);
    addChoice("uk_fc1.png", "uk_fc2.png", 94, {this, &LW_CoinsNotEnoughDialog::clickGetCoins});
  } else {
    showOffer(kToolTitle, picture);
  }
}

void LW_CoinsNotEnoughDialog::didPay() {
  if (delegate_) delegate_->onToolPurchaseSucceeded(toolTag_);
}

LW_UnlockClothingDialog::LW_UnlockClothingDialog(int price, const std::string& picture, int unlockId)
    : OfferDialog(price), unlockId_(unlockId) {
  // The id's distance from 5000 picks the title: 5002 gives index 2, "ui_wz_4.png". An id outside
  // 5000 to 5004 makes at() throw.
  showOffer(kCategoryTitles.at(unlockId - kFirstUnlockId), picture);
}

void LW_UnlockClothingDialog::didPay() {
  if (delegate_) delegate_->onClothingPurchaseSucceeded(unlockId_);
}

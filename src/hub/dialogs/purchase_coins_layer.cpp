/*
 * Fills the shared panel with the coins message and two buttons. Closing dismisses the pop-up and
 * informs the delegate, if there is one; the other button pushes the mini-game hub on top, which
 * leaves this scene and its pop-up waiting underneath.
 */
#include "hub/dialogs/purchase_coins_layer.h"

#include "engine/engine.h"
#include "kit/app/routes.h"
#include "kit/app/sounds.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "ui_fc_db.png";
constexpr const char* kTitle = "ui_fc_bt.png";
constexpr const char* kMessage = "ui_fc_wz.png";

}  // namespace

LW_PurchaseCoinsLayer::LW_PurchaseCoinsLayer(LW_PurchaseCoinsDelegate* delegate)
    : PanelDialog(kPanel, 0.45f), delegate_(delegate) {
  // The cross is placed by shares of the panel: 600 by 800 puts it at 570, 760.
  addButton(panel(), createCloseButton({this, &LW_PurchaseCoinsLayer::goBack}),
            {.at = panel().size().at(0.95f, 0.95f)});
  addPicture(kTitle, 462);
  addPicture(kMessage, 340);
  addChoice("ui_fc_an_1.png", "ui_fc_an_2.png", 146, {this, &LW_PurchaseCoinsLayer::clickGetCallback});
}

void LW_PurchaseCoinsLayer::goBack() {
  dismiss();
  if (!delegate_) return;
  delegate_->onPurchaseSucceeded();
  delegate_->onClosePurchaseCoins();
}

void LW_PurchaseCoinsLayer::clickGetCallback() {
  audio().playEffect(sounds::kSubButton);
  director().pushScene(routes::miniGameHub(true));
}

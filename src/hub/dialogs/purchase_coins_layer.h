#pragma once

#include "hub/dialogs/panel_dialog.h"

/// Hears both, in this order, whenever the coins pop-up closes.
class LW_PurchaseCoinsDelegate {
 public:
  virtual void onPurchaseSucceeded() = 0;
  virtual void onClosePurchaseCoins() = 0;

 protected:
  ~LW_PurchaseCoinsDelegate() = default;
};

/// The coins pop-up: it sends the player to the mini-games to win some, and is still open afterwards.
class LW_PurchaseCoinsLayer : public PanelDialog {
 public:
  /// The delegate is not owned, and may be none.
  static LW_PurchaseCoinsLayer* create(LW_PurchaseCoinsDelegate* delegate) {
    return engine::make<LW_PurchaseCoinsLayer>(delegate);
  }

  explicit LW_PurchaseCoinsLayer(LW_PurchaseCoinsDelegate* delegate);

 private:
  void goBack();
  void clickGetCallback();

  LW_PurchaseCoinsDelegate* delegate_;
};

#pragma once

#include "hub/dialogs/panel_dialog.h"

class LW_ToolPurchaseDelegate {
 public:
  /// The price has been taken.
  virtual void onToolPurchaseSucceeded(int tag) = 0;
  virtual void onToolClosePurchaseCoins() {}

 protected:
  ~LW_ToolPurchaseDelegate() = default;
};

class LW_ClothingPurchaseDelegate {
 public:
  /// The price has been taken.
  virtual void onClothingPurchaseSucceeded(int unlockId) = 0;
  virtual void onClothingClosePurchaseCoins() {}

 protected:
  ~LW_ClothingPurchaseDelegate() = default;
};

/// A dialog that sells one thing. Paying tests and debits the balance as it is at that moment; with too few
/// coins the dialog gives way to one that says so.
class OfferDialog : public PanelDialog {
 protected:
  explicit OfferDialog(int price);

  void showOffer(const char* title, const std::string& picture);
  virtual void didPay() = 0;
  /// Gives way to the mini-games.
  void clickGetCoins();

 private:
  void clickUnlock();
  void clickClose() { dismiss(); }

  int price_;
};

/// Offers a room's locked tool; or, in its not-enough form, points to the mini-games for more coins.
class LW_CoinsNotEnoughDialog : public OfferDialog {
 public:
  /// The tag is handed back to the delegate.
  static LW_CoinsNotEnoughDialog* create(bool notEnough, int price, const std::string& picture, int tag) {
    return engine::make<LW_CoinsNotEnoughDialog>(notEnough, price, picture, tag);
  }

  LW_CoinsNotEnoughDialog(bool notEnough, int price, const std::string& picture, int tag);

  /// Not owned.
  void setToolPurchaseDelegate(LW_ToolPurchaseDelegate* delegate) { delegate_ = delegate; }

 private:
  void didPay() override;

  LW_ToolPurchaseDelegate* delegate_ = nullptr;
  int toolTag_;
};

/// Offers a category of the wardrobe.
class LW_UnlockClothingDialog : public OfferDialog {
 public:
  /// The ids from 5000 stand for clothes, hats, pants, socks and toys.
  static LW_UnlockClothingDialog* create(int price, const std::string& picture, int unlockId) {
    return engine::make<LW_UnlockClothingDialog>(price, picture, unlockId);
  }

  LW_UnlockClothingDialog(int price, const std::string& picture, int unlockId);

  /// Not owned.
  void setClothingPurchaseDelegate(LW_ClothingPurchaseDelegate* delegate) { delegate_ = delegate; }

 private:
  void didPay() override;

  LW_ClothingPurchaseDelegate* delegate_ = nullptr;
  int unlockId_;
};

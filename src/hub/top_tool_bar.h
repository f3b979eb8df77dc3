#pragma once

#include "engine/widgets/menu.h"
#include "hub/dialogs/purchase_coins_layer.h"
#include "kit/ui/image_label.h"

class KWA_CommonTopToolBarDelegate {
 public:
  virtual void onToolBarClickAddCoins() {}
  virtual void onToolBarClickSkipCoins() = 0;
  virtual void onToolBarClickNextCoins() = 0;

 protected:
  ~KWA_CommonTopToolBarDelegate() = default;
};

/// The bar over the care rooms and the dress-up scene: the coin balance on the left, Skip or Next on the
/// right. It follows the balance for its whole life. Next starts hidden; showing it is the owner's business.
class KWA_CommonTopToolBarLayer : public engine::Layer, public LW_PurchaseCoinsDelegate {
 public:
  /// The delegate is not owned, and may be none.
  static KWA_CommonTopToolBarLayer* create(KWA_CommonTopToolBarDelegate* delegate) {
    return engine::make<KWA_CommonTopToolBarLayer>(delegate);
  }
  /// Also adds the bar to the running scene.
  static KWA_CommonTopToolBarLayer* showTopToolBar(KWA_CommonTopToolBarDelegate* delegate);

  explicit KWA_CommonTopToolBarLayer(KWA_CommonTopToolBarDelegate* delegate);

  engine::MenuItem* skipItem() const { return skip_; }
  engine::MenuItem* nextItem() const { return next_; }
  void setAllButtonTouchEnable(bool enabled);
  void refreshToolBar();

  void onPurchaseSucceeded() override { refreshToolBar(); }
  void onClosePurchaseCoins() override {}

 protected:
  void onEnter() override { refreshToolBar(); }

 private:
  Node* addCoinBar(Node& layer);
  void addSkipAndNext(Node& layer, float y);

  void clickAddCoins();
  void clickSkipCoins();
  void clickNextCoins();

  KWA_CommonTopToolBarDelegate* delegate_;
  YRImageLabelSpriteFormated* coins_ = nullptr;
  engine::MenuItem* addCoins_ = nullptr;
  engine::MenuItem* skip_ = nullptr;
  engine::MenuItem* next_ = nullptr;
};

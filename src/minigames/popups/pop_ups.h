#pragma once

#include "minigames/frame/delegates.h"
#include "minigames/frame/shared_service.h"
#include "minigames/frame/widgets.h"

// Pop-ups for props, levels and unlocking. Each `scene` is a container to be laid over the running scene.

/// Invites the player to play for a prop, which the mini-games hold from then on.
class MiniGameCommomPopLayer : public MiniGameBaseLayer {
 public:
  static engine::Scene* scene(MiniGamePropInfo* prop);

  MiniGameCommomPopLayer();

 private:
  void UseThisProp();
  void ClosePopLayer() { removeFromParent(); }
};

/// Names the house level that the chosen game needs.
class MiniGameLevel : public MiniGameBaseLayer {
 public:
  static engine::Scene* scene();

  MiniGameLevel();

  /// Unlike the game-over panel, it brings no advert.
  void loadADInterstitial() {}

 private:
  void close() { removeFromParent(); }
};

/// Offers to unlock something for coins, or to go and win some.
class MiniGamePurchasePopLayer : public engine::Layer {
 public:
  /// The delegate, if there is one, must outlive the pop-up.
  static engine::Scene* scene(int price, MiniGamePurchaseFinishedDelegate* delegate);

  MiniGamePurchasePopLayer(int price, MiniGamePurchaseFinishedDelegate* delegate);

 private:
  void initInfo(Node& panel);
  void close();
  void play();
  void unlock();

  int price_;
  MiniGamePurchaseFinishedDelegate* delegate_;
};

namespace minigames {

/// Darkens what lies behind `popUp` within `dimSeconds`, and grows a panel in the middle of the frame.
engine::Sprite& addPopUpPanel(engine::Node& popUp, const std::string& picture, float dimSeconds = 0.3f);

}  // namespace minigames

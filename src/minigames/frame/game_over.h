#pragma once

#include "engine/scene/layer.h"
#include "minigames/frame/delegates.h"

/// Announces the end over the darkened game, and asks for an advert unless its OK is pressed first.
class MiniGameGameOver : public engine::Layer {
 public:
  static engine::Scene* scene(MiniGameGameOverDelegate* delegate);

  explicit MiniGameGameOver(MiniGameGameOverDelegate* delegate);

 private:
  void actionEndCallback();
  void close() { removeFromParent(); }
  void loadADInterstitial();

  MiniGameGameOverDelegate* delegate_;
};

#pragma once

namespace engine {
class Node;
}

/// Hears that the overlay with which a game opens has gone.
class MiniGameStartDelegate {
 public:
  virtual ~MiniGameStartDelegate() = default;
  virtual void goStart() = 0;
};

using MiniGameCountDownFinishedDelegate = MiniGameStartDelegate;
using MiniGameTapLayerFinishedDelegate = MiniGameStartDelegate;

/// Hears the game-over panel's OK.
class MiniGameGameOverDelegate {
 public:
  virtual ~MiniGameGameOverDelegate() = default;
  virtual void ToResult() = 0;
};

/// Hears that a game has been unlocked for coins.
class MiniGamePurchaseFinishedDelegate {
 public:
  virtual ~MiniGamePurchaseFinishedDelegate() = default;
  virtual void purchaseFinished(engine::Node* /*sender*/) {}
};

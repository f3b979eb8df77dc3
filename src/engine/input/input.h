#pragma once

#include <map>
#include <vector>

#include "engine/input/touch.h"

namespace engine {

class Node;

/// Hands fingers, the back key and accelerometer readings to the nodes on the stage that listen for them.
///
/// Targeted touch handlers are asked first, lowest priority number first and the latest registered first
/// among equals; a finger that none swallows then goes to the watchers. Handlers may come and go in the
/// middle of a delivery. Nodes register themselves: see `Node::listenToTouches`.
class Input {
 public:
  void fingerDown(int id, Vec2 position);
  void fingerMove(int id, Vec2 position);
  void fingerUp(int id, Vec2 position);
  void cancelFinger(int id);
  void cancelAllFingers();
  /// For a modal layer that has just come over the others: every handler that is asked after this node's
  /// loses the fingers that it holds, and no watcher hears more of the fingers that are down.
  void cancelFingersBelow(const Node& node);
  void pressBackKey();
  void setAcceleration(Acceleration reading) { acceleration_ = reading; }
  /// Once every step.
  void deliverAcceleration();

  /// Does nothing when the node is already registered in the same way.
  void addTouchHandler(Node& node, TouchMode mode, int priority);
  /// Both are immediate and silent.
  void removeTouchHandler(const Node& node);
  void removeAllTouchHandlers() { handlers_.clear(); }
  /// Removes the handler and tells it that the fingers it held are cancelled.
  void dismissTouchHandler(Node& node);
  /// Lets a handler follow one finger at a time without keeping count itself.
  bool holdsFinger(const Node& node) const;

  void addKeyListener(Node& node);
  void removeKeyListener(Node& node) { std::erase(keyListeners_, &node); }

  void setAccelerometerReceiver(Node& node) { accelerometerReceiver_ = &node; }
  void releaseAccelerometer(const Node& node);

 private:
  struct Handler {
    Node* node;
    TouchMode mode;
    int priority;
    int serial;                    // tells this registration from a later one of the same node
    std::map<int, Touch> fingers;  // that it holds, as it last heard them
  };
  struct Finger {
    Touch touch;
    bool swallowed = false;
  };
  enum class Grip { Keep, Release };

  void deliver(Finger finger, void (Node::*event)(const Touch&), Grip grip);
  std::vector<int> serials() const;
  Handler* find(int serial);
  Handler* find(const Node& node);

  std::vector<Handler> handlers_;  // in the order in which they are asked
  int registrations_ = 0;
  std::map<int, Finger> fingers_;
  std::vector<Node*> keyListeners_;
  Node* accelerometerReceiver_ = nullptr;
  Acceleration acceleration_;
};

Input& input();

}  // namespace engine

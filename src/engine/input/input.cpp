/*
 * Routes each finger through a sorted list of handlers. A press asks them in turn and records who
 * holds the finger; moves, lifts and cancellations then go to the holders, and to the watchers
 * unless the finger was swallowed. Callbacks may change the list at any moment, so the touch loops
 * walk a copy of the serial numbers and look each one up again before use. A registration removed
 * meanwhile is skipped, and one made meanwhile waits for the next event.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"

namespace engine {

void Input::fingerDown(int id, Vec2 position) {
  cancelFinger(id);  // its lift was lost
  const Touch touch{id, position, position};
  fingers_[id] = {touch};
  for (const int serial : serials()) {
    const Handler* asked = find(serial);
    if (!asked) continue;
    // Copied out first, because `touchBegan` may change the list and leave `asked` dangling.
    Node& node = *asked->node;
    const TouchMode mode = asked->mode;
    if (!node.touchBegan(touch) && mode != TouchMode::Watch) continue;

    // Meanwhile the node may have registered anew, and the finger may have been cancelled.
    if (Handler* holder = find(node)) holder->fingers[id] = touch;
    // The cancellation came before this node was noted as a holder, so it has not heard of it.
    // Marked as swallowed, the finger reaches holders only, and earlier ones have already let go.
    if (!fingers_.contains(id)) return deliver({touch, true}, &Node::touchCancelled, Grip::Release);
    if (mode == TouchMode::Swallow) {
      fingers_[id].swallowed = true;
      return;
    }
  }
}

void Input::fingerMove(int id, Vec2 position) {
  const auto entry = fingers_.find(id);
  if (entry == fingers_.end()) return;
  Touch& touch = entry->second.touch;
  // The last position becomes the previous one: a press at (10, 10) and a move to (15, 10) give
  // position (15, 10) and previous (10, 10).
  touch = {id, position, touch.position};
  deliver(entry->second, &Node::touchMoved, Grip::Keep);
}

void Input::fingerUp(int id, Vec2 position) {
  // Taken out before delivery, so a callback that cancels the same finger finds nothing and no
  // second ending is sent.
  const auto entry = fingers_.extract(id);
  if (!entry) return;
  Touch& touch = entry.mapped().touch;
  touch = {id, position, touch.position};
  deliver(entry.mapped(), &Node::touchEnded, Grip::Release);
}

void Input::cancelFinger(int id) {
  if (const auto entry = fingers_.extract(id)) deliver(entry.mapped(), &Node::touchCancelled, Grip::Release);
}

// Starts from the beginning each time, since a callback may change the map and invalidate an
// iterator.
void Input::cancelAllFingers() {
  while (!fingers_.empty()) cancelFinger(fingers_.begin()->first);
}

// Does nothing unless the node has a touch handler, whose place in the order decides who loses
// fingers. The fingers stay known, so handlers asked earlier go on following theirs.
void Input::cancelFingersBelow(const Node& node) {
  const std::vector<int> order = serials();
  const Handler* modal = find(node);
  if (!modal) return;
  for (auto serial = std::ranges::find(order, modal->serial) + 1; serial != order.end(); ++serial) {
    Handler* handler = find(*serial);
    if (!handler) continue;
    Node& below = *handler->node;
    // The map is emptied before the first call, as the callback may remove the handler that owned
    // it.
    for (const auto& [id, touch] : std::exchange(handler->fingers, {})) below.touchCancelled(touch);
  }
  // The watchers are asked after every targeted handler.
  for (auto& [id, finger] : fingers_) finger.swallowed = true;
}

void Input::deliver(Finger finger, void (Node::*event)(const Touch&), Grip grip) {
  for (const int serial : serials()) {
    Handler* handler = find(serial);
    if (!handler) continue;
    // The hold is settled before the callback, after which `handler` may no longer be valid. A
    // watcher registered after the press holds nothing, yet hears the finger while it is not
    // swallowed.
    const bool holds = handler->fingers.erase(finger.touch.id) > 0;
    const bool watches = handler->mode == TouchMode::Watch && !finger.swallowed;
    if (holds && grip == Grip::Keep) handler->fingers[finger.touch.id] = finger.touch;
    if (holds || watches) (handler->node->*event)(finger.touch);
  }
}

std::vector<int> Input::serials() const {
  std::vector<int> result(handlers_.size());
  std::ranges::transform(handlers_, result.begin(), &Handler::serial);
  return result;
}

Input::Handler* Input::find(int serial) {
  const auto handler = std::ranges::find(handlers_, serial, &Handler::serial);
  return handler == handlers_.end() ? nullptr : &*handler;
}

Input::Handler* Input::find(const Node& node) {
  const auto handler = std::ranges::find(handlers_, &node, &Handler::node);
  return handler == handlers_.end() ? nullptr : &*handler;
}

void Input::addTouchHandler(Node& node, TouchMode mode, int priority) {
  const Handler* known = find(node);
  // An unchanged registration keeps its turn and its fingers; a changed one starts with a new
  // serial and none.
  if (known && known->mode == mode && known->priority == priority) return;
  removeTouchHandler(node);

  const auto rank = [](const Handler& handler) {
    return std::pair(handler.mode == TouchMode::Watch, handler.priority);
  };
  const Handler handler{&node, mode, priority, ++registrations_};
  // False sorts before true, which puts targeted handlers ahead of watchers. The lower bound lands
  // before equals: with priorities 0, 0 and 5 in place, a new 0 goes first and a new 5 goes third.
  handlers_.insert(std::ranges::lower_bound(handlers_, rank(handler), {}, rank), handler);
}

void Input::removeTouchHandler(const Node& node) {
  std::erase_if(handlers_, [&](const Handler& handler) { return handler.node == &node; });
}

void Input::dismissTouchHandler(Node& node) {
  Handler* handler = find(node);
  if (!handler) return;
  // The fingers are moved out and the handler removed first, so a node that registers again in
  // `touchCancelled` keeps its new registration.
  const auto held = std::move(handler->fingers);
  removeTouchHandler(node);
  for (const auto& [id, touch] : held) node.touchCancelled(touch);
}

bool Input::holdsFinger(const Node& node) const {
  const auto handler = std::ranges::find(handlers_, &node, &Handler::node);
  return handler != handlers_.end() && !handler->fingers.empty();
}

void Input::pressBackKey() {
  // Walks a copy and checks each listener again, since one may remove another that is still to
  // come.
  for (Node* listener : std::vector(keyListeners_)) {
    if (std::ranges::count(keyListeners_, listener) > 0) listener->backKeyPressed();
  }
}

void Input::addKeyListener(Node& node) {
  if (std::ranges::count(keyListeners_, &node) == 0) keyListeners_.push_back(&node);
}

void Input::deliverAcceleration() {
  if (accelerometerReceiver_) accelerometerReceiver_->accelerated(acceleration_);
}

void Input::releaseAccelerometer(const Node& node) {
  // A node that leaves must not silence another that has since become the receiver.
  if (accelerometerReceiver_ == &node) accelerometerReceiver_ = nullptr;
}

}  // namespace engine

#include "engine/input/input.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

void Input::fingerDown(int id, Vec2 position) {
  cancelFinger(id);  // its lift was lost
  const Touch touch{id, position, position};
  fingers_[id] = {touch};
  for (const int serial : serials()) {
    const Handler* asked = find(serial);
    if (!asked) continue;
    const TouchMode mode = asked->mode;
    if (!asked->node->touchBegan(touch) && mode != TouchMode::Watch) continue;
    if (Handler* holder = find(serial)) holder->fingers.push_back(id);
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
  touch = {id, position, touch.position};
  deliver(entry->second, &Node::touchMoved, Grip::Keep);
}

void Input::fingerUp(int id, Vec2 position) {
  const auto entry = fingers_.find(id);
  if (entry == fingers_.end()) return;
  Touch& touch = entry->second.touch;
  touch = {id, position, touch.position};
  deliver(entry->second, &Node::touchEnded, Grip::Release);
  fingers_.erase(id);
}

void Input::cancelFinger(int id) {
  const auto entry = fingers_.find(id);
  if (entry == fingers_.end()) return;
  deliver(entry->second, &Node::touchCancelled, Grip::Release);
  fingers_.erase(id);
}

void Input::cancelAllFingers() {
  while (!fingers_.empty()) cancelFinger(fingers_.begin()->first);
}

void Input::deliver(Finger finger, void (Node::*event)(const Touch&), Grip grip) {
  for (const int serial : serials()) {
    Handler* handler = find(serial);
    if (!handler) continue;
    const bool holds = std::ranges::count(handler->fingers, finger.touch.id) > 0;
    const bool watches = handler->mode == TouchMode::Watch && !finger.swallowed;
    if (grip == Grip::Release) std::erase(handler->fingers, finger.touch.id);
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

void Input::addTouchHandler(Node& node, TouchMode mode, int priority) {
  const auto known = std::ranges::find(handlers_, &node, &Handler::node);
  if (known != handlers_.end() && known->mode == mode && known->priority == priority) return;
  removeTouchHandler(node);

  const auto rank = [](const Handler& handler) {
    return std::pair(handler.mode == TouchMode::Watch, handler.priority);
  };
  const Handler handler{&node, mode, priority, ++registrations_};
  handlers_.insert(std::ranges::lower_bound(handlers_, rank(handler), {}, rank), handler);
}

void Input::removeTouchHandler(const Node& node) {
  std::erase_if(handlers_, [&](const Handler& handler) { return handler.node == &node; });
}

void Input::dismissTouchHandler(Node& node) {
  const auto handler = std::ranges::find(handlers_, &node, &Handler::node);
  if (handler == handlers_.end()) return;
  const std::vector<int> held = std::move(handler->fingers);
  handlers_.erase(handler);
  for (const int id : held) node.touchCancelled(fingers_.at(id).touch);
}

bool Input::holdsFinger(const Node& node) const {
  const auto handler = std::ranges::find(handlers_, &node, &Handler::node);
  return handler != handlers_.end() && !handler->fingers.empty();
}

void Input::pressBackKey() {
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
  if (accelerometerReceiver_ == &node) accelerometerReceiver_ = nullptr;
}

}  // namespace engine

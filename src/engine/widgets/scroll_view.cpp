/*
 * Scrolls a container under a finger and lets it coast afterwards. While the finger is down,
 * touchMoved shifts the container at once and adds up the distance, from which update works out a
 * speed at each step. After the lift, update spends that speed and pulls back from any end that
 * was passed. Both go through setOffset, which tells didScroll.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/input/input.h"

namespace engine {
namespace {

// All for one step.
constexpr float kFriction = 0.95f;
constexpr float kBrakeBeyondEnd = 0.6f;
constexpr float kSpring = 0.2f;
constexpr float kTopSpeed = 40;
constexpr float kRest = 0.1f;

/// How much of the finger's movement counts beyond an end.
constexpr float kGive = 0.4f;

}  // namespace

ScrollView::ScrollView(Size viewSize) : container_(add(Node::create())) {
  setSize(viewSize);
  listenToTouches(TouchMode::Share);
}

void ScrollView::setContainer(Node* container) {
  container_->removeFromParent();
  container_ = add(container, {.anchor = {0, 0}});
}

void ScrollView::setOffset(float offset) {
  container_->setY(offset);
  didScroll();
}

bool ScrollView::isDragging() const { return input().holdsFinger(*this); }

float ScrollView::overshoot() const {
  // With a view of 300 and content of 1000 the range is -700 to 0, so an offset of 30 is 30
  // beyond. Content of 200 has a top offset of 100 and both bounds become 100, which holds it at
  // the top.
  return offset() - std::clamp(offset(), topOffset(), std::max(0.0f, topOffset()));
}

bool ScrollView::touchBegan(const Touch& touch) {
  if (!isShown() || !covers(touch.position) || isDragging()) return false;
  speed_ = dragged_ = 0;
  // Set already at the touch, so that update carries on by itself once the finger lifts.
  gliding_ = true;
  setUpdating(true);
  return true;
}

void ScrollView::touchMoved(const Touch& touch) {
  const float distance = fromWorld(touch.position).y - fromWorld(touch.previous).y;
  dragged_ += distance;
  setOffset(offset() + (overshoot() == 0 ? distance : kGive * distance));
}

void ScrollView::update() {
  if (isDragging()) {
    // Averages with the earlier speed: a finger that rests halves it at each step, and lifting
    // then hardly flicks.
    speed_ = std::clamp((speed_ + std::exchange(dragged_, 0)) / 2, -kTopSpeed, kTopSpeed);
    return;
  }
  if (!gliding_) return;
  const float beyond = overshoot();
  speed_ *= beyond == 0 ? kFriction : kBrakeBeyondEnd;
  gliding_ = std::abs(speed_) > kRest || std::abs(beyond) > kRest;
  // With a speed of 10 and 20 beyond the end, the speed drops to 6 and the spring takes 4, a move
  // of 2. The last step subtracts what is left, to land exactly on the end.
  setOffset(gliding_ ? offset() + speed_ - kSpring * beyond : offset() - beyond);
}

}  // namespace engine

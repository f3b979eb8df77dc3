/*
 * Plays the game with random fingers. Each step first moves the fingers that are down, then may
 * land one more, may meddle with the device, and at last advances the game. `land` plans a gesture
 * and `moveOn` carries it out over the following steps. Every choice draws from the same dice, so
 * adding or reordering a single draw changes all that a seed does afterwards.
 */
#include "drive/monkey.h"

#include "engine/engine.h"
#include "engine/widgets/control_button.h"
#include "kit/ui/touchable_sprite.h"

using namespace engine;

namespace drive {

void Monkey::step() {
  // At 1 a free finger lands whenever it is picked, at 30 about once in thirty picks.
  if (oneIn(300)) eagerness_ = std::array{1, 3, 10, 30}[below(4)];
  for (int id = 0; id < std::ssize(fingers_); ++id) {
    if (fingers_[id].isDown) moveOn(id);
  }
  const int id = below(static_cast<int>(fingers_.size()));
  if (!fingers_[id].isDown && oneIn(eagerness_)) land(id, oneIn(4) ? somewhere() : onSomethingThatAnswers());
  meddle();
  game_.step();
}

void Monkey::land(int id, Vec2 place) {
  const bool drags = oneIn(2);
  // A tap has its goal where it lands, so `moveOn` merely counts down its 1 to 8 steps; a drag
  // takes 1 to 60.
  fingers_[id] = {.isDown = true,
                  .place = place,
                  .goal = !drags     ? place
                          : oneIn(3) ? somewhere()
                                     : onOneOf(game_.nodes()),
                  .stepsLeft = 1 + below(drags ? 60 : 8),
                  .tapsAgain = !drags && oneIn(4)};
  game_.down(place, id);
}

void Monkey::moveOn(int id) {
  Finger& finger = fingers_[id];
  if (finger.goal != finger.place) {
    // Dividing what is left by the steps left gives even strides: with 30 points and 3 steps to go
    // it moves 10, then half of 20, then the last 10.
    finger.place += (finger.goal - finger.place) * (1.0f / static_cast<float>(finger.stepsLeft));
    game_.move(finger.place, id);
  }
  if (--finger.stepsLeft > 0) return;
  if (finger.goal != finger.place || oneIn(8)) {  // it scrubs on
    finger.goal = finger.place + Vec2{between(-60, 60), between(-60, 60)};
    finger.stepsLeft = 1 + below(20);
    return;
  }
  finger.isDown = false;
  game_.up(finger.place, id);
  // Lands again with no game step in between, and with a newly drawn plan.
  if (finger.tapsAgain) land(id, finger.place);
}

void Monkey::meddle() {
  if (oneIn(60)) game_.tilt({between(-1, 1), oneIn(4) ? between(-2.5f, 2.5f) : 0, -1});
  if (oneIn(500)) game_.back();
  if (oneIn(200)) game_.app().draw();
  if (oneIn(5000)) game_.moveClock(between(-20'000, 100'000));
  if (oneIn(1500)) {
    game_.app().pause();
    game_.step(below(5));
    if (oneIn(3)) game_.loseContext();
    game_.app().resume();
  }
}

/// A finger that began in the window can leave it.
Vec2 Monkey::somewhere() { return windowSize().at(between(-0.05f, 1.05f), between(-0.05f, 1.05f)); }

Vec2 Monkey::onOneOf(const std::vector<Node*>& nodes) {
  if (nodes.empty()) return somewhere();
  const Node* node = nodes[below(static_cast<int>(nodes.size()))];
  const Vec2 place = node->toWorld(node->size().at(between(0.2f, 0.8f), between(0.2f, 0.8f)));
  return Rect::from({}, windowSize()).contains(place) ? place : somewhere();
}

Vec2 Monkey::onSomethingThatAnswers() {
  std::vector<Node*> nodes = game_.nodes();
  // Nothing may pass the filter below; `onOneOf` then falls back to a place anywhere.
  const bool wantsATool = !oneIn(4) && game_.find<YRTouchableSprite>();
  std::erase_if(nodes, [&](Node* node) {
    const auto* tool = dynamic_cast<YRTouchableSprite*>(node);
    if (wantsATool) return !tool || !tool->isTouchEnabled();
    return !tool && !dynamic_cast<MenuItem*>(node) && !dynamic_cast<ControlButton*>(node);
  });
  return onOneOf(nodes);
}

}  // namespace drive

#pragma once

#include <vector>

#include "engine/actions/action.h"
#include "engine/core/callback.h"
#include "engine/core/geometry.h"
#include "engine/graphics/picture.h"

// Animation as expressions:
//
//     tool.run(forever(sequence(scaleTo(0.3f, 1.0f), delay(0.1f), scaleTo(0.3f, 0.7f))));
//
// Durations come first and are seconds. Each action starts from how its node is when its turn comes, and ends
// exactly on its target value.

namespace engine {

IntervalPtr moveTo(float duration, Vec2 position);
IntervalPtr moveBy(float duration, Vec2 offset);
/// `hops` parabolas of the given height on the way.
IntervalPtr jumpTo(float duration, Vec2 position, float height, int hops);
IntervalPtr scaleTo(float duration, float scale);
IntervalPtr scaleTo(float duration, float scaleX, float scaleY);
/// The shorter way round.
IntervalPtr rotateTo(float duration, float degrees);
IntervalPtr rotateBy(float duration, float degrees);
IntervalPtr fadeTo(float duration, int opacity);
IntervalPtr fadeIn(float duration);
IntervalPtr fadeOut(float duration);
/// Hides and shows the node `times` times, and ends visible.
IntervalPtr blink(float duration, int times);
IntervalPtr delay(float duration);
/// Shows each picture on a sprite for `secondsPerFrame`; the last one stays.
IntervalPtr animate(float secondsPerFrame, std::vector<Picture> frames);

/// The higher the `rate`, the softer the start, the end, or both.
IntervalPtr easeIn(IntervalPtr action, float rate);
IntervalPtr easeOut(IntervalPtr action, float rate);
IntervalPtr easeInOut(IntervalPtr action, float rate);

ActionPtr show();
ActionPtr removeSelf();

ActionPtr call(Callback callback);
/// `call(this, &Hall::openDoor, room)` or `call(this, [this] { ... })`.
template <class Owner, class Function, class... Args>
ActionPtr call(Owner* owner, Function function, Args... args) {
  return call(Callback(owner, function, args...));
}

/// One after the other.
ActionPtr sequence(std::vector<ActionPtr> actions);
/// All at once, until the longest has ended.
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);

template <class... Kinds>
std::vector<ActionPtr> actionList(std::unique_ptr<Kinds>... actions) {
  std::vector<ActionPtr> list;
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <class... Kinds>
ActionPtr sequence(std::unique_ptr<Kinds>... actions) {
  return sequence(actionList(std::move(actions)...));
}

template <class... Kinds>
ActionPtr spawn(std::unique_ptr<Kinds>... actions) {
  return spawn(actionList(std::move(actions)...));
}

}  // namespace engine

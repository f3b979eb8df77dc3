// The actions that change a node gradually.

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

/// `capture(node)` notes how the node is at the start; `apply(node, noted, progress)` shows each later
/// moment.
template <class Capture, class Apply>
class Tween final : public IntervalAction {
 public:
  Tween(float duration, Capture capture, Apply apply)
      : IntervalAction(duration), capture_(std::move(capture)), apply_(std::move(apply)) {}

  void update(float progress) override { apply_(target(), from_, progress); }

 private:
  // The start is noted when the action begins, not when it is made, so a tween that is repeated
  // sets out from wherever the node is by then.
  void begin() override { from_ = std::invoke(capture_, target()); }

  Capture capture_;
  Apply apply_;
  // Decayed, so that this is a copy: a reference would follow the node as the tween changes it.
  std::decay_t<std::invoke_result_t<Capture, Node&>> from_{};
};

template <class Capture, class Apply>
IntervalPtr tween(float duration, Capture capture, Apply apply) {
  return std::make_unique<Tween<Capture, Apply>>(duration, std::move(capture), std::move(apply));
}

/// A tween that does not depend on how the node was.
template <class Apply>
IntervalPtr timeline(float duration, Apply apply) {
  // Tween has to note something, so the tag is captured and then ignored.
  return tween(duration, &Node::tag, [apply](Node& node, int, float progress) { apply(node, progress); });
}

template <class Curve>
class Ease final : public IntervalAction {
 public:
  // The base is initialised first, so the duration is read before `inner` is moved away.
  Ease(IntervalPtr inner, Curve curve)
      : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(curve) {}

  // The inner action gets its progress from here and is not advanced by its own clock, so it needs
  // only `start` and `update`.
  void update(float progress) override { inner_->update(curve_(progress)); }

 private:
  void begin() override { inner_->start(target()); }

  IntervalPtr inner_;
  Curve curve_;
};

template <class Curve>
IntervalPtr ease(IntervalPtr inner, Curve curve) {
  return std::make_unique<Ease<Curve>>(std::move(inner), curve);
}

Vec2 lerp(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// Each hop is a parabola that is 0 at both ends and `height` in the middle. With height 30 and 2
// hops, progress 0.25 gives phase 0.5 and y 30; progress 1 gives phase 0, so the node lands
// exactly. No hops give no offset.
Vec2 hopAt(float progress, float height, int hops) {
  const float phase = std::fmod(progress * static_cast<float>(hops), 1.0f);
  return {0, 4 * height * phase * (1 - phase)};
}

Vec2 scaleOf(const Node& node) { return {node.scaleX(), node.scaleY()}; }

void setScale(Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); }

}  // namespace

IntervalPtr moveTo(float duration, Vec2 position) { return jumpTo(duration, position, 0, 0); }

// The position is worked out from the noted start each time, so rounding does not add up, but any
// other move made meanwhile is overwritten.
IntervalPtr moveBy(float duration, Vec2 offset) {
  return tween(duration, &Node::position,
               [=](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

IntervalPtr jumpTo(float duration, Vec2 position, float height, int hops) {
  return tween(duration, &Node::position, [=](Node& node, Vec2 from, float t) {
    node.setPosition(lerp(from, position, t) + hopAt(t, height, hops));
  });
}

IntervalPtr scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }

IntervalPtr scaleTo(float duration, float scaleX, float scaleY) {
  return tween(duration, scaleOf, [=](Node& node, Vec2 from, float t) {
    setScale(node, lerp(from, {scaleX, scaleY}, t));
  });
}

// Turns the shorter way, since `remainder` brings the difference to between -180 and 180. From 350
// to 10 it is 20, so the rotation runs from -10, which looks the same as 350, up to exactly 10.
IntervalPtr rotateTo(float duration, float degrees) {
  return tween(duration, &Node::rotation, [=](Node& node, float from, float t) {
    node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
  });
}

IntervalPtr rotateBy(float duration, float degrees) {
  return tween(duration, &Node::rotation,
               [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

IntervalPtr fadeTo(float duration, int opacity) {
  return tween(duration, &Node::opacity, [=](Node& node, int from, float t) {
    // Rounded, not cut off: halfway from 255 to 0 is 127.5, which becomes 128.
    node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
  });
}

IntervalPtr fadeIn(float duration) { return fadeTo(duration, kOpaque); }

IntervalPtr fadeOut(float duration) { return fadeTo(duration, 0); }

IntervalPtr blink(float duration, int times) {
  return timeline(duration, [=](Node& node, float t) {
    // Each cycle is hidden in its first half and shown in its second. With 2 times, the node is
    // hidden up to 0.25 and shown until just before 0.5. The end is a case of its own, because the
    // remainder there is 0 and would leave the node hidden.
    node.setVisible(t == 1 || std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
  });
}

IntervalPtr delay(float duration) {
  return timeline(duration, [](Node&, float) {});
}

IntervalPtr animate(float secondsPerFrame, std::vector<Picture> frames) {
  // Taken before the lambda moves `frames` away, since the order in which the arguments below are
  // evaluated is not fixed.
  const auto count = static_cast<float>(frames.size());
  return timeline(secondsPerFrame * count, [count, frames = std::move(frames)](Node& node, float t) {
    constexpr float kRoundingSlack = 1e-3f;  // of a frame
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || frames.empty()) return;
    // The slack keeps a product such as 1.9995 from showing frame 1 when frame 2 is due. At
    // progress 1 the minimum holds the index at the last frame.
    sprite->setPicture(frames[static_cast<std::size_t>(std::min(t * count + kRoundingSlack, count - 1))]);
  });
}

IntervalPtr easeIn(IntervalPtr action, float rate) {
  return ease(std::move(action), [=](float t) { return std::pow(t, rate); });
}

IntervalPtr easeOut(IntervalPtr action, float rate) {
  return ease(std::move(action), [=](float t) { return 1 - std::pow(1 - t, rate); });
}

// Two mirrored halves that meet at 0.5. With rate 2, 0.25 becomes 0.125 and 0.75 becomes 0.875.
IntervalPtr easeInOut(IntervalPtr action, float rate) {
  return ease(std::move(action), [=](float t) {
    return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
  });
}

}  // namespace engine

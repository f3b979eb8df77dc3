/*
 * Each step puts the layer where the followed node lands on the hold point, then confines each
 * axis to the boundary; once the node is gone, the layer stays where it is.
 */
#include "engine/actions/follow.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace engine {
namespace {

/// Along one axis. A boundary smaller than the window is centred in it.
float confine(float wanted, float boundaryStart, float boundaryEnd, float window) {
  // A boundary from 0 to 1000 and a window of 480 allow -520 to 0; a boundary to 300 gives 180 and
  // 0, hence 90.
  const float lowest = window - boundaryEnd;
  const float highest = -boundaryStart;
  return lowest > highest ? (lowest + highest) / 2 : std::clamp(wanted, lowest, highest);
}

}  // namespace

Follow::Follow(Node* followed, const Rect& boundary, Vec2 holdPoint)
    : followed_(followed), boundary_(boundary), holdPoint_(holdPoint) {}

double Follow::advance(double) {
  if (followed_) {
    const Vec2 wanted = holdPoint_ - followed_->position();
    target().setPosition({confine(wanted.x, boundary_.x, boundary_.right(), windowSize().width),
                          confine(wanted.y, boundary_.y, boundary_.top(), windowSize().height)});
  }
  return kUnfinished;
}

}  // namespace engine

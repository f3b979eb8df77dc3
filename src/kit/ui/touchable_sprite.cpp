/*
 * Lets one finger drag a sprite and tells the delegate about the start, each move and the end. The
 * finger's id marks the drag in progress: while it is set, other fingers are refused, and once it
 * is cleared, later events of that touch are ignored.
 */
#include "kit/ui/touchable_sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSmallestGrip = 50;

}  // namespace

YRTouchableSprite* YRTouchableSprite::spriteWithFileName(const std::string& file) {
  return make<YRTouchableSprite>(file);
}

YRTouchableSprite::YRTouchableSprite(Picture picture) : Sprite(std::move(picture)) {
  listenToTouches(TouchMode::Swallow, kTouchPriority);
}

void YRTouchableSprite::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!enabled) finger_.reset();
}

Rect YRTouchableSprite::getRect() const {
  // A picture of 30 by 80 gets a grip of 50 by 80 around its centre. A custom rectangle is used as
  // it is, even when smaller.
  return customRect_.value_or(
      Rect::around(center(), {std::max(width(), kSmallestGrip), std::max(height(), kSmallestGrip)}));
}

bool YRTouchableSprite::touchBegan(const Touch& touch) {
  if (!touchEnabled_ || !isShown() || isMoving() || !getRect().contains(fromWorld(touch.position)))
    return false;
  // The drag is set up before the delegate hears of it, so the delegate can end it at once with
  // setTouchEnabled(false).
  finger_ = touch.id;
  lastPoint_ = getPointInParentNode(touch);
  if (delegate_) delegate_->didStartMovingSprite(this);
  // Taken off the stage by its delegate, it would never hear this finger lift.
  if (!isOnStage()) finger_.reset();
  return true;
}

void YRTouchableSprite::touchMoved(const Touch& touch) {
  if (finger_ != touch.id) return;
  const Vec2 point = getPointInParentNode(touch);
  // Moves by the finger's change, in the parent's space like the position, so the sprite does not
  // jump to the finger. From (10, 10) to (14, 9) it moves by (4, -1).
  setPosition(position() + point - std::exchange(lastPoint_, point));
  if (delegate_) delegate_->didMoveSprite(this);
}

void YRTouchableSprite::touchEnded(const Touch& touch) {
  if (finger_ != touch.id) return;
  // Cleared first, so isMoving is already false inside the delegate's call.
  finger_.reset();
  if (delegate_) delegate_->didEndMovingSprite(this);
}

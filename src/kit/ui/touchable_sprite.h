#pragma once

#include <optional>

#include "engine/scene/sprite.h"

class YRTouchableSprite;

/// Decides what a drag does. It may move the sprite or switch it off inside any of these.
class YRTouchableSpriteDelegate {
 public:
  virtual void didStartMovingSprite(YRTouchableSprite* sprite) = 0;
  virtual void didMoveSprite(YRTouchableSprite* sprite) = 0;
  virtual void didEndMovingSprite(YRTouchableSprite* sprite) = 0;

 protected:
  ~YRTouchableSpriteDelegate() = default;
};

/// A tool that is dragged with a finger. The drag belongs to the finger that began it.
class YRTouchableSprite : public engine::Sprite {
 public:
  static constexpr int kTouchPriority = 1;

  static YRTouchableSprite* spriteWithFileName(const std::string& file);

  explicit YRTouchableSprite(engine::Picture picture);

  /// Not owned. Without one the sprite just follows the finger.
  YRTouchableSpriteDelegate* getDelegate() const { return delegate_; }
  void setDelegate(YRTouchableSpriteDelegate* delegate) { delegate_ = delegate; }

  bool isTouchEnabled() const { return touchEnabled_; }
  /// Switching off ends a drag without a report.
  void setTouchEnabled(bool enabled);
  bool isMoving() const { return finger_.has_value(); }

  /// Where it can be grabbed, in its own space: unless set, its picture, enlarged when that is small.
  engine::Rect getRect() const;
  void setRect(const engine::Rect& rect) { customRect_ = rect; }

  // What the tally shows and pays for this tool.
  std::string resultPicture;
  bool used = false;
  int coinValue = 0;

 protected:
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;
  void touchCancelled(const engine::Touch& touch) override { touchEnded(touch); }

 private:
  engine::Vec2 getPointInParentNode(const engine::Touch& touch) const {
    return parent()->fromWorld(touch.position);
  }

  YRTouchableSpriteDelegate* delegate_ = nullptr;
  std::optional<engine::Rect> customRect_;
  std::optional<int> finger_;
  engine::Vec2 lastPoint_;
  bool touchEnabled_ = true;
};

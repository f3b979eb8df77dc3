#pragma once

#include <array>

#include "kit/ui/motion_sprite.h"

class YRShakeAccelerateSprite;

class YRShakeAccelerateSpriteDelegate {
 public:
  /// Once for a tap, and at every step of a shake until the sprite's accelerometer is switched off.
  virtual void startOrResumeShakeOutFlour(YRShakeAccelerateSprite* sprite) = 0;

 protected:
  ~YRShakeAccelerateSpriteDelegate() = default;
};

/// Something that is worked by shaking the device or, once its touch is switched on, by a tap.
class YRShakeAccelerateSprite : public MotionSprite {
 public:
  static YRShakeAccelerateSprite* spriteWithFileName(const std::string& file);

  explicit YRShakeAccelerateSprite(engine::Picture picture);

  /// Not owned.
  YRShakeAccelerateSpriteDelegate* getDelegate() const { return delegate_; }
  void setDelegate(YRShakeAccelerateSpriteDelegate* delegate) { delegate_ = delegate; }

  /// Two arrows that bob at its sides, in its parent.
  void startAccelerateTipAction();
  void stopAccelerateTipAction();

 private:
  struct Arrow {
    engine::Ref<engine::Sprite> sprite;
    engine::Vec2 rest;
  };

  void accelerated(const engine::Acceleration& reading) override;
  void tapped() override;
  void showSwing(float offset) override;
  void addArrow(Arrow& arrow, const char* picture, engine::Vec2 away);
  void report();

  YRShakeAccelerateSpriteDelegate* delegate_ = nullptr;
  std::array<Arrow, 2> arrows_;
};

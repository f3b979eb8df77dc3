#pragma once

#include "engine/scene/sprite.h"

/// What the shake sprite and the pour sprite share: a picture that is worked by moving the device or by a
/// tap, with a hint that swings beside it. Switching its accelerometer on takes the readings from whoever had
/// them.
class MotionSprite : public engine::Sprite {
 public:
  bool getAccelerometerStatu() const { return accelerometerEnabled_; }
  void setAccelerometerEnabled(bool enabled);
  /// It swallows no touch.
  void setTouchEnabled(bool enabled);

  /// Where a tap counts, in its own space.
  engine::Rect getRect() const { return bounds(); }

 protected:
  explicit MotionSprite(engine::Picture picture);

  virtual void tapped() = 0;

  /// The hint's offset runs from 0 to `limit` and back, by one every 0.01 s.
  void startSwinging(int limit);
  void stopSwinging() { unschedule(&MotionSprite::swing); }
  virtual void showSwing(float offset) = 0;

 private:
  bool touchBegan(const engine::Touch& touch) override;
  void swing();

  bool accelerometerEnabled_ = true;
  int swingLimit_ = 0;
  int swingPhase_ = 0;
};

#pragma once

#include "kit/ui/motion_sprite.h"

class YRPourOutAccelerateSprite;

class YRPourOutAccelerateSpriteDelegate {
 public:
  /// After each reading that does not start the pour.
  virtual void didCheckPourOutSpriteAngle(float /*angle*/) {}
  virtual void startPourOut(YRPourOutAccelerateSprite* sprite) = 0;

 protected:
  ~YRPourOutAccelerateSpriteDelegate() = default;
};

/// The side over which a container pours. One that pours to the right takes no angles and no tilt.
enum class PourOutOrientationEnum { Left, Right };

enum class PourOutModeEnum { Tilting, Pouring };

/// A container that follows the device's tilt until it pours, or tips over by itself when it is tapped.
class YRPourOutAccelerateSprite : public MotionSprite {
 public:
  static YRPourOutAccelerateSprite* spriteWithFileName(const std::string& file);

  explicit YRPourOutAccelerateSprite(engine::Picture picture);

  /// Not owned.
  YRPourOutAccelerateSpriteDelegate* getDelegate() const { return delegate_; }
  void setDelegate(YRPourOutAccelerateSpriteDelegate* delegate) { delegate_ = delegate; }

  /// The tilt turns it two degrees at a time, so `rotation` must be an even number of them from `pourAngle`,
  /// which is the smaller limit.
  void setPourOutAngleRange(float rotation, float pourAngle, float restAngle);
  void setPourOutOrientationEnum(PourOutOrientationEnum orientation) { orientation_ = orientation; }
  /// Either mode switches taps off; only `Tilting` takes readings.
  void setSpritePourOutMode(PourOutModeEnum mode);

  /// An arrow that rocks over it, in its parent.
  void startAccelerateTipAction();
  void stopAccelerateTipAction();

 private:
  void accelerated(const engine::Acceleration& reading) override;
  void tapped() override;
  void showSwing(float offset) override { arrow_->setRotation(-offset); }
  void aimAt(float tilt);
  /// Answers whether it has come to where it pours.
  bool turnTowardsTarget();
  void startSpritePourOutInTouchCallFunc();
  static void tipSpriteRemoveCallFunc(Node* tip) { tip->removeFromParent(); }

  YRPourOutAccelerateSpriteDelegate* delegate_ = nullptr;
  PourOutOrientationEnum orientation_ = PourOutOrientationEnum::Left;
  PourOutModeEnum mode_ = PourOutModeEnum::Tilting;
  float pourAngle_ = 0;
  float restAngle_ = 0;
  float targetAngle_ = 0;
  engine::Ref<engine::Sprite> arrow_;
};

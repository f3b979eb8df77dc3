#pragma once

#include "engine/scene/sprite.h"

class YRRotateSprite;

class YRRotateSpriteDelegate {
 public:
  virtual void didStartRotateSprite(YRRotateSprite*) {}
  virtual void didRotateSprite(YRRotateSprite* sprite) = 0;
  virtual void didEndRotateSprite(YRRotateSprite* sprite) = 0;

 protected:
  ~YRRotateSpriteDelegate() = default;
};

/// A knob that turns as a finger circles it, anywhere on the screen. It swallows no touch.
class YRRotateSprite : public engine::Sprite {
 public:
  /// None when the picture cannot be loaded.
  static YRRotateSprite* spriteWithFileName(const std::string& file);

  explicit YRRotateSprite(engine::Picture picture);

  /// Not owned.
  YRRotateSpriteDelegate* getDelegate() const { return delegate_; }
  void setDelegate(YRRotateSpriteDelegate* delegate) { delegate_ = delegate; }

  void setTouchEnabled(bool enabled);

 private:
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  YRRotateSpriteDelegate* delegate_ = nullptr;
};

class MicroWaveSwitchSptrite;

class MicroWaveSwitchSptriteDelegate {
 public:
  virtual void didStartMicroWave(MicroWaveSwitchSptrite* timer) = 0;
  virtual void didStopMicroWave(MicroWaveSwitchSptrite* timer) = 0;

 protected:
  ~MicroWaveSwitchSptriteDelegate() = default;
};

/// A timer switch that works once: turned up to its blinking mark and let go, it runs for two seconds.
class MicroWaveSwitchSptrite : public engine::Sprite, private YRRotateSpriteDelegate {
 public:
  /// The mark stands `maxAngle` degrees clockwise from the top. None when the dial cannot be loaded.
  static MicroWaveSwitchSptrite* spriteWithBomttomImageAndSwitchImage(const std::string& dial,
                                                                      const std::string& knob,
                                                                      const std::string& mark,
                                                                      float maxAngle);

  MicroWaveSwitchSptrite(engine::Picture dial, engine::Picture knob, engine::Picture mark, float maxAngle);

  /// Not owned.
  MicroWaveSwitchSptriteDelegate* getDelegate() const { return delegate_; }
  void setDelegate(MicroWaveSwitchSptriteDelegate* delegate) { delegate_ = delegate; }

  void startMicroWave();
  void stopMicroWave();

 private:
  void didRotateSprite(YRRotateSprite* knob) override;
  void didEndRotateSprite(YRRotateSprite* knob) override;

  YRRotateSprite* knob_;
  engine::Sprite* mark_;
  float maxAngle_;
  bool switched_ = false;
  MicroWaveSwitchSptriteDelegate* delegate_ = nullptr;
};

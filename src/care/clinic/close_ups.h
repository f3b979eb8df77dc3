#pragma once

#include "engine/core/callback.h"
#include "engine/scene/sprite.h"
#include "engine/services/audio.h"

/// What an examination finds, shown large. It slides in from the left of the tool layer, plays by itself,
/// reports, and leaves the way it came.
class CloseUp : public engine::Sprite {
 protected:
  CloseUp(const char* picture, engine::Callback onFinished);

  /// Waits off stage, level with a place given in fractions of the design size; the action goes there.
  engine::ActionPtr slideIn(float seconds, engine::Vec2 place);
  /// Towards a fraction of the design height.
  static engine::ActionPtr slideOut(float height);
  /// At once, and every second until it has finished.
  void startSound(const char* sound);
  engine::ActionPtr finish();

 private:
  void playSound();
  void report();

  engine::Callback onFinished_;
  const char* sound_ = nullptr;
  engine::EffectId effect_ = engine::EffectId::None;
};

/// The stethoscope's: a heart that beats three times.
class Heartbeat : public CloseUp {
 public:
  explicit Heartbeat(engine::Callback onFinished);
};

/// The heart recorder's: a monitor that draws its trace three times.
class HeartMonitor : public CloseUp {
 public:
  explicit HeartMonitor(engine::Callback onFinished);
};

/// The thermometer's: a scale from 35° to 39°, up which the mercury climbs to the temperature.
class TemperatureScale : public CloseUp {
 public:
  TemperatureScale(float temperature, engine::Callback onFinished);

 private:
  void raiseMercury();

  engine::Sprite* mercury_ = nullptr;
  float level_ = 0;
  float finalLevel_;
};

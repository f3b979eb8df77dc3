/*
 * Plays the three enlarged results of the examinations. Each is a sprite whose constructor starts
 * its timers and actions; it slides in, shows its result, reports through onFinished_ and removes
 * itself. The two heart close-ups repeat a sound until the report and make it before sliding out,
 * while the temperature scale reports after it has gone.
 */
#include "care/clinic/close_ups.h"

#include "engine/engine.h"
#include "kit/app/layout.h"

using namespace engine;

namespace {

constexpr float kOffStage = -0.5f;

constexpr const char* kHeart = "yl_tool_tzq_2.png";
constexpr const char* kHeartSound = "xintiao.mp3";

constexpr const char* kMonitor = "yl_tool_ecg_2.png";
constexpr const char* kTrace = "yl_tool_ecg_3.png";
constexpr const char* kMonitorSound = "xindiantu.mp3";
constexpr int kTraceSteps = 20;

constexpr const char* kTube = "yl_tool_tw_4.png";
constexpr const char* kCasing = "yl_tool_tw_3.png";
constexpr const char* kMarkings = "yl_tool_tw_2.png";
constexpr const char* kMercury = "yl_tool_tw_1.png";

/// More and more of the trace, from its left edge.
std::vector<Picture> traceFrames() {
  const Picture trace(kTrace);
  const auto [width, height] = trace.size();
  std::vector<Picture> frames;
  // Both ends count, so there are 21 frames: step 0 is empty, step 5 a quarter, step 20 the whole.
  for (int step = 0; step <= kTraceSteps; ++step) {
    frames.push_back(trace.cropped({0, 0, width * static_cast<float>(step) / kTraceSteps, height}));
  }
  return frames;
}

}  // namespace

CloseUp::CloseUp(const char* picture, Callback onFinished)
    : Sprite(picture), onFinished_(std::move(onFinished)) {}

ActionPtr CloseUp::slideIn(float seconds, Vec2 place) {
  // This happens at the call, not when the action runs, so the sprite is off stage from the start.
  setPosition(kSizeDevice.at(kOffStage, place.y));
  return moveTo(seconds, kSizeDevice.at(place));
}

ActionPtr CloseUp::slideOut(float height) { return moveTo(0.3f, kSizeDevice.at(kOffStage, height)); }

void CloseUp::startSound(const char* sound) {
  sound_ = sound;
  playSound();
  schedule(&CloseUp::playSound, 1.0f);
}

void CloseUp::playSound() { effect_ = audio().playEffect(sound_); }

ActionPtr CloseUp::finish() { return call(this, &CloseUp::report); }

void CloseUp::report() {
  unschedule(&CloseUp::playSound);
  audio().stopEffect(effect_);
  onFinished_();
}

Heartbeat::Heartbeat(Callback onFinished) : CloseUp(kHeart, std::move(onFinished)) {
  startSound(kHeartSound);
  run(sequence(slideIn(0.3f, {0.15f, 0.5f}),
               repeat(3, sequence(scaleTo(0.3f, 0.8f), delay(0.3f), scaleTo(0.3f, 1))), finish(),
               slideOut(0.6f), removeSelf()));
}

HeartMonitor::HeartMonitor(Callback onFinished) : CloseUp(kMonitor, std::move(onFinished)) {
  Sprite* trace = add(Sprite::create(), {.at = size().at(0, 0.5f), .anchor = {0, 0.5f}, .z = 2});
  const auto leave = [this] { run(sequence(finish(), slideOut(0.5f), removeSelf())); };
  startSound(kMonitorSound);
  run(slideIn(0.3f, {0.18f, 0.43f}));
  // The trace sets the length: 3 rounds of 21 frames at 0.05 seconds, about 3.15 seconds. `leave`
  // then acts on the monitor, not on the trace.
  trace->run(sequence(repeat(3, animate(0.05f, traceFrames())), call(this, leave)));
}

// 37 degrees comes to half the height and 39 to the top: 38 gives 1/2 * (0.5 + 1), or 0.75 of it.
TemperatureScale::TemperatureScale(float temperature, Callback onFinished)
    : CloseUp(kTube, std::move(onFinished)), finalLevel_(height() / 2 * ((temperature - 37) / 2 + 1)) {
  add(Sprite::create(kCasing), {.at = center(), .z = 1});
  add(Sprite::create(kMarkings), {.at = center(), .z = 1});
  mercury_ = add(Sprite::create(kMercury), {.anchor = {1, 0.5f}, .z = 1});
  run(slideIn(0.1f, {0.12f, 0.35f}));
  schedule(&TemperatureScale::raiseMercury, 0.01f);
  // Called once directly, so the mercury has its level before the first tick.
  raiseMercury();
}

void TemperatureScale::raiseMercury() {
  mercury_->setY(level_);
  level_ += 0.01f * height();
  if (level_ < finalLevel_) return;
  // Without this the next tick would start a second exit.
  unschedule(&TemperatureScale::raiseMercury);
  run(sequence(delay(0.5f), slideOut(0.6f), finish(), removeSelf()));
}

// What the baby's face and voice do.

#include "engine/engine.h"
#include "hub/baby/baby.h"
#include "kit/app/sounds.h"

using namespace engine;
using enum Expression;

namespace {

constexpr float kFrameSeconds = 0.2f;
// Both the time between repeated laugh sounds and the length of a single laugh while she is fed or
// changed.
constexpr float kLaughSeconds = 2;
constexpr float kCrySeconds = 1;
constexpr Vec2 kTearsPlace{224, 268};
constexpr const char* kRestingFace = "body_bq.png";

/// A whole number of seconds from 2 to `longest`.
float pauseUpTo(int longest) { return static_cast<float>(roll(longest - 1) + 2); }

}  // namespace

void Baby::showFace(Expression expression) {
  // A running animation would paint its next frame over the new picture. Stopping it also drops a
  // call waiting at its end, so whoever cuts in on a blink or laugh that set faceIsBusy_ has to
  // clear the flag.
  face_->stopActions();
  face_->setPicture(look_.face(expression));
}

void Baby::playOnFace(ActionPtr animation) {
  face_->stopActions();
  face_->run(std::move(animation));
}

ActionPtr Baby::faces(float secondsEach, const std::vector<Expression>& expressions) const {
  std::vector<Picture> frames;
  frames.reserve(expressions.size());
  for (const Expression expression : expressions) frames.emplace_back(look_.face(expression));
  return animate(secondsEach, std::move(frames));
}

void Baby::keepStill() {
  // Ends the timers first, so that no sound starts again after the next two calls have silenced
  // it.
  unscheduleAll();
  stopLaughing();
  dryTears();
  faceIsBusy_ = false;
  showFace(Open);
}

// Blinking.

ActionPtr Baby::slowBlink() const {
  return faces(kFrameSeconds, {Open, HalfClosed, Closed, HalfClosed, Open});
}

void Baby::startBlinking() {
  switch (setting_) {
    case Setting::Clinic:
    case Setting::Bath:
    case Setting::Bedtime:
      playZhaYanAnimation();
      // The pause is drawn once, from 2 to 6 seconds, and then repeats unchanged, which keeps the
      // pace even.
      schedule(&Baby::playZhaYanAnimation, pauseUpTo(6));
      break;
    case Setting::Feeding:
    case Setting::Diaper: playBlinkAnimation(); break;
    case Setting::DressUp:
      // The first blink comes after 1 to 2.8 seconds.
      scheduleOnce(&Baby::playBodyNictationAnimation, static_cast<float>(roll(10)) * 0.2f + 1);
      break;
  }
}

// Removes the timers of all settings, so callers need not know which is running. A blink already
// on the face goes on until the caller replaces it.
void Baby::stopBlinking() {
  unschedule(&Baby::playZhaYanAnimation);
  unschedule(&Baby::playBlinkAnimation);
  unschedule(&Baby::playBodyNictationAnimation);
}

void Baby::playZhaYanAnimation() { playOnFace(slowBlink()); }

void Baby::updateLookAnimation() {
  // Without this the next playSmile would be refused.
  faceIsBusy_ = false;
  stopLaughing();
  showFace(Open);
  updateLook();
}

void Baby::updateLook() {
  playZhaYanAnimation();
  schedule(&Baby::playZhaYanAnimation, pauseUpTo(4));
}

void Baby::playBiYan() {
  // Otherwise the next blink would open her eyes again.
  stopBlinking();
  if (setting_ == Setting::Bath) {
    stopLaughing();
    playOnFace(faces(kFrameSeconds, {HalfClosed, Closed}));
  } else {
    playOnFace(faces(kFrameSeconds, {Open, HalfClosed, Closed}));
  }
}

void Baby::playBlinkAnimation() {
  // Must come first: it books the next blink with a fresh pause, but it also stops whatever is on
  // the face, and would kill the blink started below.
  updateWomanAnimation();
  playOnFace(faces(kFrameSeconds, {HalfClosed, Closed, Open}));
}

void Baby::updateWomanAnimation() {
  showFace(Open);
  schedule(&Baby::playBlinkAnimation, pauseUpTo(6));
}

void Baby::playBodyNictationAnimation() {
  // Held for the whole blink, so that playSmileAnimation cannot cut in; setAnimationTrueOrFalse
  // releases it and books the next blink.
  faceIsBusy_ = true;
  playOnFace(sequence(slowBlink(), call(this, &Baby::setAnimationTrueOrFalse)));
}

void Baby::setAnimationTrueOrFalse() {
  faceIsBusy_ = false;
  // Between 1 and 4.9 seconds.
  scheduleOnce(&Baby::playBodyNictationAnimation, static_cast<float>(roll(40)) * 0.1f + 1);
}

// Laughing.

void Baby::laugh(bool repeat) {
  stopBlinking();
  playlaughSound();
  if (repeat) scheduleSmileSound();
}

// Remembers only the latest sound, which is the one that stopLaughing can silence.
void Baby::playlaughSound() { laughSound_ = audio().playEffect(sounds::kBabyLaugh); }

void Baby::scheduleSmileSound() { schedule(&Baby::playlaughSound, kLaughSeconds); }

void Baby::stopLaughing() {
  unschedule(&Baby::playlaughSound);
  audio().stopEffect(laughSound_);
}

void Baby::playSmile(bool repeat) {
  // Tests and claims the face in one step; a second call during a laugh leaves everything as it
  // was.
  if (std::exchange(faceIsBusy_, true)) return;
  laugh(repeat);
  // The same picture repeated holds the face: 2 frames last two thirds of a second, 6 in the bath
  // last 2 seconds.
  ActionPtr smile = faces(1.0f / 3, std::vector(setting_ == Setting::Bath ? 6 : 2, Laughing));
  // A single laugh ends in updateLookAnimation, which frees the face, silences the sound and
  // blinks again. A repeated one has no end of its own.
  playOnFace(repeat ? forever(std::move(smile))
                    : sequence(std::move(smile), call(this, &Baby::updateLookAnimation)));
}

void Baby::playSmileAnimation(bool repeat) {
  laugh(repeat);
  showFace(Smiling);
  playOnFace(faces(kFrameSeconds, {Laughing}));
  // The animation is a single frame, so a timer and not its end brings her back to blinking.
  if (!repeat) scheduleOnce(&Baby::updateWomanAnimation, kLaughSeconds);
}

void Baby::playSmileAnimation() {
  if (std::exchange(faceIsBusy_, true)) return;
  laugh(false);
  // 2 + 8 + 2 frames of 0.2 seconds make 2.4 seconds, after which the closing call frees the face
  // and books a blink.
  playOnFace(sequence(faces(kFrameSeconds, {Open, Smiling}), faces(kFrameSeconds, std::vector(8, Laughing)),
                      faces(kFrameSeconds, {Smiling, Open}), call(this, &Baby::setAnimationTrueOrFalse)));
}

// Crying.

void Baby::playCryAnimation() {
  stopBlinking();
  if (setting_ == Setting::Diaper) showFace(Sad);
  // The tears wait for this opening of 0.4 seconds. If another face replaces it before then, they
  // never start.
  playOnFace(sequence(faces(kFrameSeconds, {Sobbing, Crying}), call(this, &Baby::yanLeiAnimation)));
  // Played at once, because the timer below first fires after a second.
  playCrySound();
  schedule(&Baby::playCrySound, kCrySeconds);
}

void Baby::playCrySound() { crySound_ = audio().playEffect(sounds::kBabyCry); }

void Baby::yanLeiAnimation() {
  playOnFace(forever(faces(kFrameSeconds, {Sobbing, Crying})));
  scheduleYanleiAction();
}

/// Replaces the tears that have faded by new ones.
void Baby::scheduleYanleiAction() {
  const auto frame = [](int number) { return format("body_dk_yl_%d.png", number); };
  if (tears_) tears_->removeFromParent();
  // In the clinic her arms lie at 4, so 5 keeps the tears above them.
  tears_ = addPiece(frame(1), kTearsPlace, setting_ == Setting::Clinic ? 5 : 2);
  // Three frames of 0.3 seconds and a fade of 0.2 make 1.1 seconds, and then the call starts the
  // next tears. The loop runs on the tears themselves, so dryTears ends it by removing them.
  tears_->run(sequence(animate(0.3f, {frame(1), frame(2), frame(3)}), fadeOut(0.2f),
                       call(this, &Baby::scheduleYanleiAction)));
}

void Baby::dryTears() {
  unschedule(&Baby::playCrySound);
  audio().stopEffect(crySound_);
  // Forgets the pointer as it removes the sprite, or the next cry would try to remove it again.
  if (tears_) std::exchange(tears_, nullptr)->removeFromParent();
}

void Baby::stopCryAnimation() {
  // Comes before blinking resumes, since neither way back below touches the crying sound or the
  // tears.
  dryTears();
  if (setting_ == Setting::Clinic) {
    updateLookAnimation();
  } else {
    updateWomanAnimation();
  }
}

// Drinking, talking and hurting.

void Baby::playSuckAnimation() {
  stopBlinking();
  // 2 + 6 + 2 frames of 0.2 seconds make 2 seconds, and then she returns to blinking by herself.
  playOnFace(sequence(faces(kFrameSeconds, {Open, Hungry}),
                      repeat(3, faces(kFrameSeconds, {Drinking, Swallowing})),
                      faces(kFrameSeconds, {Hungry, Open}), call(this, &Baby::updateLookAnimation)));
}

void Baby::playEatAnimation() {
  stopBlinking();
  showFace(Hungry);
  playOnFace(forever(faces(0.15f, {Drinking, Swallowing})));
}

void Baby::playTalkAnimation() {
  // These names do not go through look_, so every child shows the same pictures here and in
  // playPainAnimation.
  playOnFace(animate(kFrameSeconds, {kRestingFace, "body_bq_jj_1.png", "body_bq_jj_2.png", "body_bq_jj_3.png",
                                     "body_bq_jj_4.png", kRestingFace}));
}

void Baby::playPainAnimation() {
  stopBlinking();
  playOnFace(repeat(4, animate(kFrameSeconds, {"body_bq_tk_1.png", "body_bq_tk_2.png"})));
  // The pain lasts 4 × 2 × 0.2 = 1.6 seconds, so the talk begins as it ends. The timer then
  // repeats, with 1.2 seconds of talk in each 1.6, and stopBlinking does not remove it; keepStill
  // does.
  schedule(&Baby::playTalkAnimation, 1.6f);
}

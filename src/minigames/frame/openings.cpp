/*
 * Holds a game back behind a veil until its opening is done, then calls goStart on the delegate.
 * The count-down drives itself: each beat's animation ends by calling the step that shows the
 * next, and the last step closes the layer. The tap layer instead polls its veil at every update
 * and closes at the first touch.
 */
#include "minigames/frame/openings.h"

#include "engine/engine.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr auto common = MiniGameUtil::getUICommonPath;

constexpr const char* kThree = "daojishi_3.png";
constexpr const char* kTwo = "daojishi_2.png";
constexpr const char* kOne = "daojishi_1.png";
constexpr const char* kBeatSound = "Common_countdown.mp3";

constexpr const char* kFingerUp = "shouzhi1.png";
constexpr const char* kFingerDown = "shouzhi2.png";

}  // namespace

void MiniGameOpeningLayer::close() {
  removeFromParent();
  if (delegate_) delegate_->goStart();
}

Scene* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* delegate) {
  return containerOf(make<MiniGameCountDownLayer>(delegate));
}

MiniGameCountDownLayer::MiniGameCountDownLayer(MiniGameCountDownFinishedDelegate* delegate)
    : MiniGameOpeningLayer(delegate),
      digit_(veil().add(Sprite::create(), {.at = kMiniGameSizeDevice.center()})) {
  showBeat(kThree, kBeatSound, &MiniGameCountDownLayer::action3Callback);
}

void MiniGameCountDownLayer::action3Callback() {
  showBeat(kTwo, kBeatSound, &MiniGameCountDownLayer::action2Callback);
}

void MiniGameCountDownLayer::action2Callback() {
  showBeat(kOne, kBeatSound, &MiniGameCountDownLayer::action1Callback);
}

void MiniGameCountDownLayer::action1Callback() {
  showBeat("GO.png", "Common_countdown_go.mp3", &MiniGameCountDownLayer::actionEndCallback);
}

void MiniGameCountDownLayer::showBeat(const char* picture, const char* sound, Step next) {
  digit_->setPicture(common(picture));
  // The beat before left the digit at scale 1.5 and faded out; without this reset the next picture
  // would stay invisible.
  digit_->place({.scale = 0.5f, .opacity = kOpaque});
  // The picture grows from 0.5 to 1.5 while it fades, both in one second, and `next` runs after
  // that; the four beats take four seconds.
  digit_->run(sequence(spawn(scaleTo(1.0f, 1.5f), fadeOut(1.0f)), call(this, next)));
  audio().playEffect(sound);
}

Scene* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* delegate) {
  return containerOf(make<MiniGameTapLayer>(delegate));
}

MiniGameTapLayer::MiniGameTapLayer(MiniGameTapLayerFinishedDelegate* delegate)
    : MiniGameOpeningLayer(delegate) {
  veil().setOpacity(128);
  Sprite* finger = veil().add(commonSprite(kFingerUp), {.at = kMiniGameSizeDevice.center()});
  finger->run(forever(animate(0.1f, {common(kFingerUp), common(kFingerDown)})));
  setUpdating(true);
}

void MiniGameTapLayer::update() {
  if (veil().wasTouched()) close();
}

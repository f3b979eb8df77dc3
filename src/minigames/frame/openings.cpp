#include "minigames/frame/openings.h"

#include <array>

#include "engine/engine.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr auto common = MiniGameUtil::getUICommonPath;

struct Beat {
  const char* picture;
  const char* sound = "Common_countdown.mp3";
};

constexpr std::array kBeats{
    Beat{"daojishi_3.png"},
    Beat{"daojishi_2.png"},
    Beat{"daojishi_1.png"},
    Beat{"GO.png", "Common_countdown_go.mp3"},
};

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
  showBeat(0);
}

void MiniGameCountDownLayer::showBeat(int index) {
  if (index == std::ssize(kBeats)) return close();
  digit_->setPicture(common(kBeats[index].picture));
  digit_->place({.scale = 0.5f, .opacity = kOpaque});
  digit_->run(sequence(spawn(scaleTo(1.0f, 1.5f), fadeOut(1.0f)),
                       call(this, &MiniGameCountDownLayer::showBeat, index + 1)));
  audio().playEffect(kBeats[index].sound);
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

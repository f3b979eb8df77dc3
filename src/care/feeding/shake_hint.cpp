#include "care/feeding/shake_hint.h"

#include "engine/engine.h"

using namespace engine;

namespace {

constexpr const char* kGesture = "tip1.png";
constexpr const char* kWords = "tip2.png";

}  // namespace

ShakeHint::ShakeHint(const Node& shaken, Vec2 place) : shaken_(&shaken) {
  setIsSelfDismiss(false);
  Sprite* gesture = add(Sprite::create(kGesture), {.at = place});
  add(Sprite::create(kWords),
      {.at = {kSizeDevice.width / 2, place.y - 0.8f * gesture->height()}, .anchor = {0.5f, 1}});
  beginningShakeActionCallBack(gesture);
}

void ShakeHint::beginningShakeActionCallBack(Node* gesture) {
  const Vec2 up = gesture->size().at(0, 0.25f);
  gesture->run(forever(sequence(moveBy(0.25f, up), moveBy(0.5f, up * -2), moveBy(0.25f, up))));
}

/// A second finger can open a dialog while the cap is being put on. The hint, being newer, is then asked
/// first, but it is the dialog that is seen and must answer. A tap on the shaken thing goes on to it, so that
/// neither a sensor nor a key is needed.
bool ShakeHint::touchBegan(const Touch& touch) {
  if (isUnderDialog() || (shaken_ && shaken_->covers(touch.position))) return false;
  return PZPopLayer::touchBegan(touch);
}

/// Only dialogs come in front of the room's front layer, which holds this.
bool ShakeHint::isUnderDialog() const { return director().runningScene()->children().back() != parent(); }

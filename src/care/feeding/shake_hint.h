#pragma once

#include "kit/ui/pop_layer.h"

/// Asks for the device to be shaken, and keeps every touch from the room until it is removed.
class ShakeHint : public PZUI::PZPopLayer {
 public:
  /// The gesture's picture bounces over that point of this layer.
  explicit ShakeHint(engine::Vec2 bottle);

 private:
  void beginningShakeActionCallBack(Node* gesture);
  bool touchBegan(const engine::Touch& touch) override;
  bool isUnderDialog() const;
};

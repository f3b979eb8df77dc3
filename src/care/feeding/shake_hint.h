#pragma once

#include "kit/ui/pop_layer.h"

/// Asks for the device to be shaken, and keeps every touch from the room until it is removed, but for a tap
/// on what is to be shaken, which works it as a shake would.
class ShakeHint : public PZUI::PZPopLayer {
 public:
  /// The gesture's picture bounces over that point of this layer.
  ShakeHint(const engine::Node& shaken, engine::Vec2 place);

 private:
  void beginningShakeActionCallBack(Node* gesture);
  bool touchBegan(const engine::Touch& touch) override;
  bool isUnderDialog() const;

  engine::Weak<const engine::Node> shaken_;
};

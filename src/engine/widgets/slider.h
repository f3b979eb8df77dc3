#pragma once

#include "engine/core/callback.h"
#include "engine/scene/sprite.h"

namespace engine {

/// A thumb that is dragged along an unseen track to choose a value from 0 to 1. It is anchored at its centre
/// and swallows its touches at priority 0.
class Slider : public Node {
 public:
  Slider(Size track, Picture thumb);
  static Slider* create(Size track, Picture thumb) { return make<Slider>(track, std::move(thumb)); }

  float value() const { return value_; }
  /// Reports the change, just as a drag does.
  void setValue(float value);
  void setOnChange(Callback onChange) { onChange_ = std::move(onChange); }

 private:
  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;

  Sprite* thumb_;
  float value_ = 0;
  Callback onChange_;
};

}  // namespace engine

#pragma once

#include "engine/widgets/control_button.h"

/// The promotion word: nine letters that pop up one after the other, and then pulse in a wave.
class PZVomboSprite : public engine::Node {
 public:
  /// The letters stand on an arc of that radius above the node's position, or in a row when it is 0.
  static PZVomboSprite* create(float offsetAlpha, float radius, float animStartDelay);

  PZVomboSprite(float offsetAlpha, float radius, float animStartDelay);

  // The letters are laid out once, so setting these later moves nothing.
  float getOffsetAlpha() const { return offsetAlpha_; }
  void setOffsetAlpha(float offsetAlpha) { offsetAlpha_ = offsetAlpha; }
  float getRadius() const { return radius_; }
  void setRadius(float radius) { radius_ = radius; }
  float getAnimStartDelay() const { return animStartDelay_; }
  void setAnimStartDelay(float seconds) { animStartDelay_ = seconds; }

 private:
  void layOutInRow(float advance);
  void layOutOnArc(float advance);

  float offsetAlpha_;
  float radius_;
  float animStartDelay_;
};

/// The round button that carries the word. It pops up a second after it enters the stage.
engine::ControlButton* createPromotionButton(engine::Callback onTap);

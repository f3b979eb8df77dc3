/*
 * Turns the finger's x along the track into a value, moves the thumb there and calls the change
 * callback.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

#include "engine/input/input.h"

namespace engine {

Slider::Slider(Size track, Picture thumb) : thumb_(add(Sprite::create(std::move(thumb)))) {
  setAnchor({0.5f, 0.5f});
  setSize(track);
  // Needs the size set above, from which the thumb's place is worked out.
  setValue(0);
  listenToTouches(TouchMode::Swallow);
}

void Slider::setValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  thumb_->setPosition(size().at(value_, 0.5f));
  onChange_();
}

bool Slider::touchBegan(const Touch& touch) {
  if (!isShown() || input().holdsFinger(*this)) return false;
  // The thumb can reach past the track, so a touch on it counts too.
  if (!covers(touch.position) && !thumb_->covers(touch.position)) return false;
  touchMoved(touch);
  return true;
}

// On a track 200 wide, x = 50 gives 0.25; setValue clamps a finger beyond either end.
void Slider::touchMoved(const Touch& touch) { setValue(fromWorld(touch.position).x / width()); }

}  // namespace engine

/*
 * Builds a word out of letter pictures, sets them in a row or on an arc, and lets each run its own
 * endless pulse, shifted a little against its neighbour's. The button factory puts such a word on
 * a round button and times the two so that the letters appear once the button has popped up.
 */
#include "kit/ui/promotion.h"

#include "engine/engine.h"

using namespace engine;

namespace {

constexpr int kLetters = 9;
/// The share of its width by which a letter advances, so that neighbours overlap.
constexpr float kAdvance = 0.8f;

ActionPtr wave(float startDelay, int index) {
  const float lag = 0.1f * static_cast<float>(index);
  // The lag is added in front and taken off at the end, so every letter has a period of startDelay
  // + 1.1 seconds and the wave keeps its shape. The last letter has a lag of 0.8, which leaves a
  // final wait of 0.1; an index above 9 would make it negative.
  return forever(
      sequence(delay(startDelay + lag), scaleTo(0.1f, 2.0f), scaleTo(0.1f, 1.0f), delay(0.9f - lag)));
}

}  // namespace

PZVomboSprite* PZVomboSprite::create(float offsetAlpha, float radius, float animStartDelay) {
  return make<PZVomboSprite>(offsetAlpha, radius, animStartDelay);
}

PZVomboSprite::PZVomboSprite(float offsetAlpha, float radius, float animStartDelay)
    : offsetAlpha_(offsetAlpha), radius_(radius), animStartDelay_(animStartDelay) {
  float advance = 0;
  for (int index = 0; index < kLetters; ++index) {
    // At scale 0 a letter stays hidden until its first pulse, which leaves it at scale 1.
    Sprite* letter = add(Sprite::create(format("Vombo/%d.png", index + 1)), {.scale = 0});
    letter->run(wave(animStartDelay, index));
    advance += kAdvance * letter->width();
  }
  if (radius == 0) {
    layOutInRow(advance);
  } else {
    layOutOnArc(advance);
  }
}

void PZVomboSprite::layOutInRow(float advance) {
  float left = -advance / 2;
  for (Node* letter : children()) {
    letter->setX(left + letter->width() / 2);
    left += kAdvance * letter->width();
  }
}

void PZVomboSprite::layOutOnArc(float advance) {
  float along = -advance / 2;  // the arc, clockwise from its top
  const Node* previous = nullptr;
  for (Node* letter : children()) {
    // Steps from centre to centre, by 0.8 of half of both widths. Nine letters 100 wide advance
    // 720, so the centres lie at -310, -230 and so on along the arc.
    along += previous ? kAdvance * (previous->width() + letter->width()) / 2 : letter->width() / 2;
    const float angle = along / radius_;
    letter->place({.at = Vec2{std::sin(angle), std::cos(angle)} * radius_, .rotation = toDegrees(angle)});
    previous = letter;
  }
}

ControlButton* createPromotionButton(Callback onTap) {
  auto* button = ControlButton::create(NineSlice::create("ui_start.png"));
  button->setBackground(ControlState::Highlighted, NineSlice::create("ui_start1.png"));
  button->setZoomOnTouchDown(false);
  button->on(ControlEvent::TouchUpInside, std::move(onTap));
  // The word's delay of 1.4 is the button's wait of 1.0 plus its two scalings of 0.2, so the first
  // letter grows as the button settles.
  button->add(PZVomboSprite::create(0, 0.4f * button->width(), 1.4f), {.at = button->center()});
  button->setScale(0);
  button->run(sequence(delay(1.0f), scaleTo(0.2f, 1.0f), scaleTo(0.2f, 0.8f), delay(0.5f)));
  return button;
}

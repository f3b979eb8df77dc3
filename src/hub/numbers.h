#pragma once

#include <string>

#include "kit/ui/image_label.h"

/// The hub's numbers, drawn with picture digits.
namespace numbers {

inline constexpr const char* kCoinIcon = "ui_jbl_4.png";

/// How a fixed number is drawn. `digits` is what the names of its ten pictures start with.
struct Style {
  std::string digits;
  float spacing = 0;
  YRImageLabelSprite::Alignment alignment = YRImageLabelSprite::Alignment::Left;
  engine::Vec2 digitAnchor{0, 0.5f};
};

YRImageLabelSprite* label(int value, const Style& style);

/// A number of coins that can count to a new value.
YRImageLabelSpriteFormated* coinCounter(
    int value, YRImageLabelSprite::Alignment alignment = YRImageLabelSprite::Alignment::Left);

/// The scale at which `value`, in digits as wide as the picture `digit`, fills `room` points; `roomyScale`
/// when it would not need to shrink.
float scaleToFit(int value, const char* digit, float room, float roomyScale);

}  // namespace numbers

/*
 * Makes picture-digit labels for fixed and counting numbers, and works out how far a number must
 * shrink to fit its place.
 */
#include "hub/numbers.h"

#include <cmath>

#include "kit/ui/utilities.h"

using namespace engine;

namespace numbers {

YRImageLabelSprite* label(int value, const Style& style) {
  auto* label = YRImageLabelSprite::node();
  label->setAnchorPoint(style.digitAnchor);
  label->mapDigits(style.digits);
  label->setTextWithSpace(std::to_string(value), style.spacing, YRImageLabelSprite::FileType::File,
                          style.alignment);
  return label;
}

YRImageLabelSpriteFormated* coinCounter(int value, YRImageLabelSprite::Alignment alignment) {
  auto* counter = PZUtilities::font_gk_number(YRImageLabelSprite::FileType::File, alignment);
  counter->setAnchorPoint({0, 0.5f});
  counter->setText(std::to_string(value));
  return counter;
}

float scaleToFit(int value, const char* digit, float room, float roomyScale) {
  const float needed =
      static_cast<float>(std::to_string(value).size()) * std::trunc(Picture(digit).size().width);
  // Both widths are cut to whole points. Five digits 12.5 wide count as 5 * 12 = 60, so a room of
  // 46 gives 46 / 60, about 0.77. A zero width takes roomyScale, which avoids dividing by zero.
  return std::trunc(room) > needed || needed == 0 ? roomyScale : std::trunc(room) / needed;
}

}  // namespace numbers

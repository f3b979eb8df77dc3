/*
 * Draws a text as a row of pictures, one child node for each mapped character, and can make a
 * number count up or down. Setting a text removes the old children, builds new ones and then
 * places them by the alignment. The counting label keeps its target apart from the text on show:
 * it starts an action that calls displayString with each value in between.
 */
#include "kit/ui/image_label.h"

#include <charconv>

#include "engine/scene/sprite.h"

using namespace engine;

namespace {

constexpr int kCountAction = 1;

/// 0 for a text that is no number.
std::int64_t toNumber(const std::string& text) {
  std::int64_t number = 0;
  // Parsing stops at the first character that is no digit, so "12/30" gives 12. A value beyond 64
  // bits leaves the 0 in place.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

void YRImageLabelSprite::mapDigits(const std::string& prefix, int firstNumber) {
  for (char digit = '0'; digit <= '9'; ++digit) {
    mapTextWithImageName(digit, prefix + std::to_string(firstNumber + digit - '0') + ".png");
  }
}

void YRImageLabelSprite::setTextWithSpace(const std::string& text, float spacing, FileType fileType,
                                          Alignment alignment) {
  text_ = text;
  spacing_ = text.size() < 2 ? 0 : spacing;
  fileType_ = fileType;
  alignment_ = alignment;

  removeAllChildren();
  float total = 0;
  for (const char character : text) {
    const auto name = pictures_.find(character);
    if (name == pictures_.end()) continue;
    const Picture picture = fileType == FileType::File ? Picture(name->second) : Picture::frame(name->second);
    // One spacing is added per picture, the last included. Three pictures 10 wide with spacing 2
    // give 36, so Right places them at -36, -24 and -12.
    total += spacing + add(Sprite::create(picture), {.anchor = characterAnchor_})->width();
  }

  const float start = alignment == Alignment::Left ? 0 : alignment == Alignment::Center ? -total / 2 : -total;
  float index = 0;
  for (Node* character : children()) character->setX(start + index++ * (spacing + character->width()));
}

YRImageLabelSpriteFormated* YRImageLabelSpriteFormated::create(FileType fileType, Alignment alignment,
                                                               unsigned maxLength, unsigned remainder) {
  auto* label = make<YRImageLabelSpriteFormated>();
  label->setFileType(fileType);
  label->setAlignment(alignment);
  label->setMaxLength(maxLength);
  label->setRemainder(remainder);
  return label;
}

void YRImageLabelSpriteFormated::setText(const std::string& text, float duration) {
  // The same target again leaves a running count undisturbed.
  if (text == targetText_) return;
  const std::int64_t from = toNumber(std::exchange(targetText_, text));
  // An older count would go on overwriting the new text.
  stopActions(kCountAction);
  if (duration == 0) {
    displayString(text);
  } else {
    run(YRImageLabelSpriteFromTo::create(duration, from, toNumber(text)), kCountAction);
  }
}

void YRImageLabelSpriteFormated::displayString(const std::string& text) {
  // The base version is called by name: the override would change the target and stop the count
  // that is calling. An unchanged text is not rebuilt.
  if (text != shownText()) YRImageLabelSprite::setText(text);
}

void YRImageLabelSpriteFromTo::update(float progress) {
  auto* label = dynamic_cast<YRImageLabelSpriteFormated*>(&target());
  if (!label) return;
  // A long double holds every 64-bit number, and the difference of any two without overflow.
  const long double counted = std::trunc((static_cast<long double>(to_) - from_) * progress);
  label->displayString(std::to_string(progress == 1 ? to_ : static_cast<std::int64_t>(from_ + counted)));
}

#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/graphics/image.h"

namespace engine {

struct TextStyle {
  /// Looked for as "fonts/NAME.ttf"; an unknown one, or one that lacks a letter, gives way to the pack's own.
  std::string font;
  /// In points.
  float size = 14;
  /// When given, the text is wrapped and centred in a box of this size.
  std::optional<Size> box;
};

/// Sets UTF-8 text in white, at the pack's density. None for an empty text or without a usable font.
std::optional<Image> typeset(const std::string& text, const TextStyle& style);

}  // namespace engine

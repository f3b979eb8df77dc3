#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/sprite.h"

namespace PZSupports {

/// Small helpers that belong nowhere else.
class PZUtility {
 public:
  /// Between a colour and 0xRRGGBB.
  static engine::Color intToccc3(unsigned rgb);
  static unsigned ccc3ToInt(engine::Color color);

  /// The smaller of the two sides' ratios, but the larger when both shrink.
  static float scaleFit(engine::Size from, engine::Size to);

  /// The difference of the first of major, minor and patch that differ; a missing number is 0.
  static int compareVerstionString(const std::string& a, const std::string& b);

  static std::string localizedString(const std::string& key);

  /// A sprite of the base picture with the others centred on it, in order.
  static engine::Sprite* mergeSprites(const std::string& base, std::initializer_list<std::string> overlays);

  /// The SHA-1 of the key followed by the text, in URL-safe Base64.
  static std::string sha1StringBase64Encoded(const std::string& text, const std::string& key);

  /// With its dot and in lower case; empty when the file's own name has no dot.
  static std::string fileExtention(const std::string& path);
};

}  // namespace PZSupports

/*
 * Converts colours, sizes, version strings, digests and file names, and builds layered sprites.
 * The functions keep no state of their own and can be called in any order. Comparing versions
 * takes two steps: each text becomes three numbers limited to the range of `int`, then the first
 * unequal pair decides.
 */
#include "kit/support/helpers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "kit/support/base64.h"
#include "kit/support/languages.h"
#include "kit/support/sha1.h"

using namespace engine;

namespace PZSupports {
namespace {

constexpr std::size_t kLongestVersion = 99;

int saturated(long long value) {
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// "1.2" gives {1, 2, 0}. `strtoll` stops at the first character that is no digit, so "3b" counts
// as 3 and a part without leading digits as 0.
std::array<long long, 3> versionNumbers(const std::string& text) {
  std::array<long long, 3> numbers{};
  std::istringstream parts(text.substr(0, kLongestVersion));
  std::string part;
  for (long long& number : numbers) {
    if (std::getline(parts, part, '.')) number = saturated(std::strtoll(part.c_str(), nullptr, 10));
  }
  return numbers;
}

}  // namespace

// The casts keep the low eight bits of each shift, so 0x123456 becomes {0x12, 0x34, 0x56} and bits
// above the 24th are ignored.
Color PZUtility::intToccc3(unsigned rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb)};
}

unsigned PZUtility::ccc3ToInt(Color color) { return color.r << 16 | color.g << 8 | color.b; }

// From 100x50 to 200x200 the ratios are 2 and 4, and the answer is 2. From 200x100 to 100x80 they
// are 0.5 and 0.8, and the answer is 0.8, which makes the width 160.
float PZUtility::scaleFit(Size from, Size to) {
  const float x = to.width / from.width;
  const float y = to.height / from.height;
  return x < 1 && y < 1 ? std::max(x, y) : std::min(x, y);
}

int PZUtility::compareVerstionString(const std::string& a, const std::string& b) {
  const auto left = versionNumbers(a);
  const auto right = versionNumbers(b);
  const auto [ofLeft, ofRight] = std::ranges::mismatch(left, right);
  // Numbers, not text, are compared: "1.10" against "1.9" gives 10 - 9 = 1. The subtraction is
  // done in `long long`, where two `int` values cannot overflow.
  return ofLeft == left.end() ? 0 : saturated(*ofLeft - *ofRight);
}

std::string PZUtility::localizedString(const std::string& key) {
  return PZLanguages::curLanguages()->valueForString(key);
}

Sprite* PZUtility::mergeSprites(const std::string& base, std::initializer_list<std::string> overlays) {
  auto* sprite = Sprite::create(base);
  for (const std::string& overlay : overlays) sprite->add(Sprite::create(overlay), {.at = sprite->center()});
  return sprite;
}

std::string PZUtility::sha1StringBase64Encoded(const std::string& text, const std::string& key) {
  SHA1 digest;
  SHA1::Words words{};
  if (!(digest << key.c_str() << text.c_str()).Result(words)) return {};

  std::string bytes;
  for (const std::uint32_t word : words) {
    // Highest byte first, the order in which a SHA-1 digest is written, whatever the machine's own
    // byte order.
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
  }
  return PZBase64::base64EncodeWebSafe(bytes);
}

std::string PZUtility::fileExtention(const std::string& path) {
  // Searching for the slash as well keeps a folder's dot out: "a.b/c" stops at the slash and gives
  // nothing, while "a/B.PNG" gives ".png".
  const std::size_t last = path.find_last_of("./");
  if (last == std::string::npos || path[last] != '.') return {};
  std::string extension = path.substr(last);
  // `tolower` is undefined for negative values other than EOF, which a plain `char` may hold,
  // hence the cast to unsigned.
  for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return extension;
}

}  // namespace PZSupports

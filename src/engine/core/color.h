#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// Opacity runs from 0 to this.
inline constexpr int kOpaque = 255;

/// A colour with straight alpha, each channel from 0 to 1. Transparent unless told otherwise.
struct ColorF {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr bool operator==(const ColorF&) const = default;
};

}  // namespace engine

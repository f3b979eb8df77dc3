#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

/// One pixel, its colour premultiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

enum class Alpha { Keep, Drop };

/// Pixels in memory, row by row from the top.
struct Image {
  Image() = default;
  /// A transparent image.
  Image(int width, int height);

  /// The longest side of a picture that is decoded at all.
  static constexpr int kLongestSide = 4096;

  /// From the bytes of a PNG, JPEG or TIFF file; none when they are no picture, a damaged one, or one with a
  /// side longer than `longestSide`. The size is read from the header first, so a picture that claims to be
  /// huge costs no memory.
  static std::optional<Image> decode(std::string_view bytes, int longestSide = kLongestSide);
  /// Takes the surface over; none for a null one.
  static std::optional<Image> fromSurface(SDL_Surface* surface);

  /// Writes a JPEG when the path ends in ".jpg", else a PNG. On failure the path is left as it was.
  [[nodiscard]] bool save(const std::string& path, Alpha alpha = Alpha::Keep) const;

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Image&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace engine

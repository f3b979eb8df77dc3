/*
 * Turns the bytes of picture files into premultiplied pixels and back. Decoding first measures the
 * picture with small parsers of its own, and only a known format with sides in range goes on to
 * SDL_image. Whatever surface comes out is brought to RGBA, copied without row padding and
 * premultiplied. Saving runs the other way on a copy, encodes into memory and writes the file
 * last.
 */
#include "engine/graphics/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/services/files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 92;

Surface own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// Rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Opaque pixels
// would not change, so they are skipped.
void premultiply(Pixel& pixel) {
  if (pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
}

// Undoes `premultiply` as far as rounding allows: 100 at alpha 128 gives 199, not the 200 it began
// as. Alpha 0 has to be left out, as it would divide by zero. The cap holds a channel that exceeds
// its alpha: 200 at alpha 100 would come to 510.
void straighten(Pixel& pixel) {
  if (pixel.a == 0 || pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
  }
}

/// The size that a picture file says it has.
struct Extent {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

/// Reads whole numbers out of a file's bytes, in the byte order the file uses. Beyond the end it reads 0.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes, bool bigEndian = true) : bytes_(bytes), bigEndian_(bigEndian) {}

  std::size_t size() const { return bytes_.size(); }
  // The count is compared with what is left after `at`, because `at + count` could wrap around for
  // a huge offset taken from a file.
  bool has(std::size_t at, std::size_t count) const { return at <= size() && count <= size() - at; }
  std::uint8_t u8(std::size_t at) const { return has(at, 1) ? static_cast<std::uint8_t>(bytes_[at]) : 0; }
  std::uint32_t u16(std::size_t at) const { return number(at, 2); }
  std::uint32_t u32(std::size_t at) const { return number(at, 4); }

 private:
  std::uint32_t number(std::size_t at, int count) const {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
      // The most significant byte is taken first in either order: the bytes 12 34 (hexadecimal)
      // read as 1234 when big-endian and as 3412 otherwise.
      const std::uint32_t byte = u8(at + (bigEndian_ ? i : count - 1 - i));
      value = value << 8 | byte;
    }
    return value;
  }

  std::string_view bytes_;
  bool bigEndian_;
};

std::optional<Extent> measurePng(std::string_view bytes) {
  const Bytes file(bytes);
  // 24 bytes cover the signature (8), the chunk's length and type (4 each), and the width and
  // height (4 each).
  if (!file.has(0, 24) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return Extent{file.u32(16), file.u32(20)};
}

/// Walks the markers of a JPEG to its end, so that one cut short, which a decoder would fill with grey, is
/// known for damaged.
std::optional<Extent> measureJpeg(std::string_view bytes) {
  constexpr std::uint8_t kMarker = 0xFF;
  constexpr std::uint8_t kEnd = 0xD9;
  constexpr std::uint8_t kScan = 0xDA;
  // These markers have no length field after them: 0x01 and the restarts 0xD0 to 0xD7.
  const auto standsAlone = [](std::uint8_t marker) { return marker == 0x01 || (marker & 0xF8) == 0xD0; };
  // Frame headers are 0xC0 to 0xCF, except three codes in that range that mark other segments.
  const auto startsFrame = [](std::uint8_t marker) {
    return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
  };

  const Bytes file(bytes);
  std::optional<Extent> extent;
  // Starts behind the two bytes of the start marker, which `measure` has already matched.
  std::size_t at = 2;
  while (file.u8(at) == kMarker) {
    while (file.u8(at) == kMarker) ++at;
    if (!file.has(at, 1)) break;
    const std::uint8_t marker = file.u8(at++);
    if (marker == kEnd) return extent;
    if (standsAlone(marker)) continue;

    const std::size_t length = file.u16(at);
    // A segment's length counts its own two bytes, so less than 2 is damage; accepting 0 would
    // also leave `at` where it is.
    if (length < 2 || !file.has(at, length)) break;
    // After the length come one byte of precision, then the height, then the width, which makes 7
    // bytes in all.
    if (startsFrame(marker) && length >= 7) extent = Extent{file.u16(at + 5), file.u16(at + 3)};
    at += length;
    if (marker != kScan) continue;
    // The coded data runs to the next marker; a marker byte in it is followed by 0 or a restart.
    while (file.has(at, 2) &&
           (file.u8(at) != kMarker || file.u8(at + 1) == 0 || standsAlone(file.u8(at + 1)))) {
      ++at;
    }
  }
  // Reached when the markers break off before the end marker, even if a size was found on the way.
  return std::nullopt;
}

std::optional<Extent> measureTiff(std::string_view bytes) {
  constexpr std::uint32_t kShort = 3;
  constexpr std::uint32_t kLong = 4;
  constexpr std::uint32_t kWidthTag = 256;
  constexpr std::uint32_t kHeightTag = 257;

  const Bytes file(bytes, bytes.starts_with("MM"));
  const std::size_t directory = file.u32(4);
  if (!file.has(directory, 2)) return std::nullopt;
  Extent extent;
  for (std::uint32_t entry = 0, count = file.u16(directory); entry < count; ++entry) {
    // An entry takes 12 bytes: tag (2), type (2), count (4) and value (4).
    const std::size_t at = directory + 2 + 12 * std::size_t{entry};
    if (!file.has(at, 12)) return std::nullopt;
    const std::uint32_t type = file.u16(at + 2);
    if (type != kShort && type != kLong) continue;
    // A short fills only the first two bytes of the value field. Read as four big-endian bytes, a
    // width of 640 would come out as 41943040.
    const std::uint32_t value = type == kShort ? file.u16(at + 8) : file.u32(at + 8);
    if (file.u16(at) == kWidthTag) extent.width = value;
    if (file.u16(at) == kHeightTag) extent.height = value;
  }
  // A tag that was not found leaves its side at 0, which `decode` refuses.
  return extent;
}

std::optional<Extent> measure(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return measurePng(bytes);
  if (bytes.starts_with("\xFF\xD8")) return measureJpeg(bytes);
  // The lengths are given because these signatures contain a zero byte, at which a plain literal
  // would end.
  if (bytes.starts_with(std::string_view("II*\0", 4)) || bytes.starts_with(std::string_view("MM\0*", 4))) {
    return measureTiff(bytes);
  }
  return std::nullopt;
}

/// A stream that appends to `bytes`, for encoders that only write.
SDL_RWops appendingTo(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return stream;
}

}  // namespace

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

std::optional<Image> Image::decode(std::string_view bytes, int longestSide) {
  const std::optional<Extent> extent = measure(bytes);
  const auto fits = [&](std::uint32_t side) {
    return side > 0 && side <= static_cast<std::uint32_t>(longestSide);
  };
  // Both sides are compared unsigned, so a claimed size above the range of int is still seen as
  // too large.
  if (!extent || !fits(extent->width) || !fits(extent->height)) return std::nullopt;
  return fromSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

std::optional<Image> Image::fromSurface(SDL_Surface* surface) {
  Surface rgba = own(surface);
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion makes a new surface; assigning it then frees the old one. A failed conversion
    // leaves null, which the next check catches.
    rgba = own(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

  Image image(rgba->w, rgba->h);
  // Surface rows may be padded up to `pitch`, while an Image has none, so the rows are copied with
  // a pitch for each side.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.pixels.data(), rgba->w * int{sizeof(Pixel)});
  std::ranges::for_each(image.pixels, premultiply);
  return image;
}

bool Image::save(const std::string& path, Alpha alpha) const {
  std::vector<Pixel> plain = pixels;
  // With Alpha::Drop the colours stay premultiplied, which shows the picture on black: white at
  // alpha 128 is saved as grey 128.
  if (alpha == Alpha::Keep) std::ranges::for_each(plain, straighten);
  // This surface borrows the pixels of `plain`, which therefore has to live until encoding is
  // done.
  Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(
      plain.data(), width, height, 32, width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32));
  if (surface && alpha == Alpha::Drop) {
    surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
  }
  if (!surface) return false;

  std::string bytes;
  SDL_RWops stream = appendingTo(bytes);
  const int error = path.ends_with(".jpg") ? IMG_SaveJPG_RW(surface.get(), &stream, SDL_FALSE, kJpegQuality)
                                           : IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE);
  // The path is touched only after encoding has succeeded.
  return error == 0 && writeFileAtomically(path, bytes);
}

}  // namespace engine

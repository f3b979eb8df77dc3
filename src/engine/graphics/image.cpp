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

void premultiply(Pixel& pixel) {
  if (pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
}

void straighten(Pixel& pixel) {
  if (pixel.a == 0 || pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
  }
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

std::optional<Image> Image::decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  return fromSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

std::optional<Image> Image::fromSurface(SDL_Surface* surface) {
  Surface rgba = own(surface);
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = own(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

  Image image(rgba->w, rgba->h);
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.pixels.data(), rgba->w * int{sizeof(Pixel)});
  std::ranges::for_each(image.pixels, premultiply);
  return image;
}

bool Image::save(const std::string& path, Alpha alpha) const {
  std::vector<Pixel> plain = pixels;
  if (alpha == Alpha::Keep) std::ranges::for_each(plain, straighten);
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
  return error == 0 && writeFileAtomically(path, bytes);
}

}  // namespace engine

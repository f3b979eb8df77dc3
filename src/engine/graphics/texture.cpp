/*
 * Keeps textures on the GPU and rebuilds them when the GL context is lost. Each texture enters a
 * common registry at construction and leaves it at destruction. File and generated textures are
 * refilled by calling their source again, while targets, whose content exists only on the GPU, are
 * read into memory first. So `preserveAll` has to run while the old context still works and
 * `restoreAll` once a new one is current.
 */
#include "engine/graphics/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <unordered_set>

#include "engine/graphics/asset_pack.h"

namespace engine {
namespace {

std::unordered_set<Texture*>& allTextures() {
  static auto* textures = new std::unordered_set<Texture*>;  // outlives every static that holds a texture
  return *textures;
}

/// Binds a framebuffer for a moment without disturbing a drawing in progress.
class BorrowedFramebuffer {
 public:
  explicit BorrowedFramebuffer(GLuint framebuffer) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }
  ~BorrowedFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, previous_); }

 private:
  GLint previous_ = 0;
};

int toPixels(float points) {
  // At least one pixel, so that an empty size still gives a valid texture.
  return std::max(1, static_cast<int>(std::lround(points * assetPack().pixelsPerPoint())));
}

/// Cuts the image into horizontal bands and trims each to its ink, with a pixel to spare for filtering.
std::vector<Rect> findInkBands(const Image& image) {
  constexpr int kBandHeight = 32;
  constexpr int kSmallestWorthCutting = 128 * 128;
  // Smaller images return no bands at all.
  if (image.width * image.height < kSmallestWorthCutting) return {};

  const float pixel = 1 / assetPack().pixelsPerPoint();
  std::vector<Rect> bands;
  for (int top = 0; top < image.height; top += kBandHeight) {
    const int bottom = std::min(top + kBandHeight, image.height);
    int left = image.width;
    int right = 0;
    // The rows just above and below count as well, because filtering at the band's edge mixes them
    // in.
    for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, image.height); ++y) {
      // Searches only left of the ink found so far; setting `left` to `x` ends the loop. The loop
      // from the right works the same way, with `right` one past the last inked column.
      for (int x = 0; x < left; ++x) {
        if (image.at(x, y).a > 0) left = x;
      }
      for (int x = image.width; x > right; --x) {
        if (image.at(x - 1, y).a > 0) right = x;
      }
    }
    // True only for a band without ink, which is left out.
    if (left >= right) continue;
    // Ink in columns 10 to 19 gives 10 and 20, widened to 9 and 21. At a density of 2 the band
    // starts at 4.5 points and is 6 wide.
    left = std::max(left - 1, 0);
    right = std::min(right + 1, image.width);
    bands.push_back({left * pixel, top * pixel, (right - left) * pixel, (bottom - top) * pixel});
  }
  return bands;
}

}  // namespace

Texture::Texture() { allTextures().insert(this); }

Texture::Texture(std::string name, Source source) : Texture() {
  name_ = std::move(name);
  source_ = std::move(source);
  Texture::restore();
}

Texture::~Texture() {
  allTextures().erase(this);
  glDeleteTextures(1, &handle_);
}

void Texture::restore() {
  std::optional<Image> image = source_();
  missing_ = !image;
  // One transparent pixel stands in, so a missing picture still has a size and a handle.
  if (missing_) image.emplace(1, 1);
  // Lets the renderer switch blending off for this texture.
  opaque_ = std::ranges::all_of(image->pixels, [](Pixel pixel) { return pixel.a == 255; });
  if (!opaque_) inkBands_ = findInkBands(*image);
  upload(*image);
}

void Texture::upload(const Image& image) {
  // The names bind in the order in which Image declares its members.
  const auto& [width, height, pixels] = image;
  pixelWidth_ = width;
  pixelHeight_ = height;
  const float density = assetPack().pixelsPerPoint();
  size_ = {static_cast<float>(width) / density, static_cast<float>(height) / density};

  // This takes a new name and forgets the old one, so a texture may be uploaded again only after
  // the context that held it is gone.
  glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // ES 2 cannot wrap a texture whose sides are not powers of two; sprites tile with quads instead.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

int Texture::longestSide() {
  GLint offered = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &offered);
  // If GL reports nothing, the limit for decoding applies alone.
  return offered > 0 ? std::min(int{offered}, Image::kLongestSide) : Image::kLongestSide;
}

std::size_t Texture::totalBytes() {
  std::size_t bytes = 0;
  for (const Texture* texture : allTextures())
    bytes += sizeof(Pixel) * texture->pixelWidth_ * texture->pixelHeight_;
  return bytes;
}

void Texture::preserveAll() {
  for (Texture* texture : allTextures()) texture->preserve();
}

void Texture::restoreAll() {
  // The set is being walked here, so a source must not create or destroy textures.
  for (Texture* texture : allTextures()) texture->restore();
}

TargetTexture::TargetTexture(Size size) { build(Image(toPixels(size.width), toPixels(size.height))); }

TargetTexture::~TargetTexture() { glDeleteFramebuffers(1, &framebuffer_); }

void TargetTexture::build(const Image& content) {
  upload(content);
  glGenFramebuffers(1, &framebuffer_);
  // The upload comes first because the framebuffer needs the texture's handle. The previous
  // binding returns at the end of the scope, so a target can be made in the middle of a pass.
  const BorrowedFramebuffer bound(framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle(), 0);
}

unsigned TargetTexture::openFramebuffer() {
  // Drawing is about to change the content, which would make a preserved copy stale.
  preserved_.reset();
  return framebuffer_;
}

Image TargetTexture::read() const {
  Image image(pixelWidth(), pixelHeight());
  const BorrowedFramebuffer bound(framebuffer_);
  // GL reads from row 0, and targets are drawn with their top row there, so the rows already have
  // the order of an Image.
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

void TargetTexture::preserve() {
  // An existing copy is still current, because opening the target for drawing would have dropped
  // it.
  if (!preserved_) preserved_ = read();
}

// Without a copy the target comes back transparent at its old pixel size. The copy is kept, so a
// second loss before the next drawing needs no new read.
void TargetTexture::restore() { build(preserved_ ? *preserved_ : Image(pixelWidth(), pixelHeight())); }

}  // namespace engine

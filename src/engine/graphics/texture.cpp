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
  return std::max(1, static_cast<int>(std::lround(points * assetPack().pixelsPerPoint())));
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
  if (missing_) image.emplace(1, 1);
  opaque_ = std::ranges::all_of(image->pixels, [](Pixel pixel) { return pixel.a == 255; });
  upload(*image);
}

void Texture::upload(const Image& image) {
  const auto& [width, height, pixels] = image;
  pixelWidth_ = width;
  pixelHeight_ = height;
  const float density = assetPack().pixelsPerPoint();
  size_ = {static_cast<float>(width) / density, static_cast<float>(height) / density};

  glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // ES 2 cannot wrap a texture whose sides are not powers of two; sprites tile with quads instead.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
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
  for (Texture* texture : allTextures()) texture->restore();
}

TargetTexture::TargetTexture(Size size) { build(Image(toPixels(size.width), toPixels(size.height))); }

TargetTexture::~TargetTexture() { glDeleteFramebuffers(1, &framebuffer_); }

void TargetTexture::build(const Image& content) {
  upload(content);
  glGenFramebuffers(1, &framebuffer_);
  const BorrowedFramebuffer bound(framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle(), 0);
}

unsigned TargetTexture::openFramebuffer() {
  preserved_.reset();
  return framebuffer_;
}

Image TargetTexture::read() const {
  Image image(pixelWidth(), pixelHeight());
  const BorrowedFramebuffer bound(framebuffer_);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

void TargetTexture::preserve() {
  if (!preserved_) preserved_ = read();
}

void TargetTexture::restore() { build(preserved_ ? *preserved_ : Image(pixelWidth(), pixelHeight())); }

}  // namespace engine

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/graphics/image.h"

namespace engine {

/// The axis along which a sprite tiles a texture that is smaller than its rectangle.
enum class Repeat { None, Horizontally, Vertically };

/// An image on the GPU. It remembers where its pixels came from, and so outlives the GL context.
class Texture : public Object {
 public:
  /// Gives the pixels, now and after every lost context; none makes a transparent speck.
  using Source = std::function<std::optional<Image>()>;

  Texture(std::string name, Source source);

  /// The asset it was read from; empty for one made at run time.
  const std::string& name() const { return name_; }
  /// In points.
  Size size() const { return size_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  /// Its source gave no picture.
  bool isMissing() const { return missing_; }
  /// Nothing shows through it, so it can be drawn without blending.
  bool isOpaque() const { return opaque_; }

  /// Rectangles, in points from the top-left corner, outside which a large texture is transparent. Empty when
  /// there is nothing to gain from knowing.
  const std::vector<Rect>& inkBands() const { return inkBands_; }

  Repeat repeat() const { return repeat_; }
  void setRepeat(Repeat repeat) { repeat_ = repeat; }

  unsigned handle() const { return handle_; }

  /// The longest side of a picture that can become a texture: what GL offers, and no more than an image
  /// reads.
  static int longestSide();
  /// The GPU memory of all textures.
  static std::size_t totalBytes();
  /// Has every texture save what only the GPU knows, while the context is still there.
  static void preserveAll();
  /// Builds every texture again in a new context.
  static void restoreAll();

 protected:
  Texture();
  ~Texture() override;

  void upload(const Image& image);

 private:
  virtual void preserve() {}
  virtual void restore();

  std::string name_;
  Source source_;
  unsigned handle_ = 0;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  Size size_;
  std::vector<Rect> inkBands_;
  Repeat repeat_ = Repeat::None;
  bool missing_ = false;
  bool opaque_ = false;
};

/// A texture that can be drawn into. It starts transparent.
class TargetTexture : public Texture {
 public:
  /// `size` is in points, and is rounded to whole pixels.
  explicit TargetTexture(Size size);

  /// The framebuffer, for a caller that is about to change the pixels.
  unsigned openFramebuffer();
  Image read() const;

 private:
  ~TargetTexture() override;

  void build(const Image& content);
  void preserve() override;
  void restore() override;

  unsigned framebuffer_ = 0;
  std::optional<Image> preserved_;
};

}  // namespace engine

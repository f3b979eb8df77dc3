#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/blend.h"
#include "engine/graphics/texture.h"

namespace engine {

/// How a quad is coloured.
struct Paint {
  Texture* texture = nullptr;  // none fills the quad with the tint
  Color tint = kWhite;
  int opacity = kOpaque;
  Blend blend = kNormalBlend;
};

/// Draws quads with OpenGL ES 2. Consecutive quads of one texture and blend become one draw call; what is
/// transparent or outside the target is skipped. All drawing happens between a `begin` and its `end`, and
/// such passes may nest.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Builds the shader and the buffers in the current context; again after every lost one.
  void createResources();

  /// Whether the GPU has a GL extension.
  static bool supports(const std::string& extension);

  /// `area` is the size in points that the surface's pixels in `place` show.
  void beginWindow(Size area, PixelArea place);
  void begin(TargetTexture& target);
  void end();

  void clear(ColorF color);
  /// Shows the part `source` of the texture (points from its top-left corner) on the rectangle `area`.
  void drawQuad(const Transform& toTarget, const Rect& area, const Rect& source, const Paint& paint);

  /// What can be drawn on right now, in the target's points.
  Rect visibleArea() const { return passes_.back().clips.back(); }
  void pushClip(const Rect& area);
  void popClip();

  /// Since the renderer was made.
  int drawCallCount() const { return drawCalls_; }

 private:
  struct Vertex {
    float x, y, u, v;
    Pixel color;
  };
  struct Pass {
    unsigned framebuffer = 0;
    Size area;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<Rect> clips;  // the first is the whole target
    int pixelX = 0;           // where the target's pixels start in the framebuffer
    int pixelY = 0;

    /// Textures keep their top row first, so they are drawn into upside down.
    bool isUpsideDown() const { return framebuffer != 0; }
  };

  void beginPass(Pass pass);
  void applyPass() const;
  void flush();

  unsigned program_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  Ref<Texture> white_;

  std::vector<Pass> passes_;
  std::vector<Vertex> batch_;
  Ref<Texture> batchTexture_;
  Blend batchBlend_;
  bool batchIsOpaque_ = true;
  int drawCalls_ = 0;
};

Renderer& renderer();

}  // namespace engine

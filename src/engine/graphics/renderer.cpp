/*
 * Collects quads in a vertex batch and hands them to OpenGL when something they depend on changes.
 * A stack of passes holds the targets, each with its own stack of clips; the top of both decides
 * where drawing lands. Because waiting quads use the GL state in force when they are flushed,
 * every change of target, clip, texture or blend flushes first. Calls to begin and end, and to
 * push and pop, must pair up.
 */
#include "engine/graphics/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::size_t kBatchQuads = 8192;  // 16-bit indices reach twice as far

// The order gives the attribute locations that `buildProgram` binds and `beginPass` describes.
enum Attribute : GLuint { kPosition, kTexel, kColor };

constexpr const char* kVertexShader = R"(
  attribute vec2 position;
  attribute vec2 texel;
  attribute vec4 color;
  varying vec2 fragmentTexel;
  varying vec4 fragmentColor;
  void main() {
    fragmentTexel = texel;
    fragmentColor = color;
    gl_Position = vec4(position, 0.0, 1.0);
  })";

constexpr const char* kFragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  varying vec2 fragmentTexel;
  varying vec4 fragmentColor;
  void main() { gl_FragColor = texture2D(picture, fragmentTexel) * fragmentColor; })";

GLuint buildProgram() {
  const GLuint program = glCreateProgram();
  const auto attach = [program](GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader here; it lives on while it is attached to the program.
    glDeleteShader(shader);
  };
  attach(GL_VERTEX_SHADER, kVertexShader);
  attach(GL_FRAGMENT_SHADER, kFragmentShader);
  // Locations take effect at the next link, so they are bound before it.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kTexel, "texel");
  glBindAttribLocation(program, kColor, "color");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) logError("The sprite shader could not be built");
  return program;
}

std::vector<GLushort> quadIndices() {
  std::vector<GLushort> indices;
  for (std::size_t quad = 0; quad < kBatchQuads; ++quad) {
    // Two triangles share the edge between corners 1 and 2. The second quad gets 4, 5, 6, 6, 5, 7.
    // The corner order matches that of `addVertex` calls in `drawQuad`.
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
  }
  return indices;
}

GLenum toGl(BlendFactor factor) {
  // Indexed by the enum's value, so the order must follow BlendFactor.
  constexpr std::array<GLenum, 4> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
  return kFactors[static_cast<int>(factor)];
}

// Alpha comes from the opacity alone, and the colour is scaled along with it: a channel of 200 at
// opacity 128 becomes 100, with alpha 128. The shader can then multiply it straight into
// premultiplied texels.
Pixel premultiplied(Color tint, int opacity) {
  const auto scaled = [opacity](int channel) {
    return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
  };
  return {scaled(tint.r), scaled(tint.g), scaled(tint.b), scaled(255)};
}

Image whiteSpeck() {
  Image image(1, 1);
  image.at(0, 0) = {255, 255, 255, 255};
  return image;
}

}  // namespace

Renderer::Renderer() { createResources(); }

Renderer::~Renderer() {
  glDeleteProgram(program_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void Renderer::createResources() {
  // The old names are overwritten, not deleted, because a lost context takes its objects with it.
  program_ = buildProgram();
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  const std::vector<GLushort> indices = quadIndices();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
               indices.data(), GL_STATIC_DRAW);
  // Made once; after a lost context Texture::restoreAll refills it like other textures.
  if (!white_) white_ = make<Texture>("", whiteSpeck);
}

bool Renderer::supports(const std::string& extension) {
  const auto* names = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // The spaces on both sides make it match whole names, so "GL_OES_depth_texture" is not found
  // inside "GL_OES_depth_texture_cube_map". Without a current context GL returns null and the
  // answer is no.
  return names && format(" %s ", names).find(format(" %s ", extension.c_str())) != std::string::npos;
}

void Renderer::beginWindow(Size area, PixelArea place) {
  // The framebuffer stays 0, the window's own, which also marks the pass as upright.
  beginPass({.area = area,
             .pixelWidth = place.width,
             .pixelHeight = place.height,
             .pixelX = place.x,
             .pixelY = place.y});
}

void Renderer::begin(TargetTexture& target) {
  beginPass({target.openFramebuffer(), target.size(), target.pixelWidth(), target.pixelHeight()});
}

void Renderer::beginPass(Pass pass) {
  // Waiting quads belong to the outer pass and must reach its framebuffer before another is bound.
  flush();
  pass.clips = {Rect::from({}, pass.area)};
  passes_.push_back(std::move(pass));
  applyPass();

  glUseProgram(program_);
  // Both the attribute pointers below and the upload in `flush` refer to the buffer bound here.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto describe = [](Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalized, so a colour channel of 255 arrives in the shader as 1; floats are
    // passed as they are.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
  };
  describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
  describe(kTexel, 2, GL_FLOAT, offsetof(Vertex, u));
  describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Renderer::end() {
  flush();
  passes_.pop_back();
  if (passes_.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    // The outer pass gets back its framebuffer, viewport and scissor. Program, buffers and
    // attributes are the same for all passes and need no restoring.
    applyPass();
  }
}

void Renderer::applyPass() const {
  const Pass& pass = passes_.back();
  glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
  glViewport(pass.pixelX, pass.pixelY, pass.pixelWidth, pass.pixelHeight);
  // The first clip is the whole target, so no scissor is needed.
  if (pass.clips.size() == 1) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Rect clip = pass.clips.back();
  // Edges are rounded, not widths, so that adjacent clips meet without a gap. With 10 pixels for 4
  // points, the clips 0 to 1 and 1 to 2 cover columns 0 to 3 and 3 to 5.
  const auto column = [&](float x) {
    return static_cast<int>(std::lround(x / pass.area.width * pass.pixelWidth));
  };
  const auto row = [&](float y) {
    return static_cast<int>(std::lround(y / pass.area.height * pass.pixelHeight));
  };
  glEnable(GL_SCISSOR_TEST);
  // In an upside-down target the clip's top edge has the lowest row: at one pixel per point and
  // 100 rows, a clip from 10 to 30 starts at row 70 and is 20 high.
  glScissor(pass.pixelX + column(clip.x),
            pass.pixelY + (pass.isUpsideDown() ? pass.pixelHeight - row(clip.top()) : row(clip.y)),
            column(clip.right()) - column(clip.x), row(clip.top()) - row(clip.y));
}

void Renderer::pushClip(const Rect& area) {
  flush();
  // Intersecting with the current clip means that a nested one can shrink the area but never widen
  // it.
  passes_.back().clips.push_back(visibleArea().intersection(area));
  applyPass();
}

void Renderer::popClip() {
  flush();
  passes_.back().clips.pop_back();
  applyPass();
}

void Renderer::clear(ColorF color) {
  flush();
  // The target holds premultiplied colours, so the clear colour is multiplied too. GL limits the
  // clear to the scissor, not to the viewport: without a pushed clip the whole framebuffer is
  // cleared.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::drawQuad(const Transform& toTarget, const Rect& area, const Rect& source, const Paint& paint) {
  if (paint.opacity <= 0) return;
  const std::array corners{toTarget.apply(area.origin()), toTarget.apply(Vec2{area.right(), area.y}),
                           toTarget.apply(Vec2{area.x, area.top()}),
                           toTarget.apply(Vec2{area.right(), area.top()})};
  // The box around the transformed corners is tested, which is exact for upright quads. A rotated
  // one may pass although it lies just outside.
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  const Rect visible = visibleArea();
  if (right <= visible.x || left >= visible.right() || top <= visible.y || bottom >= visible.top()) return;

  Texture* texture = paint.texture ? paint.texture : white_.get();
  // After a flush the batch has no texture, so the first quad always comes through here and sets
  // both texture and blend. A full batch holds 32768 vertices.
  if (texture != batchTexture_ || paint.blend != batchBlend_ || batch_.size() == 4 * kBatchQuads) {
    flush();
    // The batch keeps a reference, so the texture survives until the flush even if the caller lets
    // go of it.
    batchTexture_ = texture;
    batchBlend_ = paint.blend;
  }
  // One translucent quad makes the whole batch blend.
  batchIsOpaque_ = batchIsOpaque_ && paint.opacity == kOpaque && texture->isOpaque();

  const Pass& pass = passes_.back();
  const float upwards = pass.isUpsideDown() ? -1 : 1;
  const Size whole = texture->size();
  const Pixel color = premultiplied(paint.tint, paint.opacity);
  const auto addVertex = [&](Vec2 corner, float u, float v) {
    // Points become GL's range of -1 to 1: x = 50 in an area 200 wide gives -0.5. The sign of y
    // turns for targets that keep their top row first.
    batch_.push_back({2 * corner.x / pass.area.width - 1, upwards * (2 * corner.y / pass.area.height - 1),
                      u / whole.width, v / whole.height, color});
  };
  // Areas count upwards but sources count down from the top, so the lower corners take the
  // source's larger y.
  addVertex(corners[0], source.x, source.top());
  addVertex(corners[1], source.right(), source.top());
  addVertex(corners[2], source.x, source.y);
  addVertex(corners[3], source.right(), source.y);
}

void Renderer::flush() {
  if (batch_.empty()) return;
  if (batchIsOpaque_ && batchBlend_ == kNormalBlend) {
    // With alpha 1 the normal blend would just replace the ground, so leaving blending off gives
    // the same pixels.
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(toGl(batchBlend_.source), toGl(batchBlend_.destination));
  }
  // Bound right before drawing, since creating a texture during a pass changes the binding.
  glBindTexture(GL_TEXTURE_2D, batchTexture_->handle());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
               GL_STREAM_DRAW);
  // Four vertices make six indices, read from the start of the index buffer.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls_;

  batch_.clear();
  batchTexture_ = nullptr;
  batchIsOpaque_ = true;
}

}  // namespace engine

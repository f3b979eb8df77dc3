/*
 * Draws one texture on a list of rectangles with a single GL call, and offers the timing and the
 * median that the benchmarks build on. The constructor compiles the program once; drawFrame() then
 * turns the rectangles into vertices and sets the GL state it draws with on every call. Both need
 * a current GL context.
 */
#include "bench/bare_gl.h"

#include <algorithm>

#include "engine/scene/director.h"

using namespace engine;

namespace bench {

BareGl::BareGl() : program_(glCreateProgram()) {
  const std::pair<GLenum, const char*> shaders[] = {
      {GL_VERTEX_SHADER,
       "attribute vec4 corner; varying vec2 texel;"
       "void main() { texel = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); }"},
      {GL_FRAGMENT_SHADER,
       "precision highp float; uniform sampler2D picture; varying vec2 texel;"
       "void main() { gl_FragColor = texture2D(picture, texel); }"},
  };
  for (const auto& [type, source] : shaders) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }
  // A binding takes effect only when the program is linked, so it has to come first. drawFrame()
  // feeds attribute 0.
  glBindAttribLocation(program_, 0, "corner");
  glLinkProgram(program_);
}

void BareGl::drawFrame(const Texture& texture, const std::vector<Rect>& quads) {
  const Size window = windowSize();
  vertices_.clear();
  for (const Rect& quad : quads) {
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
      const Vec2 at = quad.origin() + quad.size().at(corner);
      // Window points become GL's range of -1 to 1: in a window 320 wide, x 80 becomes -0.5. The
      // vertical texture coordinate is flipped, so the first row of the texture lands at the top.
      vertices_.insert(vertices_.end(),
                       {2 * at.x / window.width - 1, 2 * at.y / window.height - 1, corner.x, 1 - corner.y});
    }
  }

  const Size surface = director().surfaceSize();
  glViewport(0, 0, static_cast<int>(surface.width), static_cast<int>(surface.height));
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program_);
  glEnable(GL_BLEND);
  // Adds the source colour unscaled, which suits colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, texture.handle());
  // With a buffer still bound, the pointer below would be taken for an offset into it and not for
  // memory.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(vertices_.size() / 4));
  // GL may merely queue the drawing; waiting for it here brings it into the measured time.
  glFinish();
}

double timeOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  // An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace bench

#pragma once

#include <GLES2/gl2.h>

#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/texture.h"

namespace bench {

/// The floor that the engine is measured against: textured, blended quads straight to GL, and nothing else.
class BareGl {
 public:
  BareGl();

  /// Clears the window, draws the texture on each rectangle (in window points) and waits for the result.
  void drawFrame(const engine::Texture& texture, const std::vector<engine::Rect>& quads);

 private:
  GLuint program_;
  std::vector<float> vertices_;
};

/// In milliseconds.
double timeOf(const std::function<void()>& work);
double median(std::vector<double> values);

}  // namespace bench

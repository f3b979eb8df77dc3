#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// One finger, in window points.
struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 previous;
};

enum class TouchMode {
  /// Targeted: follows the fingers that it claims in `touchBegan`, and nobody after it hears them.
  Swallow,
  /// Targeted: follows the fingers that it claims, and lets the others hear them too.
  Share,
  /// Multi-touch: hears every finger that no targeted handler swallows. Its answer to `touchBegan` is
  /// ignored.
  Watch,
};

/// A reading of the accelerometer, in g.
struct Acceleration {
  float x = 0;
  float y = 0;
  float z = -1;
};

}  // namespace engine

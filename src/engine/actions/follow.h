#pragma once

#include "engine/actions/action.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

/// A camera: moves the layer that runs it so that a node of that layer stays at one point of the window,
/// without ever showing anything outside `boundary`. It never ends.
class Follow : public Action {
 public:
  /// `holdPoint` is in the window; `boundary` is in the layer.
  Follow(Node* followed, const Rect& boundary, Vec2 holdPoint);

  double advance(double seconds) override;

 private:
  Weak<Node> followed_;
  Rect boundary_;
  Vec2 holdPoint_;
};

}  // namespace engine

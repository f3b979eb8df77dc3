#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A sprite whose picture is made by drawing nodes into it. It starts transparent, and keeps its pixels
/// through a lost GL context.
class RenderTexture : public Sprite {
 public:
  /// Keeps the texture open for drawing while it lives; what it draws in a row is batched.
  class Painter {
   public:
    explicit Painter(RenderTexture& texture);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// The node is placed by its own transform, not its ancestors', with the texture's lower-left corner as
    /// the origin.
    void draw(const Node& node) const;
  };

  explicit RenderTexture(Size size);
  static RenderTexture* create(Size size) { return make<RenderTexture>(size); }

  void clear(ColorF color = {});
  /// Draws one node, as a `Painter` would.
  void stamp(const Node& node) { Painter(*this).draw(node); }
  Image toImage() const { return target_->read(); }

 private:
  Ref<TargetTexture> target_;
};

}  // namespace engine

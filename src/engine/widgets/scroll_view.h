#pragma once

#include "engine/scene/layer.h"

namespace engine {

/// A window onto a taller container, scrolled vertically by one finger. The container glides on after a flick
/// and springs back from beyond its ends. The view shares its touches at priority 0.
class ScrollView : public Layer {
 public:
  explicit ScrollView(Size viewSize);
  static ScrollView* create(Size viewSize) { return make<ScrollView>(viewSize); }

  /// The node that is scrolled; its height is the height of the content.
  Node* container() const { return container_; }
  /// Replaces the container, and all that it holds.
  void setContainer(Node* container);

  /// The container's y: 0 shows the bottom of the content, `topOffset` its top.
  float offset() const { return container_->y(); }
  void setOffset(float offset);
  float topOffset() const { return height() - container_->height(); }

  bool isDragging() const;

 protected:
  /// Called whenever the offset has been set, by a finger, by the glide or by `setOffset`.
  virtual void didScroll() {}

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void update() override;
  bool clipsChildren() const override { return true; }

 private:
  float overshoot() const;

  Node* container_;
  float speed_ = 0;    // points a step
  float dragged_ = 0;  // since the last step
  bool gliding_ = false;
};

}  // namespace engine

#pragma once

#include "engine/core/callback.h"
#include "engine/scene/layer.h"

namespace QuilloDraw {

/// A modal layer: it dims what is under it, holds one node of content, and takes every touch that the
/// content's own buttons do not.
class HXPopLayer : public engine::Layer {
 public:
  explicit HXPopLayer(engine::Size size);

  virtual void show(bool animated);
  virtual void hide(bool animated, bool remove);

  Node* getSubNode() const { return subNode_; }
  /// Centres the content, which is a layer or otherwise positioned by its corner, in place of the old one.
  virtual void setSubNode(Node* node);

  engine::ColorLayer* getMaskLayer() const { return mask_; }
  /// While this is set, the mask ignores an animated `show` or `hide`.
  bool getBAnimating() const { return animating_; }
  void setBAnimating(bool animating) { animating_ = animating; }
  /// Lets a node and its descendants hear touches before any pop layer.
  static void changeNodeHandlerPriority(Node* node);

 protected:
  ~HXPopLayer() override;

 private:
  void onEnter() override;
  bool touchBegan(const engine::Touch&) override { return true; }
  void fadeMask(int opacity, bool animated, engine::Callback then);
  void hiddenAnimationDone() { removeFromParent(); }

  engine::ColorLayer* mask_;
  Node* subNode_ = nullptr;
  bool animating_ = false;
};

/// A pop layer whose content bounces in from above the top edge, and slides back up. Content that is leaving
/// for good takes no new touch.
class HXDropDownPopLayer : public HXPopLayer {
 public:
  using HXPopLayer::HXPopLayer;
  static HXDropDownPopLayer* create(engine::Size size) { return engine::make<HXDropDownPopLayer>(size); }

  void show(bool animated) override;
  void hide(bool animated, bool remove) override;
  void setSubNode(Node* node) override;

  /// Called at the very start of `hide`.
  void setWillHideTarget(engine::Callback callback) { willHide_ = std::move(callback); }

 private:
  engine::Callback willHide_;
};

/// Purges the texture cache at the next step. For a destructor, whose node's children still hold theirs.
void purgeTexturesSoon();

}  // namespace QuilloDraw

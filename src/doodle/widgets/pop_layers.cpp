/*
 * Shows content over a dimming mask, and in the drop-down kind also moves it in and out past the
 * top edge. The base class fades the mask and, on a removing hide, takes the layer off its parent
 * once the fade ends; the drop-down overrides call it and then move the content. Mask and content
 * run separate actions of the same length.
 */
#include "doodle/widgets/pop_layers.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/services/main_queue.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr float kSeconds = 0.4f;
constexpr int kDimmed = 90;
constexpr int kPriorityLead = 10000;

/// Falls too far, rebounds and settles, stretching and squashing on the way.
ActionPtr bounceTo(Vec2 rest) {
  // Three beats of about 0.13 s fill the 0.4 s of the mask's fade; the heights visited are 60
  // below rest, 40 above it, then rest.
  constexpr float kBeat = kSeconds / 3;
  constexpr float kEase = 1.5f;
  return spawn(sequence(easeIn(scaleTo(kBeat, 1, 1.1f), kEase), scaleTo(kBeat, 1, 0.9f),
                        easeOut(scaleTo(kBeat, 1, 1), kEase)),
               sequence(easeIn(moveTo(kBeat, rest - Vec2{0, 60}), kEase), moveTo(kBeat, rest + Vec2{0, 40}),
                        easeOut(moveTo(kBeat, rest), kEase)));
}

}  // namespace

void purgeTexturesSoon() {
  postToMainLoop([] { assetPack().purgeUnusedTextures(); });
}

HXPopLayer::HXPopLayer(Size size) : mask_(add(ColorLayer::create(kBlack, 0), {.z = -999})) {
  setSize(size);
  mask_->setSize(size);
  listenToTouches(TouchMode::Swallow, Menu::kTouchPriority);
}

HXPopLayer::~HXPopLayer() { purgeTexturesSoon(); }

// A stroke or a button that another finger holds under it stops there.
void HXPopLayer::onEnter() { input().cancelFingersBelow(*this); }

void HXPopLayer::show(bool animated) { fadeMask(kDimmed, animated, {}); }

void HXPopLayer::hide(bool animated, bool remove) {
  fadeMask(0, animated, remove ? Callback{this, &HXPopLayer::hiddenAnimationDone} : Callback{});
}

void HXPopLayer::fadeMask(int opacity, bool animated, Callback then) {
  if (animated && getBAnimating()) return;
  // Drops a fade still under way together with its callback, so a show during a removing hide
  // keeps the layer.
  mask_->stopActions();
  if (animated) {
    mask_->run(sequence(fadeTo(kSeconds, opacity), call(std::move(then))));
  } else {
    mask_->setOpacity(opacity);
    then();
  }
}

void HXPopLayer::setSubNode(Node* node) {
  if (node == subNode_) return;
  if (subNode_) subNode_->removeFromParent();
  // The offset serves a node placed by its corner: with a layer 1000 wide and a node 400 wide, x
  // is 500 - 200 = 300, which leaves 300 on either side.
  subNode_ = add(node, {.at = center() - node->center(), .anchor = {0.5f, 0.5f}, .z = 0});
}

// Lower values are asked first. Each call subtracts the lead again, so a second call on the same
// node moves it further ahead.
void HXPopLayer::changeNodeHandlerPriority(Node* node) {
  node->setTouchPriority(node->touchPriority() - kPriorityLead);
  for (Node* child : node->children()) changeNodeHandlerPriority(child);
}

void HXDropDownPopLayer::setSubNode(Node* node) {
  HXPopLayer::setSubNode(node);
  // Replaces the centred y: the content waits with its lower edge on the layer's top edge until it
  // is shown.
  node->setY(height());
}

void HXDropDownPopLayer::show(bool animated) {
  HXPopLayer::show(animated);
  Node* content = getSubNode();
  if (!content) return;

  const Vec2 rest{content->x(), (height() - content->height()) / 2};
  content->stopActions();
  if (animated) {
    content->setScaleY(0.8f);
    content->run(bounceTo(rest));
  } else {
    content->setPosition(rest);
  }
}

void HXDropDownPopLayer::hide(bool animated, bool remove) {
  willHide_();
  // The second half of a double tap would land on whichever button is sliding past.
  if (remove) setTouchPriority(Menu::kTouchPriority - 1);
  HXPopLayer::hide(animated, remove);
  Node* content = getSubNode();
  if (!content) return;

  const Vec2 above{content->x(), height()};
  content->stopActions();
  if (animated) {
    content->run(easeInOut(moveTo(kSeconds, above), 1.8f));
  } else {
    content->setPosition(above);
  }
}

}  // namespace QuilloDraw

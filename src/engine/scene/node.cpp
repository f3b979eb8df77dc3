/*
 * Implements the scene tree: geometry, drawing order, and coming onto and leaving the stage.
 * Children are kept sorted by z, which drawing relies on. Entering and leaving run down the tree
 * and connect each node's stored listening wishes with the input. Hooks and touch callbacks may
 * rearrange the tree meanwhile, so these walks use a copy of the children and check parent and
 * stage again before each one.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/input/input.h"

namespace engine {

Node::~Node() {
  // A child may outlive its parent through another reference, and must not point back to a
  // destroyed node.
  for (Node* child : children_) child->parent_ = nullptr;
}

void Node::place(const Placement& placement) {
  if (placement.at) setPosition(*placement.at);
  if (placement.anchor) setAnchor(*placement.anchor);
  if (placement.scale) setScale(*placement.scale);
  if (placement.rotation) setRotation(*placement.rotation);
  if (placement.opacity) setOpacity(*placement.opacity);
  if (placement.z) setZ(*placement.z);
  if (placement.tag) setTag(*placement.tag);
}

Transform Node::toParent() const {
  Transform result{.a = scale_.x, .d = scale_.y};
  if (rotation_ != 0) {
    // Negated because rotation is clockwise, while a positive angle turns counterclockwise with y
    // pointing up.
    const double angle = -rotation_ * std::numbers::pi / 180;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    result = {cosine * scale_.x, sine * scale_.x, -sine * scale_.y, cosine * scale_.y};
  }
  const Vec2 pivot = size_.at(anchor_);
  const Vec2 shift = positionedByCorner_ ? pivot : Vec2{};
  // The shift puts the pivot on the position, or on position plus pivot when placed by corner. For
  // size 100 by 50, a centred anchor, scale 2 and position (200, 100), the pivot is (50, 25) and
  // the translation (100, 50); by corner it is (150, 75).
  result.tx = position_.x + (shift.x - result.a * pivot.x - result.c * pivot.y);
  result.ty = position_.y + (shift.y - result.b * pivot.x - result.d * pivot.y);
  return result;
}

Transform Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }

void Node::visit(Renderer& renderer, const Transform& parentToTarget) const {
  if (!visible_) return;
  const Transform toTarget = parentToTarget * toParent();
  const bool clips = !children_.empty() && clipsChildren();
  if (clips) renderer.pushClip(toTarget.apply(bounds()));

  auto child = children_.begin();
  // One iterator serves both loops: the sorted order puts negative z first, and the node itself is
  // drawn where they end.
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(renderer, toTarget);
  draw(renderer, toTarget);
  for (; child != children_.end(); ++child) (*child)->visit(renderer, toTarget);

  if (clips) renderer.popClip();
}

Node* Node::childWithTag(int tag) const {
  const auto child = std::ranges::find_if(children_, [tag](const Node* node) { return node->tag_ == tag; });
  return child == children_.end() ? nullptr : child->get();
}

void Node::setZ(int z) {
  z_ = z;
  if (!parent_) return;
  // The parent's list may hold the last reference, so the node is kept alive between erasing and
  // inserting.
  const Ref<Node> held = this;
  std::erase(parent_->children_, this);
  parent_->insertChild(*this);
}

void Node::insertChild(Node& child) {
  children_.emplace(
      std::ranges::upper_bound(children_, child.z_, {}, [](const Node* node) { return node->z_; }), &child);
}

void Node::addChild(Node& child, const Placement& placement) {
  // Detached first, so that `setZ` within `place` only stores the value. The insertion needs that
  // z, and the child enters the stage last, when it is fully linked.
  child.detach();
  child.place(placement);
  child.parent_ = this;
  insertChild(child);
  if (onStage_) child.enterStage();
}

void Node::adopt(Node* child, int z) {
  // Converted before the removal, while the old chain of parents still gives the child's place in
  // the world.
  const Vec2 position = child->parent_ ? child->parent_->convert(child->position_, *this) : child->position_;
  child->removeFromParent();
  add(child, {.at = position, .z = z});
}

void Node::detach() {
  if (!parent_) return;
  keepForFrame(this);
  // A hook may put the node back on the stage elsewhere, or take it off its parent already.
  while (onStage_) exitStage();
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeFromParent() {
  detach();
  cleanUp();
}

void Node::removeAllChildren() {
  for (Node* child : std::vector(children_)) {
    // Removing an earlier child may have moved this one to another parent already.
    if (child->parent_ == this) child->removeFromParent();
  }
}

// Reaches the descendants whether or not they are on the stage. Listening wishes are left alone,
// so a node that is added again listens as before.
void Node::cleanUp() {
  agenda_.stopActions();
  agenda_.unscheduleAll();
  updating_ = false;
  for (Node* child : children_) child->cleanUp();
}

void Node::enterStage() {
  if (onStage_) return;
  // Set before the hook, so that a child added in `onEnter` enters at once; the loop below then
  // finds it on the stage and its second entry does nothing.
  onStage_ = true;
  if (touchMode_) input().addTouchHandler(*this, *touchMode_, touchPriority_);
  if (hearsBackKey_) input().addKeyListener(*this);
  if (hearsAccelerometer_) input().setAccelerometerReceiver(*this);
  onEnter();
  for (Node* child : std::vector(children_)) {
    if (onStage_ && child->parent_ == this) child->enterStage();
  }
}

void Node::exitStage() {
  if (!onStage_) return;
  // Cleared first, so that a node asking to listen from `touchCancelled` has its wish stored
  // without being registered.
  onStage_ = false;
  if (touchMode_) input().dismissTouchHandler(*this);
  if (onStage_) return;  // on losing its finger it has moved to another parent
  if (hearsBackKey_) input().removeKeyListener(*this);
  input().releaseAccelerometer(*this);
  for (Node* child : std::vector(children_)) {
    // Stops for children that were moved away, and altogether if a callback has brought this node
    // back to the stage.
    if (!onStage_ && child->parent_ == this) child->exitStage();
  }
  onExit();
}

void Node::listenToTouches(TouchMode mode, int priority) {
  // Stored even off the stage, where `enterStage` will later act on it.
  touchMode_ = mode;
  touchPriority_ = priority;
  if (onStage_) input().addTouchHandler(*this, mode, priority);
}

void Node::ignoreTouches() {
  touchMode_.reset();
  input().removeTouchHandler(*this);
}

void Node::setTouchPriority(int priority) {
  if (touchMode_) listenToTouches(*touchMode_, priority);
}

void Node::listenToBackKey(bool listening) {
  hearsBackKey_ = listening;
  if (!listening) input().removeKeyListener(*this);
  if (listening && onStage_) input().addKeyListener(*this);
}

void Node::listenToAccelerometer(bool listening) {
  hearsAccelerometer_ = listening;
  if (!listening) input().releaseAccelerometer(*this);
  if (listening && onStage_) input().setAccelerometerReceiver(*this);
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/actions/agenda.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/input/touch.h"

namespace engine {

class Renderer;

/// How a child goes into its parent; what is left out stays as it is.
///
///     auto* coin = bar->add(Sprite::create("coin.png"), {.at = {20, 10}, .scale = 0.8f, .z = 2});
struct Placement {
  /// An optional point that can be written `{x, y}`.
  struct Point : std::optional<Vec2> {
    Point() = default;
    Point(Vec2 point) : optional(point) {}
    Point(float x, float y) : optional(Vec2{x, y}) {}
  };

  Point at;
  Point anchor;
  std::optional<float> scale;
  std::optional<float> rotation;
  std::optional<int> opacity;
  std::optional<int> z;
  std::optional<int> tag;
};

/// A member of the scene graph: a place in its parent, children, and whatever it does in time or on input.
///
/// A parent owns its children. They draw by z and then by order of arrival, those of negative z behind the
/// parent. Visibility is inherited; opacity and tint are not. A removed node lives until the frame ends, so a
/// node may remove itself, or its whole scene, inside its own callback.
class Node : public Object {
 public:
  static constexpr int kNoTag = -1;

  Node() = default;
  static Node* create() { return make<Node>(); }

  // Place. The anchor is a fraction of the size: the node is positioned by it, and turns and scales about it.

  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Vec2 position) { position_ = position; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }

  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }

  /// The content size, before scaling.
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  /// The middle of the content, in the node's own space.
  Vec2 center() const { return size_.center(); }
  void setSize(Size size) { size_ = size; }

  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(float x, float y) { scale_ = {x, y}; }
  void setScaleX(float scale) { scale_.x = scale; }
  void setScaleY(float scale) { scale_.y = scale; }

  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  void place(const Placement& placement);

  // Spaces. The world is the window.

  Transform toParent() const;
  Transform toWorld() const;
  Vec2 toWorld(Vec2 ownPoint) const { return toWorld().apply(ownPoint); }
  Vec2 fromWorld(Vec2 worldPoint) const { return toWorld().inverse().apply(worldPoint); }
  /// A point of this node's space in another's.
  Vec2 convert(Vec2 ownPoint, const Node& other) const { return other.fromWorld(toWorld(ownPoint)); }
  /// The content rectangle: in the node's own space, around it in the parent's, and around it in the world.
  Rect bounds() const { return Rect::from({}, size_); }
  Rect boundingBox() const { return toParent().apply(bounds()); }
  Rect worldBox() const { return toWorld().apply(bounds()); }
  bool covers(Vec2 worldPoint) const { return bounds().contains(fromWorld(worldPoint)); }

  // Look.

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Visible, and so is every ancestor.
  bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
  int opacity() const { return opacity_; }
  virtual void setOpacity(int opacity);
  Color color() const { return color_; }
  virtual void setColor(Color color) { color_ = color; }

  /// What the node shows, in words, for tools and tests.
  virtual std::string pictureName() const { return {}; }
  virtual std::string shownText() const { return {}; }

  // Family.

  Node* parent() const { return parent_; }
  /// In drawing order. Walk a copy to add or remove on the way.
  const std::vector<Ref<Node>>& children() const { return children_; }
  Node* childWithTag(int tag) const;
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int z() const { return z_; }
  /// Moves the node in front of its siblings of that z, without leaving the stage.
  void setZ(int z);

  /// A child that has another parent is detached from it first.
  template <std::derived_from<Node> T>
  T* add(T* child, const Placement& placement = {}) {
    addChild(*child, placement);
    return child;
  }
  template <std::derived_from<Node> T>
  T* add(const Ref<T>& child, const Placement& placement = {}) {
    return add(child.get(), placement);
  }
  /// Takes a node over from its parent, with clean-up, keeping its position on the screen.
  void adopt(Node* child, int z);

  /// With clean-up: the actions, timers and updates of the node and its descendants end.
  virtual void removeFromParent();
  void removeAllChildren();
  /// Without clean-up: they go on when the node is next on the stage.
  void detach();

  /// Part of the running scene.
  bool isOnStage() const { return onStage_; }

  // Time. All of it passes only while the node is on the stage.

  void run(ActionPtr action, int tag = kNoTag) { agenda_.run(*this, std::move(action), tag); }
  void stopActions() { agenda_.stopActions(); }
  void stopActions(int tag) { agenda_.stopActions(tag); }
  bool hasActions() const { return agenda_.hasActions(); }

  /// A timer is known by its method: scheduling it again changes its interval and adds no second one.
  template <std::derived_from<Node> Self>
  void schedule(void (Self::*method)(), float interval) {
    agenda_.schedule(static_cast<Agenda::TimerMethod>(method), interval, Agenda::Firing::Repeatedly);
  }
  template <std::derived_from<Node> Self>
  void scheduleOnce(void (Self::*method)(), float delay) {
    agenda_.schedule(static_cast<Agenda::TimerMethod>(method), delay, Agenda::Firing::Once);
  }
  template <std::derived_from<Node> Self>
  void unschedule(void (Self::*method)()) {
    agenda_.unschedule(static_cast<Agenda::TimerMethod>(method));
  }
  template <std::derived_from<Node> Self>
  bool isScheduled(void (Self::*method)()) const {
    return agenda_.isScheduled(static_cast<Agenda::TimerMethod>(method));
  }
  void unscheduleAll() { agenda_.unscheduleAll(); }

  /// Whether `update` is called at every step.
  void setUpdating(bool updating) { updating_ = updating; }

  // Input. A node listens only while it is on the stage; switching off is immediate and silent.

  void listenToTouches(TouchMode mode, int priority = 0);
  void ignoreTouches();
  /// Both matter only to a node that listens.
  int touchPriority() const { return touchPriority_; }
  void setTouchPriority(int priority);
  void listenToBackKey(bool listening);
  /// There is one receiver: the node that asked, or entered the stage, last.
  void listenToAccelerometer(bool listening);

  /// Draws the node and its descendants; `parentToTarget` stands in for its ancestors.
  void visit(Renderer& renderer, const Transform& parentToTarget) const;

 protected:
  ~Node() override;

  // Hooks. Their bodies here are empty, so an override need not call them.

  /// Called before the children enter, and after they have left.
  virtual void onEnter() {}
  virtual void onExit() {}
  /// Each step runs all actions, then all updates, then all timers; parents before their children.
  virtual void update() {}
  virtual void draw(Renderer&, const Transform& /*toTarget*/) const {}
  /// Descendants are drawn only inside the node's bounds.
  virtual bool clipsChildren() const { return false; }

  /// Answers whether the node claims the finger.
  virtual bool touchBegan(const Touch&) { return false; }
  virtual void touchMoved(const Touch&) {}
  virtual void touchEnded(const Touch&) {}
  /// Also when the node leaves the stage while it holds the finger.
  virtual void touchCancelled(const Touch&) {}
  virtual void backKeyPressed() {}
  virtual void accelerated(const Acceleration&) {}

  /// The position is then that of the lower-left corner, whatever the anchor.
  void positionByCorner() { positionedByCorner_ = true; }

 private:
  friend class Director;
  friend class Input;

  void addChild(Node& child, const Placement& placement);
  void insertChild(Node& child);
  void enterStage();
  void exitStage();
  void cleanUp();

  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  int opacity_ = kOpaque;
  Color color_ = kWhite;
  bool visible_ = true;
  bool positionedByCorner_ = false;

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  int z_ = 0;
  int tag_ = kNoTag;
  bool onStage_ = false;

  Agenda agenda_;
  bool updating_ = false;

  std::optional<TouchMode> touchMode_;
  int touchPriority_ = 0;
  bool hearsBackKey_ = false;
  bool hearsAccelerometer_ = false;
};

}  // namespace engine

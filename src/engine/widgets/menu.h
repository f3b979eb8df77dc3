#pragma once

#include "engine/core/callback.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace engine {

/// A button of a menu: a sprite that shows another picture while it is pressed or disabled. A state without a
/// picture shows the normal one, and the size is always the normal picture's.
class MenuItem : public Sprite {
 public:
  MenuItem(Picture normal, Picture pressed, Callback onTap);
  static MenuItem* create(Picture normal, Picture pressed, Callback onTap = {}) {
    return make<MenuItem>(std::move(normal), std::move(pressed), std::move(onTap));
  }

  void setPictures(Picture normal, Picture pressed, Picture disabled = {});
  void setOnTap(Callback onTap) { onTap_ = std::move(onTap); }

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);

 private:
  friend class Menu;

  void setPressed(bool pressed);
  void showState();

  Picture normalPicture_;
  Picture pressedPicture_;
  Picture disabledPicture_;
  Callback onTap_;
  bool enabled_ = true;
  bool pressed_ = false;
};

/// Follows one finger over its `MenuItem` children, and taps the one on which it lifts.
///
/// It claims only a finger that lands on a visible, enabled item, even a transparent one. It picks again at
/// every move and drops a pick that is disabled, so disabling the items during a scroll presses nothing.
class Menu : public Layer {
 public:
  static constexpr int kTouchPriority = -128;

  explicit Menu(const std::vector<MenuItem*>& items);
  static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }

  std::vector<MenuItem*> items() const;
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  /// Lays the items out around the menu's position: left to right, or top to bottom.
  void alignInRow(float gap);
  void alignInColumn(float gap);

 protected:
  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

  /// The item that a finger at this point of the world would press, or none.
  virtual MenuItem* itemAt(Vec2 point) const;

 private:
  void pick(MenuItem* item);

  Weak<MenuItem> picked_;
  bool enabled_ = true;
};

/// Puts an item into `parent` inside a menu of its own, at the parent's origin, and gives the item back. The
/// placement is the item's, except that the menu takes the z.
MenuItem* addButton(Node& parent, MenuItem* item, Placement placement = {});

}  // namespace engine

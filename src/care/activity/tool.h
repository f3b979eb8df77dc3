#pragma once

#include "engine/core/callback.h"
#include "kit/ui/touchable_sprite.h"

/// The tint of a tool whose turn has not come.
inline constexpr engine::Color kWaitingTint{50, 50, 50};

struct ToolSetup {
  const char* picture = nullptr;
  /// Replaces the picture from the start of a drag until the tool goes home.
  const char* inHand = nullptr;
  /// The hint that is shown while it is held.
  const char* banner = nullptr;
  float heldScale = 1;
  /// A tool with an icon is a task: it has a row in the book and in the tally, which pays `coins` for it.
  const char* icon = nullptr;
  int coins = 0;
};

/// What a room does with one tool, after the steps that all tools share. Each may be left empty.
struct ToolHandlers {
  engine::Callback grabbed;
  /// After every move: the test for the target. Switching the tool's touch off ends the drag, with no
  /// `dropped`.
  engine::Callback moved;
  engine::Callback dropped;
};

/// A thing on a room's tray.
///
/// Its touch switch is the room's, and says only whether the tool's turn allows a drag. The lock and the open
/// task book bar it besides, and leave that switch alone: so nothing needs restoring when they go, and
/// nothing that happens meanwhile can free the tool.
class Tool : public YRTouchableSprite {
 public:
  Tool(const ToolSetup& setup, ToolHandlers handlers);

  const ToolSetup& setup() const { return setup_; }
  const ToolHandlers& handlers() const { return handlers_; }

  /// Where it returns to, in its parent; at first, where it was added.
  engine::Vec2 home() const { return home_; }
  void setHome(engine::Vec2 home) { home_ = home; }
  void showTrayPicture() { setPicture(setup_.picture); }

  bool isLocked() const { return locked_; }
  void setLocked(bool locked) { locked_ = locked; }
  /// Suspending a tool that is held drops it.
  void setSuspended(bool suspended);

 private:
  bool touchBegan(const engine::Touch& touch) override;

  ToolSetup setup_;
  ToolHandlers handlers_;
  engine::Vec2 home_;
  engine::Touch grip_;
  bool locked_ = false;
  bool suspended_ = false;
};

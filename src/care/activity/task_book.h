#pragma once

#include <string>
#include <vector>

#include "engine/widgets/menu.h"

struct BookStyle {
  struct CloseButton {
    const char* normal;
    const char* pressed;
  };

  float firstScale;
  float closedScale;
  CloseButton closeButton;
  /// How far the close button is from the top-right corner, in its own widths and heights.
  engine::Vec2 closeInset;
  /// Where a tick lies in its box.
  engine::Vec2 tickPlace;
};

/// The list of a room's tasks, each an icon and a box to tick. It waits small at the left edge, and a tap
/// opens it over the room.
class TaskBook : public engine::Node {
 public:
  TaskBook(const BookStyle& style, const std::vector<std::string>& icons, engine::Callback onOpened,
           engine::Callback onClosed);

  bool isOpen() const { return open_; }
  bool isTicked(int row) const { return !boxes_.at(row)->children().empty(); }
  /// Ticks the row's box, with a wiggle and a sparkle.
  void tick(int row);

 private:
  void addRow(const std::string& icon);
  void bookItemClickCallback();
  void bookCloseItemCallback();
  void bookActionCallback();

  BookStyle style_;
  engine::Callback onOpened_;
  engine::Callback onClosed_;
  engine::MenuItem* book_ = nullptr;
  engine::MenuItem* close_ = nullptr;
  std::vector<engine::Sprite*> boxes_;
  bool open_ = false;
};

/// The burst of stars that marks a task done or a tool's turn.
engine::Node* taskSparkle();

#pragma once

#include <string>

#include "doodle/widgets/sticker.h"
#include "engine/core/callback.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"

namespace QuilloDraw {

/// Three stars around a menu's title.
class StarsBar : public engine::Node {
 public:
  StarsBar();
  static StarsBar* create() { return engine::make<StarsBar>(); }
};

/// What the painting's menus share: a board with a title among stars, and a close button. That button and the
/// back key only ask for the menu to be closed; whoever opened it takes it away.
class BoardMenu : public engine::Layer {
 public:
  void setCloseSelector(engine::Callback callback) { close_ = std::move(callback); }

 protected:
  /// Distances are points.
  struct Look {
    const char* board;
    const char* title;        // a key of the language table
    float boardDrop;          // below the window's middle
    engine::Vec2 closeInset;  // from the top-right corner of a board that had not dropped
    float titleDrop;          // below the board's top edge
    float starsDrop;
  };

  explicit BoardMenu(const Look& look);

  engine::Sprite& board() const { return *board_; }
  void setTitle(const std::string& key);
  void closeButtonPressedCallback() { close_(); }

 private:
  void backKeyPressed() override { closeButtonPressedCallback(); }

  engine::Sprite* board_;
  engine::Label* title_;
  HXSticker* titleSticker_;
  engine::Callback close_;
};

/// The text of a key in the device's language.
std::string translated(const std::string& key);

}  // namespace QuilloDraw

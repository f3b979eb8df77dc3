#pragma once

#include <optional>

#include "doodle/catalogue/pen_settings.h"
#include "doodle/widgets/button_group.h"

namespace QuilloDraw {

/// The grid of one pen's colours, the normal pen's at first. The random-colour pen has a single large cell.
class DrawPensListLayer : public ButtonGroup {
 public:
  explicit DrawPensListLayer(engine::Size size) : ButtonGroup(size) { setPenType(PenType::Normal); }
  static DrawPensListLayer* create(engine::Size size) { return engine::make<DrawPensListLayer>(size); }

  /// Builds that pen's cells, of which none looks selected until `setSelectedIndex`.
  void setPenType(PenType pen);

 private:
  std::optional<PenType> pen_;
};

/// The grid of the stamps.
class DrawStampsListLayer : public ButtonGroup {
 public:
  explicit DrawStampsListLayer(engine::Size size);
  static DrawStampsListLayer* create(engine::Size size) { return engine::make<DrawStampsListLayer>(size); }
};

}  // namespace QuilloDraw

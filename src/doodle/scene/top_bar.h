#pragma once

#include <array>

#include "doodle/catalogue/pen_settings.h"
#include "engine/scene/layer.h"
#include "engine/widgets/control_button.h"

/// A toggle button: while it is selected it keeps its selected face, pressed or not.
class DrawTopBarButton : public engine::ControlButton {
 public:
  using ControlButton::ControlButton;

  void setSelected(bool selected) override;
  void setHighlighted(bool highlighted) override;
};

namespace QuilloDraw {

/// The strip over the painting: back, and a button for each tool, of which the one in use looks selected.
/// It only shows what it is told; the draw scene owns the tools and listens to the buttons.
class DrawTopBar : public engine::Layer {
 public:
  enum class SelectedButtonType { None = -1, Pen, Stamp, Eraser };

  explicit DrawTopBar(engine::Size size);
  static DrawTopBar* create(engine::Size size) { return engine::make<DrawTopBar>(size); }

  engine::ControlButton* getBackButton() const { return backButton_; }
  DrawTopBarButton* getPenButton() const { return buttonOf(SelectedButtonType::Pen); }
  DrawTopBarButton* getStampButton() const { return buttonOf(SelectedButtonType::Stamp); }
  DrawTopBarButton* getEraserButton() const { return buttonOf(SelectedButtonType::Eraser); }

  void setSelectedButtonType(SelectedButtonType type);
  /// Each gives its button new faces, with this pen or this stamp on them.
  void reloadPenButton(PenType pen, int colorIndex);
  void reloadStampButton(int stampIndex);

 private:
  DrawTopBarButton* buttonOf(SelectedButtonType type) const { return toolButtons_[static_cast<int>(type)]; }
  engine::Placement slotAt(float x) const { return {.at = {x, height() / 2}, .anchor = {0, 0.5f}}; }

  engine::ControlButton* backButton_;
  std::array<DrawTopBarButton*, 3> toolButtons_{};
};

}  // namespace QuilloDraw

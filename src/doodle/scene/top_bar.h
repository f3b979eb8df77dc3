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

  SelectedButtonType getSelectedButtonType() const { return selected_; }
  void setSelectedButtonType(SelectedButtonType type);

  // What the pen and stamp buttons show once they are reloaded.

  void setPenTypeSelectedIndex(PenType pen) { pen_ = pen; }
  void setPenColorSelectedIndex(int index) { colorIndex_ = index; }
  void setStampSelectedIndex(int index) { stampIndex_ = index; }

  // Each gives its button new faces. The button stays, with its callbacks and any finger that is on it.

  void reloadBackButton();
  void reloadPenButton();
  void reloadStampButton();
  void reloadEraserButton();

 private:
  DrawTopBarButton* buttonOf(SelectedButtonType type) const { return toolButtons_[static_cast<int>(type)]; }
  void addButtonAt(float x, engine::ControlButton* button);

  engine::ControlButton* backButton_ = engine::ControlButton::create();
  std::array<DrawTopBarButton*, 3> toolButtons_{};

  SelectedButtonType selected_ = SelectedButtonType::None;
  PenType pen_ = PenType::Normal;
  int colorIndex_ = 0;
  int stampIndex_ = 0;
};

}  // namespace QuilloDraw

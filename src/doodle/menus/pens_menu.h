#pragma once

#include "doodle/menus/board_menu.h"
#include "doodle/menus/lists.h"
#include "doodle/menus/segmented_controls.h"
#include "engine/widgets/slider.h"

namespace QuilloDraw {

/// Chooses a pen, its width and its colour, on a copy of the scene's settings. A new pen is reported at once,
/// a new width is not reported, and a new colour is reported and closes the menu.
class DrawPensMenu : public BoardMenu {
 public:
  using DataControl = PenSettings;

  DrawPensMenu();
  static DrawPensMenu* create() { return engine::make<DrawPensMenu>(); }

  const DataControl& getDataControl() const { return settings_; }
  void setDataControl(const DataControl& settings);
  void setPenStyleChangedSelector(engine::Callback callback) { penStyleChanged_ = std::move(callback); }

 private:
  void showCurrentPen();
  void showPenColors();

  void penTypeSegmentedControlValueChangedCallback();
  void penWidthSliderValueChangedCallback();
  void drawPensListLayerValueChangedCallback();

  DataControl settings_;
  engine::Slider* widthSlider_;
  engine::Sprite* widthIndicator_;
  DrawPenTypeSegmentedControl* penTypes_;
  DrawPensListLayer* colors_;
  engine::Callback penStyleChanged_;
};

}  // namespace QuilloDraw

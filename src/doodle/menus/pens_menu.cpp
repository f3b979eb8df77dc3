/*
 * Runs the pens menu on its own copy of the settings. The pen row, the slider and the colour grid
 * write into settings_, and showCurrentPen and showPenColors carry it back to the controls. The
 * opener fills the copy with setDataControl and reads it with getDataControl when a callback
 * reaches it.
 */
#include "doodle/menus/pens_menu.h"

#include "doodle/canvas/brushes.h"
#include "engine/widgets/menu.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr const char* kSliderThumb = "draw_tan.png";
constexpr float kSliderY = 72;

/// The scales of the sample dab at the slider's two ends.
constexpr float kThinnest = 0.5f;
constexpr float kThickest = 2.5f;

struct PenEntry {
  const char* titleOnOpening;
  const char* titleOnSwitching;
  /// A pen of two layers paints twice as wide as its brush's scale says, so it keeps half the sample's.
  float widthPerSample;
};

// Looked up by the number of the PenType, so the entries must keep the order of its values.
constexpr std::array kPens{
    PenEntry{"Pencil", "Pencil", 1},
    PenEntry{"Highlighter", "Highlighter", 0.5f},
    PenEntry{"Two-color pen", "Two-color Pen", 0.5f},
    PenEntry{"Chalk", "Chalk", 1},
    PenEntry{"Color Pen", "Color Pen", 1},
};

const PenEntry& entryOf(PenType pen) { return kPens[static_cast<int>(pen)]; }

}  // namespace

DrawPensMenu::DrawPensMenu()
    : BoardMenu({.board = "DrawResources/ui/draw_uibg3.png",
                 .title = "Pencil",
                 .boardDrop = 35,
                 .closeInset = {15, 50},
                 .titleDrop = 34,
                 .starsDrop = 16}) {
  const float middle = board().width() / 2;

  widthSlider_ = Slider::create({170, 37}, Picture::frame(kSliderThumb));
  widthSlider_->setTouchPriority(Menu::kTouchPriority);
  widthSlider_->setValue(0.5f);
  widthSlider_->setOnChange({this, &DrawPensMenu::penWidthSliderValueChangedCallback});
  board().add(widthSlider_, {.at = {middle - 28, kSliderY}});
  widthIndicator_ = board().add(Sprite::create(kRoundTip), {.at = {middle + 100, kSliderY}});

  penTypes_ = board().add(DrawPenTypeSegmentedControl::create(), {.at = {middle, board().height() - 68}});
  penTypes_->setValueChangedSelector({this, &DrawPensMenu::penTypeSegmentedControlValueChangedCallback});

  colors_ = board().add(DrawPensListLayer::create({250, 210}), {.at = board().center()});
  colors_->setValueChangedSelector({this, &DrawPensMenu::drawPensListLayerValueChangedCallback});
}

void DrawPensMenu::setDataControl(const DataControl& settings) {
  settings_ = settings;
  penTypes_->setSelectedIndex(static_cast<int>(settings_.type));
  showPenColors();
  showCurrentPen();
  setTitle(entryOf(settings_.type).titleOnOpening);
}

void DrawPensMenu::showCurrentPen() {
  colors_->setPenType(settings_.type);
  // Selecting comes after setPenType, because freshly built cells would lose an earlier selection.
  colors_->setSelectedIndex(settings_.current().colorIndex);
  // Reverses the sum in penWidthSliderValueChangedCallback. A highlighter of width 0.75 has a
  // sample of 0.75 / 0.5 = 1.5, and (1.5 - 0.5) / 2 puts the slider at 0.5, its middle. A stored
  // width whose sample lies outside 0.5 to 2.5 would give a value outside 0 to 1.
  const float sample = settings_.current().width / entryOf(settings_.type).widthPerSample;
  widthSlider_->setValue((sample - kThinnest) / (kThickest - kThinnest));
}

// Pens remember their colours separately, so the row is tinted from four indices and not just from
// the current one. The random-colour pen has no colour to show and is left out.
void DrawPensMenu::showPenColors() {
  using enum PenType;
  const auto colorsOf = [this](PenType pen) {
    return catalogue().penColors(pen, settings_.of(pen).colorIndex);
  };
  penTypes_->setNormalPenColor(colorsOf(Normal).outside);
  penTypes_->setLightPenColor(colorsOf(Light).outside);
  penTypes_->setDoubleColorPenColor(colorsOf(DoubleColor).outside, colorsOf(DoubleColor).inside);
  penTypes_->setChalkPenColor(colorsOf(Chalk).outside);
}

void DrawPensMenu::penTypeSegmentedControlValueChangedCallback() {
  // The type is set first, because showCurrentPen and the title read the pen through it. The pen
  // that was left keeps its own width and colour in the copy.
  settings_.type = kPenTypes[penTypes_->getSelectedIndex()];
  showCurrentPen();
  setTitle(entryOf(settings_.type).titleOnSwitching);
  penStyleChanged_();
}

void DrawPensMenu::penWidthSliderValueChangedCallback() {
  const float sample = kThinnest + widthSlider_->value() * (kThickest - kThinnest);
  // The dab shows the sample, while the settings keep the brush's scale: at the slider's right end
  // the sample is 2.5, kept as 2.5 for the pencil and as 1.25 for the highlighter.
  settings_.current().width = sample * entryOf(settings_.type).widthPerSample;
  widthIndicator_->setScale(sample);
}

void DrawPensMenu::drawPensListLayerValueChangedCallback() {
  settings_.current().colorIndex = colors_->getSelectedIndex();
  showPenColors();
  penStyleChanged_();
  // Closing comes last, since the scene reads the copy once more while it handles the request.
  closeButtonPressedCallback();
}

}  // namespace QuilloDraw

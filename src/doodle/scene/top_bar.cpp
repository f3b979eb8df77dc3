/*
 * Builds a strip with a back button and three tool buttons, and redraws their faces from stored
 * choices. The constructor places the buttons first and then gives each its faces. Later changes
 * take two steps, since the pen and stamp setters only store a value that the matching reload
 * turns into pictures. Selection is separate: setSelectedButtonType switches the face a tool
 * button shows without making new ones.
 */
#include "doodle/scene/top_bar.h"

#include <functional>

#include "doodle/widgets/control_buttons.h"
#include "doodle/widgets/pen_picture.h"

using namespace engine;

void DrawTopBarButton::setSelected(bool selected) {
  setState(selected ? ControlState::Selected : ControlState::Normal);
  ControlButton::setSelected(selected);
}

// Whatever the base class does to the state for a press, it is then set again from the selection,
// so a press leaves the button on its normal or selected face.
void DrawTopBarButton::setHighlighted(bool highlighted) {
  ControlButton::setHighlighted(highlighted);
  setSelected(isSelected());
}

namespace QuilloDraw {
namespace {

constexpr const char* kStrip = "DrawResources/ui/draw_xdt.png";
constexpr const char* kBackFace = "draw_zfh1.png";
constexpr const char* kPressedBackFace = "draw_zfh2.png";
constexpr const char* kBackArrow = "draw_jtz.png";
constexpr const char* kToolFace = "draw_zjt1.png";
constexpr const char* kSelectedToolFace = "draw_zjtd.png";
constexpr const char* kEraserIcon = "draw_xp.png";

constexpr float kBackX = 4;
constexpr std::array kToolXs{56.0f, 108.0f, 160.0f};

/// Of a tool's icon on the button's two faces.
struct IconScales {
  float normal;
  float selected;
};

// The icon is made twice because each face holds its own as a child.
void showTool(ControlButton& button, IconScales scales, const std::function<Node*()>& makeIcon) {
  button.setBackground(ControlState::Normal, buttonFace(kToolFace, makeIcon(), scales.normal));
  button.setBackground(ControlState::Selected, buttonFace(kSelectedToolFace, makeIcon(), scales.selected));
}

}  // namespace

DrawTopBar::DrawTopBar(Size size) {
  setSize(size);
  add(Sprite::create(kStrip), {.at = center(), .z = -1});
  addButtonAt(kBackX, backButton_);
  for (std::size_t tool = 0; tool < toolButtons_.size(); ++tool) {
    toolButtons_[tool] = make<DrawTopBarButton>();
    addButtonAt(kToolXs[tool], toolButtons_[tool]);
  }

  // The tool buttons must be in place by now, as the array holds null pointers until the loop has
  // run.
  reloadBackButton();
  reloadPenButton();
  reloadStampButton();
  reloadEraserButton();
}

void DrawTopBar::addButtonAt(float x, ControlButton* button) {
  button->setZoomOnTouchDown(false);
  add(button, {.at = {x, height() / 2}, .anchor = {0, 0.5f}});
}

void DrawTopBar::setSelectedButtonType(SelectedButtonType type) {
  selected_ = type;
  // The enum values double as array indices: Stamp is 1, so only the middle button is selected,
  // and None is -1, which matches no button and clears all three.
  for (int tool = 0; tool < std::ssize(toolButtons_); ++tool) {
    toolButtons_[tool]->setSelected(tool == static_cast<int>(type));
  }
}

void DrawTopBar::reloadBackButton() {
  backButton_->setBackground(ControlState::Normal, buttonFace(kBackFace, frameSprite(kBackArrow)));
  backButton_->setBackground(ControlState::Highlighted,
                             buttonFace(kPressedBackFace, frameSprite(kBackArrow), 0.9f));
}

void DrawTopBar::reloadPenButton() {
  const PenColors colors = catalogue().penColors(pen_, colorIndex_);
  showTool(*getPenButton(), {0.7f, 1}, [&] { return PenPicture::icon(pen_, colors); });
}

void DrawTopBar::reloadStampButton() {
  const StampFile& stamp = catalogue().getStampFiles()[stampIndex_];
  showTool(*getStampButton(), {0.5f, 0.65f}, [&] { return frameSprite(stamp); });
}

void DrawTopBar::reloadEraserButton() {
  showTool(*getEraserButton(), {0.7f, 1}, [] { return frameSprite(kEraserIcon); });
}

}  // namespace QuilloDraw

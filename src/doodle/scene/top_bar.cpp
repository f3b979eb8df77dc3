#include "doodle/scene/top_bar.h"

#include <functional>

#include "doodle/widgets/control_buttons.h"
#include "doodle/widgets/pen_picture.h"

using namespace engine;

void DrawTopBarButton::setSelected(bool selected) {
  setState(selected ? ControlState::Selected : ControlState::Normal);
  ControlButton::setSelected(selected);
}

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

void showTool(ControlButton& button, const std::function<Node*()>& makeIcon, float scale,
              float selectedScale) {
  button.setBackground(ControlState::Normal, buttonFace(kToolFace, makeIcon(), scale));
  button.setBackground(ControlState::Selected, buttonFace(kSelectedToolFace, makeIcon(), selectedScale));
}

}  // namespace

DrawTopBar::DrawTopBar(Size size) {
  setSize(size);
  add(Sprite::create(kStrip), {.at = center(), .z = -1});

  backButton_ =
      twoFacedButton<ControlButton>(buttonFace(kBackFace, frameSprite(kBackArrow)), ControlState::Highlighted,
                                    buttonFace(kPressedBackFace, frameSprite(kBackArrow), 0.9f));
  add(backButton_, slotAt(kBackX));
  for (std::size_t tool = 0; tool < toolButtons_.size(); ++tool) {
    toolButtons_[tool] = add(make<DrawTopBarButton>(), slotAt(kToolXs[tool]));
    toolButtons_[tool]->setZoomOnTouchDown(false);
  }

  reloadPenButton(PenType::Normal, 0);
  reloadStampButton(0);
  showTool(
      *getEraserButton(), [] { return frameSprite(kEraserIcon); }, 0.7f, 1);
}

void DrawTopBar::setSelectedButtonType(SelectedButtonType type) {
  for (int tool = 0; tool < std::ssize(toolButtons_); ++tool) {
    toolButtons_[tool]->setSelected(tool == static_cast<int>(type));
  }
}

void DrawTopBar::reloadPenButton(PenType pen, int colorIndex) {
  const PenColors colors = catalogue().penColors(pen, colorIndex);
  showTool(
      *getPenButton(), [&] { return PenPicture::icon(pen, colors); }, 0.7f, 1);
}

void DrawTopBar::reloadStampButton(int stampIndex) {
  const StampFile& stamp = catalogue().getStampFiles()[stampIndex];
  showTool(
      *getStampButton(), [&] { return frameSprite(stamp); }, 0.5f, 0.65f);
}

}  // namespace QuilloDraw

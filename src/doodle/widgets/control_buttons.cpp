/*
 * Builds buttons that take touches at menu priority, and button faces with an icon; the text
 * overload of create makes a label and passes it on without a background.
 */
#include "doodle/widgets/control_buttons.h"

#include "engine/engine.h"

using namespace engine;

HXMenuControlButton::HXMenuControlButton(NineSlice* background) : ControlButton(background) {
  setTouchPriority(Menu::kTouchPriority);
}

HXMenuControlButton* HXMenuControlButton::create(Label* title, NineSlice* background) {
  HXMenuControlButton* button = create(background);
  button->setTitle(title);
  return button;
}

HXMenuControlButton* HXMenuControlButton::create(const std::string& title, const std::string& font,
                                                 float fontSize) {
  return create(Label::create(title, {.font = font, .size = fontSize}), nullptr);
}

NineSlice* QuilloDraw::buttonFace(const std::string& frame, Node* icon, float iconScale, float sink) {
  NineSlice* face = NineSlice::create(Picture::frame(frame));
  // Y grows upwards, so sink is subtracted: on a face 80 high, a sink of 4 puts the icon at y 36.
  if (icon) face->add(icon, {.at = face->center() - Vec2{0, sink}, .scale = iconScale});
  return face;
}

/*
 * Puts the grid of stamps on a board and turns a choice in it into two calls to the opener.
 */
#include "doodle/menus/stamps_menu.h"

using namespace engine;

namespace QuilloDraw {

DrawStampsMenu::DrawStampsMenu()
    : BoardMenu({.board = "DrawResources/ui/draw_uibg2.png",
                 .title = "Stamp",
                 .boardDrop = 40,
                 .closeInset = {15, 45},
                 .titleDrop = 22,
                 .starsDrop = 4}) {
  stamps_ = board().add(DrawStampsListLayer::create({260, 280}), {.at = board().center() + Vec2{0, 6}});
  stamps_->setValueChangedSelector({this, &DrawStampsMenu::drawStampsListLayerValueChangedCallback});
}

void DrawStampsMenu::drawStampsListLayerValueChangedCallback() {
  // The report goes first: the scene stores the new index in it, and makes the brush from that
  // index when the menu closes.
  stampChanged_();
  closeButtonPressedCallback();
}

}  // namespace QuilloDraw

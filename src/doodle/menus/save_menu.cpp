/*
 * Lays out four captioned buttons in a square round the middle of the board. They are made in the
 * initialiser list, which works because the base class, and with it the board, is built before the
 * members.
 */
#include "doodle/menus/save_menu.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr const char* kButtonFace = "draw_fxbg.png";
constexpr Vec2 kGap{20, 20};

}  // namespace

DrawSaveMenu::DrawSaveMenu()
    : BoardMenu({.board = "DrawResources/ui/draw_uibg1.png",
                 .title = "Save and share",
                 .boardDrop = 50,
                 .closeInset = {5, 55},
                 .titleDrop = 34,
                 .starsDrop = 4}),
      album_(addDestination("draw_fx1.png", "Album", {-1, 1})),
      twitter_(addDestination("draw_fx2.png", "Twitter", {1, 1})),
      facebook_(addDestination("draw_fx3.png", "Facebook", {-1, -1})),
      mail_(addDestination("draw_fx4.png", "Mail", {1, -1})) {}

HXMenuControlButton* DrawSaveMenu::addDestination(const char* icon, const char* captionKey, Vec2 quarter) {
  auto* button = HXMenuControlButton::create(buttonFace(kButtonFace, frameSprite(icon)));
  // The negative height puts the caption below the button's lower edge.
  button->add(Label::create(translated(captionKey), {.font = "ArialMT", .size = 14}),
              {.at = {button->width() / 2, -12}});
  // Half a button plus the gap: a button 60 wide has its middle 50 from the board's, which leaves
  // 40 between neighbours.
  const Vec2 reach = kGap + button->center();
  // The button is a child of the layer and not of the board, so it is placed from the board's
  // position.
  return add(button, {.at = board().position() + Vec2{quarter.x * reach.x, quarter.y * reach.y}});
}

}  // namespace QuilloDraw

/*
 * Builds the frame that the painting's menus share: a lowered board, a close button near its
 * corner, and a title among stars at its top. The constructor places them by the distances in the
 * derived menu's Look. The close button and the back key both end in the close callback.
 */
#include "doodle/menus/board_menu.h"

#include "doodle/widgets/control_buttons.h"
#include "kit/support/languages.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr const char* kCloseButton = "draw_gbbtn.png";

constexpr HXSticker::Style kTitleStyle{.borderWidth = 3,
                                       .borderColor = {0.42f, 0.15f, 0.04f, 1},
                                       .shadowOffset = {3, -3},
                                       .shadowColor = {0, 0, 0, 0.2f}};

}  // namespace

std::string translated(const std::string& key) {
  return PZSupports::PZLanguages::curLanguages()->valueForString(key);
}

StarsBar::StarsBar() {
  setAnchor({0.5f, 0.5f});
  setSize({320, 80});
  add(frameSprite("ui_xx1.png"), {.at = {70, 35}});
  add(frameSprite("ui_xx2.png"), {.at = {143, 52}});
  add(frameSprite("ui_xx3.png"), {.at = {240, 27}});
}

BoardMenu::BoardMenu(const Look& look) {
  listenToBackKey(true);
  // The low z keeps the board beneath what a derived menu adds to the layer itself, as the save
  // menu does with its buttons.
  board_ = add(Sprite::create(look.board), {.at = center() - Vec2{0, look.boardDrop}, .z = -999});

  auto* close = HXMenuControlButton::create(buttonFace(kCloseButton));
  close->on(ControlEvent::TouchUpInside, {this, &BoardMenu::closeButtonPressedCallback});
  // The board's drop is not subtracted here, so the inset has to include it: the pens menu drops
  // its board by 35 and insets by 50, which leaves the button 15 below the real top edge.
  add(close, {.at = center() + board_->center() - look.closeInset, .z = 999});

  const Vec2 top = board_->size().at(0.5f, 1);
  title_ = Label::create(translated(look.title), {.font = "ChalkboardSE-Bold", .size = 22});
  titleSticker_ = board_->add(HXSticker::create(title_, kTitleStyle), {.at = top - Vec2{0, look.titleDrop}});
  board_->add(StarsBar::create(), {.at = top - Vec2{0, look.starsDrop}});
}

void BoardMenu::setTitle(const std::string& key) {
  title_->setText(translated(key));
  // Outline and shadow belong to the sticker and not to the label, so it is reloaded after the
  // text has changed.
  titleSticker_->reload();
}

}  // namespace QuilloDraw

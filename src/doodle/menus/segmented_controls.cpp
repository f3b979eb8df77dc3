/*
 * Builds two rows of joined buttons on top of ButtonGroup, which keeps the selection. Choice
 * buttons pass their index to choose. The pen row also keeps pointers to both pictures of a pen so
 * that tint can recolour them later, and the background row adds an album button that stays
 * outside the group's choices.
 */
#include "doodle/menus/segmented_controls.h"

using namespace engine;

namespace QuilloDraw {
namespace {

struct Segment {
  // The middle of the button in the pen row, but its left edge in the background row, which places
  // by the anchor {0, 0.5}.
  float x;
  const char* face;
  const char* selectedFace;
  const char* icon = nullptr;
};

constexpr std::array kPenSegments{
    Segment{27, "draw_uiz.png", "draw_uizd.png"},    Segment{80, "draw_uizj.png", "draw_uizjd.png"},
    Segment{132, "draw_uizj.png", "draw_uizjd.png"}, Segment{184, "draw_uizj.png", "draw_uizjd.png"},
    Segment{237, "draw_uiy.png", "draw_uiyd.png"},
};

constexpr Segment kPureColorSegment{0, "draw_ui2z.png", "draw_ui2zd.png", "draw_xzic1.png"};
constexpr Segment kImageSegment{89, "draw_ui2zj.png", "draw_ui2zjd.png", "draw_xzic2.png"};
constexpr Segment kAlbumSegment{177, "draw_ui2y.png", "draw_ui2yd.png", "draw_xzic3.png"};

}  // namespace

DrawPenTypeSegmentedControl::DrawPenTypeSegmentedControl() : ButtonGroup({264, 54}) {
  std::vector<HXPlusControlButton*> buttons;
  for (const PenType pen : kPenTypes) {
    const Segment& segment = kPenSegments[static_cast<int>(pen)];
    // Two pictures are made because a node can hang under only one parent, and a button has two
    // faces.
    const Icons icons{PenPicture::icon(pen), PenPicture::icon(pen)};
    buttons.push_back(makeChoice(buttonFace(segment.face, icons.normal, 0.58f),
                                 buttonFace(segment.selectedFace, icons.selected, 0.82f),
                                 {this, &DrawPenTypeSegmentedControl::segButtonPressedCallback, pen}));
    buttons.back()->setPosition({segment.x, height() / 2});
    // tint finds the icons by the pen's number, so kPenTypes must list the pens in the order of
    // their values.
    icons_.push_back(icons);
  }
  setAllButtons(std::move(buttons));
  setSelectedIndex(0);
}

void DrawPenTypeSegmentedControl::tint(PenType pen, PenColors colors) {
  const Icons& icons = icons_[static_cast<int>(pen)];
  // Both faces are coloured, so the pen keeps its colour when the selection moves.
  icons.normal->setColors(colors);
  icons.selected->setColors(colors);
}

DrawBgTypeSegmentedControl::DrawBgTypeSegmentedControl() : ButtonGroup({266, 54}) {
  const auto face = [](const Segment& of) { return buttonFace(of.face, frameSprite(of.icon), 0.8f); };
  const auto selectedFace = [](const Segment& of) {
    return buttonFace(of.selectedFace, frameSprite(of.icon));
  };
  const auto placement = [this](const Segment& of) {
    return Placement{.at = {of.x, height() / 2}, .anchor = {0, 0.5f}};
  };
  const auto choice = [&](int index, const Segment& of) {
    auto* button = makeChoice(face(of), selectedFace(of), {this, &DrawBgTypeSegmentedControl::choose, index});
    button->place(placement(of));
    return button;
  };

  setAllButtons({choice(0, kPureColorSegment), choice(1, kImageSegment)});
  // Left out of setAllButtons, so it has no index and cannot become the selection. Its selected
  // face serves as the highlighted one and shows only during a press.
  albumButton_ = twoFacedButton<HXMenuControlButton>(face(kAlbumSegment), ControlState::Highlighted,
                                                     selectedFace(kAlbumSegment));
  add(albumButton_, placement(kAlbumSegment));
  setSelectedIndex(0);
}

}  // namespace QuilloDraw

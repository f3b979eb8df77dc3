/*
 * Builds the grids of colours and stamps. Both lists make their cells with makeCell, hand them to
 * the button group with setAllButtons and only then call setLayout, which reads them back from the
 * group. A tapped cell passes its index to the group's choose.
 */
#include "doodle/menus/lists.h"

#include <algorithm>

#include "doodle/widgets/pen_picture.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr const char* kColorCell = "draw_xzd1.png";
constexpr const char* kSelectedColorCell = "draw_xzd.png";
constexpr const char* kRainbowCell = "draw_cbd.png";
constexpr const char* kStampCell = "draw_xkd.png";
constexpr const char* kSelectedStampCell = "draw_xjd.png";

/// How far each pen's swatch sinks in the selected cell.
constexpr std::array kSwatchSinks{1.0f, 1.0f, 2.0f, 4.0f};
constexpr float kStampSink = 1;
constexpr float kStampScale = 0.45f;

}  // namespace

HXPlusControlButton* CellList::makeCell(int index, NineSlice* normal, NineSlice* selected) {
  return makeChoice(normal, selected, {this, &CellList::penCellSelectedCallback, index});
}

void CellList::setLayout(const std::vector<int>& rows) {
  // The longest row sets the width of a slot, so `rows` must not be empty. A list of 250 by 210
  // with four rows of six gets slots of about 41.7 by 52.5.
  const Size slot{width() / static_cast<float>(std::ranges::max(rows)),
                  height() / static_cast<float>(rows.size())};
  const auto& cells = getAllButtons();
  auto cell = cells.begin();
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < rows[row] && cell != cells.end(); ++column, ++cell) {
      // Rows are counted from the top but y grows upwards, hence the flip below: in that list the
      // first cell is 26.25 from the top, at y 183.75.
      const Vec2 fromTopLeft = slot.at(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
      (*cell)->setPosition({fromTopLeft.x, height() - fromTopLeft.y});
    }
  }
}

void DrawPensListLayer::setPenType(PenType pen) {
  // The same pen again keeps its cells. At first pen_ is empty and equals no pen, so the
  // constructor's call does build them.
  if (std::exchange(pen_, pen) == pen) return;
  if (pen == PenType::RandomColor) {
    setAllButtons({makeCell(0, buttonFace(kRainbowCell), buttonFace(kRainbowCell))});
    setLayout({1});
    return;
  }
  // The table has no entry for the random-colour pen, so the return above must come first.
  const float sink = kSwatchSinks[static_cast<int>(pen)];
  std::vector<HXPlusControlButton*> cells;
  for (int index = 0; index < ResourcesLoader::kColorCount; ++index) {
    const PenColors colors = catalogue().penColors(pen, index);
    cells.push_back(makeCell(index, buttonFace(kColorCell, PenPicture::swatch(pen, colors)),
                             buttonFace(kSelectedColorCell, PenPicture::swatch(pen, colors), 1, sink)));
  }
  setAllButtons(std::move(cells));
  // Four rows of six hold the 24 of kColorCount. A larger count needs more places here, because
  // setLayout leaves surplus cells unplaced.
  setLayout({6, 6, 6, 6});
}

void DrawPensListLayer::setSelectedIndex(int index) {
  ButtonGroup::setSelectedIndex(index);
  // Has to follow the base call, which has just selected the only cell: that cell must go on
  // taking taps.
  if (pen_ == PenType::RandomColor) getAllButtons()[0]->setEnabled(true);
}

void DrawStampsListLayer::loadButtons() {
  std::vector<HXPlusControlButton*> cells;
  for (int index = 0; index < ResourcesLoader::kStampCount; ++index) {
    // The index is not checked, so the catalogue must hold at least kStampCount names.
    const StampFile& stamp = catalogue().getStampFiles()[index];
    cells.push_back(makeCell(index, buttonFace(kStampCell, frameSprite(stamp), kStampScale),
                             buttonFace(kSelectedStampCell, frameSprite(stamp), kStampScale, kStampSink)));
  }
  setAllButtons(std::move(cells));
  setLayout({4, 4, 4, 4, 4, 4});
}

}  // namespace QuilloDraw

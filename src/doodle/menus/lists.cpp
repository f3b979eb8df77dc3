#include "doodle/menus/lists.h"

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

void DrawPensListLayer::setPenType(PenType pen) {
  if (std::exchange(pen_, pen) == pen) return;
  removeAllChoices();
  if (pen == PenType::RandomColor) {
    addChoice(buttonFace(kRainbowCell), buttonFace(kRainbowCell));
    setLayout({1});
    return;
  }
  const float sink = kSwatchSinks[static_cast<int>(pen)];
  for (int index = 0; index < ResourcesLoader::kColorCount; ++index) {
    const PenColors colors = catalogue().penColors(pen, index);
    addChoice(buttonFace(kColorCell, PenPicture::swatch(pen, colors)),
              buttonFace(kSelectedColorCell, PenPicture::swatch(pen, colors), 1, sink));
  }
  setLayout({6, 6, 6, 6});
}

DrawStampsListLayer::DrawStampsListLayer(Size size) : ButtonGroup(size) {
  for (const StampFile& stamp : catalogue().getStampFiles()) {
    addChoice(buttonFace(kStampCell, frameSprite(stamp), kStampScale),
              buttonFace(kSelectedStampCell, frameSprite(stamp), kStampScale, kStampSink));
  }
  setLayout({4, 4, 4, 4, 4, 4});
}

}  // namespace QuilloDraw

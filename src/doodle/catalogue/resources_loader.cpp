/*
 * Holds the fixed colour tables and the stamp names, and answers which colours a pen has at an
 * index. The palette and the pairs have the same number of entries, while the wheel serves only
 * the random pen. The one thing that changes after construction is the last wheel index, kept so
 * that a colour does not come twice running.
 */
#include "doodle/catalogue/resources_loader.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/core/text.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr Color kPalette[ResourcesLoader::kColorCount] = {
    {0, 0, 0},     {255, 255, 255}, {127, 127, 127}, {196, 0, 0},   {121, 1, 1},   {255, 99, 161},
    {0, 120, 255}, {0, 18, 255},    {78, 0, 255},    {144, 0, 255}, {255, 0, 210}, {246, 120, 254},
    {0, 198, 255}, {133, 236, 255}, {95, 255, 182},  {0, 255, 42},  {19, 185, 1},  {0, 111, 29},
    {255, 0, 0},   {255, 120, 0},   {255, 180, 0},   {255, 222, 0}, {252, 255, 0}, {228, 255, 0},
};

// From index 3 on, the second colour of a pair is the palette's colour at the same index, so a
// change to one table may call for a change to the other.
constexpr PenColors kColorPairs[ResourcesLoader::kColorCount] = {
    {{0, 0, 0}, {255, 255, 255}},   {{230, 230, 230}, {127, 127, 127}}, {{255, 255, 255}, {0, 0, 0}},
    {{255, 233, 0}, {196, 0, 0}},   {{203, 253, 0}, {121, 1, 1}},       {{255, 250, 199}, {255, 99, 161}},
    {{255, 252, 0}, {0, 120, 255}}, {{0, 251, 255}, {0, 18, 255}},      {{12, 255, 0}, {78, 0, 255}},
    {{216, 255, 0}, {144, 0, 255}}, {{255, 222, 159}, {255, 0, 210}},   {{225, 254, 182}, {246, 120, 254}},
    {{3, 33, 100}, {0, 198, 255}},  {{0, 78, 255}, {133, 236, 255}},    {{42, 2, 254}, {95, 255, 182}},
    {{22, 1, 134}, {0, 255, 42}},   {{255, 246, 0}, {19, 185, 1}},      {{0, 254, 191}, {0, 111, 29}},
    {{246, 254, 0}, {255, 0, 0}},   {{122, 253, 0}, {255, 120, 0}},     {{255, 0, 0}, {255, 180, 0}},
    {{0, 0, 0}, {255, 222, 0}},     {{0, 78, 255}, {252, 255, 0}},      {{162, 0, 255}, {228, 255, 0}},
};

constexpr Color kColorWheel[] = {
    {255, 218, 0}, {218, 255, 0}, {145, 255, 0}, {72, 255, 0}, {0, 255, 0}, {0, 255, 72}, {0, 255, 145},
    {0, 255, 218}, {0, 218, 255}, {0, 145, 255}, {0, 72, 255}, {0, 0, 255}, {72, 0, 255}, {145, 0, 255},
    {218, 0, 255}, {255, 0, 218}, {255, 0, 145}, {255, 0, 72}, {255, 0, 0}, {255, 72, 0}, {255, 145, 0},
};

}  // namespace

ResourcesLoader::ResourcesLoader() {
  // Names count from 1 and the list from 0, so index 0 holds stamp_1.png.
  for (int number = 1; number <= kStampCount; ++number) stampFiles_.push_back(format("stamp_%d.png", number));
}

std::span<const Color> ResourcesLoader::getUsedColors() const { return kPalette; }

Color ResourcesLoader::getUsedColorAtIndex(int index) const {
  // An index out of range gets the nearest end: -1 gives the first colour and 24 the last, at 23.
  return kPalette[std::clamp(index, 0, kColorCount - 1)];
}

std::span<const PenColors> ResourcesLoader::getDoubleColors() const { return kColorPairs; }

// The index goes to the pen's list as it is, without the clamping of getUsedColorAtIndex, so it
// must fit that list. A pen of one colour gets it in both halves of the pair.
PenColors ResourcesLoader::penColors(PenType pen, int index) const {
  const auto plain = [](Color color) { return PenColors{color, color}; };
  switch (pen) {
    case PenType::Normal: return plain(getNormalPenFiles()[index]);
    case PenType::Light: return plain(getLightPenFiles()[index]);
    case PenType::DoubleColor: return getDoubleColorPenFiles()[index];
    case PenType::Chalk: return plain(getChalkPenFiles()[index]);
    // Has no list to index, so it gets a default pair.
    case PenType::RandomColor: break;
  }
  return {};
}

const Color& ResourcesLoader::randomColor() {
  constexpr int kWheelSize = std::size(kColorWheel);
  const int index = roll(kWheelSize);
  // A repeated roll moves on to the next colour, and the remainder wraps the end round: 20 rolled
  // after 20 gives 21 % 21, which is 0.
  lastRandomIndex_ = index == lastRandomIndex_ ? (index + 1) % kWheelSize : index;
  return kColorWheel[lastRandomIndex_];
}

}  // namespace QuilloDraw

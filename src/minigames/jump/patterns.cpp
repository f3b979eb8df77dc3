#include "minigames/jump/patterns.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "kit/app/layout.h"
#include "minigames/frame/util.h"

using namespace engine;

namespace jump {
namespace {

constexpr float kMiddleHeight = 3840;
constexpr float kGreatHeight = 8640;

/// The rows from the lowest up, with a space between two; '#' is an element.
using Bitmap = std::string_view;

// clang-format off
constexpr Bitmap matrix0  = "######## .####### ..###### ...##### ....#### .....### ......## .......# "
                            "#....... ##...... ###..... ####.... #####... ######..";
constexpr Bitmap matrix1  = "#### #### #### #### #### #### #### #### #### #### "
                            "#### #### #### #### #### #### #### #### #### ####";
constexpr Bitmap matrix2  = "########## .########. ..######.. ...####... ....##....";
constexpr Bitmap matrix3  = "#.# .#. #.#";
constexpr Bitmap matrix4  = "##... .##.. ..##. ...## ..##. .##.. ##... .##.. ..##. ...## ..##. .##.. ##...";
constexpr Bitmap matrix5  = "...## ..##. .##.. ##... .##.. ..##. ...## ..##. .##.. ##... .##.. ..##. ...##";
constexpr Bitmap matrix6  = "...#... ..###.. .#####. ####### .#####. ..###.. ...#...";
constexpr Bitmap matrix7  = "# # # # # # # # # # # # # # # # # # # #";
constexpr Bitmap matrix8  = "# # # # # # # # # # # # # # # # # # # #";
constexpr Bitmap matrix9  = "#.. #.. #.. #.. #.. .#. .#. .#. .#. .#. ..# ..# ..# ..# ..#";
constexpr Bitmap matrix10 = "..# ..# ..# ..# ..# .#. .#. .#. .#. .#. #.. #.. #.. #.. #..";
constexpr Bitmap matrix11 = "#. .# #. .# #. .# #. .#";
constexpr Bitmap matrix12 = "#";
constexpr Bitmap matrix13 = "#..#";
constexpr Bitmap matrix14 = "...#... ..#.#.. .#...#. #.....#";
constexpr Bitmap matrix15 = ".##.... ....##. ..##... .....## ##.....";
constexpr Bitmap matrix16 = "##";
constexpr Bitmap matrix17 = "..# .#. #.. #.. #.. #.. .#. ..# .#. #.. #.. #.. #..";
constexpr Bitmap matrix18 = ".#.... .....# #..... ....#.";
constexpr Bitmap matrix19 = ".#. .#. .#. .#. .#. .#. ... ... ... #.# #.# #.# #.# #.# #.# ... ... ... "
                            "..# ..# ..# ..# ..# ..#";
constexpr Bitmap matrix20 = ".#. .#. .#. .#. .#. .#. ... ... ... #.# #.# #.# #.# #.# #.# ... ... ... "
                            "#.. #.. #.. #.. #.. #..";
// clang-format on

/// Lengths are in pixels.
struct Pattern {
  Bitmap cells;
  int matrixDisX;       // the gap between two columns
  int matrixDisY;       // and between two rows
  float matrixDisOffX;  // the lean to the right for each row, in half widths of an element
  int matrixRandomMax;  // how far it may stand from its side of the window

  /// The number of rows.
  int matrixWidth() const { return std::ranges::count(cells, ' ') + 1; }
  /// The number of columns.
  int matrixHeight() const { return std::min(cells.find(' '), cells.size()); }
};

// clang-format off
constexpr std::array<Pattern, kPatternCount> kPatterns{{
    //      gap x,   y   lean  slack
    {matrix0,   10,  10,     0,  90},
    {matrix1,   20,  25,     0, 340},
    {matrix2,    5, 200,     0,   4},
    {matrix3,   50,  50,     0, 360},
    {matrix4,    5,  50,     0, 320},
    {matrix5,    5,  50,     0, 320},
    {matrix6,    5,   5,     0, 190},
    {matrix7,    0,  40,  0.5f,  10},
    {matrix8,    0,  40, -0.5f,  10},
    {matrix9,  200, 160,     0,  60},
    {matrix10, 200, 160,     0,  60},
    {matrix11, 300, 200,     0, 220},
    {matrix12,   0,   0,     0, 580},
    {matrix13, 120,   0,     0,  40},
    {matrix14,  20, 200,     0, 100},
    {matrix15,  35, 200,     0,  10},
    {matrix16, 350,   0,     0, 170},
    {matrix17, 230, 200,     0,   0},
    {matrix18,  40, 200,     0,  30},
    {matrix19, 225,   0,     0,  10},
    {matrix20, 225,   0,     0,  10},
}};
// clang-format on

/// An unknown number gives the three plain columns.
const Pattern& patternOf(int number) { return kPatterns[number >= 0 && number < kPatternCount ? number : 9]; }

/// One of the patterns above `lastEasy`, or now and then one of the easier ones up to it.
int pickMostlyHard(int firstEasy, int lastEasy, int lastHard) {
  const int easy = createRandomInt(firstEasy, lastEasy);
  const int hard = createRandomInt(lastEasy, lastHard);
  return hard == lastEasy ? easy : hard;
}

/// A pattern that leans left starts from the right edge, every other from the left.
float pickFirstColumn(const Pattern& pattern, float elementWidth) {
  constexpr int kWidth = kMiniGameSizeDevice.width;
  const int slack = pattern.matrixRandomMax / 2;
  return pattern.matrixDisOffX < 0 ? createRandomInt(kWidth - slack, kWidth) - elementWidth / 2
                                   : createRandomInt(0, slack) + elementWidth / 2;
}

}  // namespace

bool getMatrixInfo(int pattern, int row, int column) {
  const Pattern& table = patternOf(pattern);
  return table.cells[row * (table.matrixHeight() + 1) + column] == '#';
}

int pickPattern(float height) {
  if (height < kMiddleHeight) return createRandomInt(0, 5);
  return height < kGreatHeight ? pickMostlyHard(0, 5, 11) : pickMostlyHard(6, 11, 20);
}

std::vector<Vec2> layOut(int pattern, Size element, float height) {
  const Pattern& table = patternOf(pattern);
  const Vec2 first{pickFirstColumn(table, element.width), height};
  const Vec2 nextRow{table.matrixDisOffX * element.width / 2, table.matrixDisY * sizeScale + element.height};
  const Vec2 nextColumn{table.matrixDisX * sizeScale + element.width, 0};

  std::vector<Vec2> places;
  for (int row = 0; row < table.matrixWidth(); ++row) {
    for (int column = 0; column < table.matrixHeight(); ++column) {
      if (getMatrixInfo(pattern, row, column)) places.push_back(first + nextRow * row + nextColumn * column);
    }
  }
  return places;
}

float pickGap(float height) {
  if (height < kMiddleHeight) return createRandomInt(0, 10) < 5 ? 40 : 80;
  if (height < kGreatHeight) return createRandomInt(0, 10) > 4 ? 80 : 100;
  constexpr std::array<float, 3> kWideGaps{110, 100, 120};
  return kWideGaps[createRandomInt(0, 11) / 4];
}

}  // namespace jump

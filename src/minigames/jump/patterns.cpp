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

/// Lengths are in pixels.
struct Pattern {
  int gapX;
  int gapY;
  float lean;  // to the right for each row, in half widths of an element
  int slack;   // how far it may stand from its side of the window
  /// The rows from the lowest up, with a space between two; '#' is an element.
  std::string_view cells;

  int columns() const { return std::min(cells.find(' '), cells.size()); }
  int rows() const { return std::ranges::count(cells, ' ') + 1; }
};

// clang-format off
constexpr std::array<Pattern, kPatternCount> kPatterns{{
    // gap x, y  lean  slack
    { 10,  10,     0,  90, "######## .####### ..###### ...##### ....#### .....### ......## .......# "
                           "#....... ##...... ###..... ####.... #####... ######.."},
    { 20,  25,     0, 340, "#### #### #### #### #### #### #### #### #### #### "
                           "#### #### #### #### #### #### #### #### #### ####"},
    {  5, 200,     0,   4, "########## .########. ..######.. ...####... ....##...."},
    { 50,  50,     0, 360, "#.# .#. #.#"},
    {  5,  50,     0, 320, "##... .##.. ..##. ...## ..##. .##.. ##... .##.. ..##. ...## ..##. .##.. ##..."},
    {  5,  50,     0, 320, "...## ..##. .##.. ##... .##.. ..##. ...## ..##. .##.. ##... .##.. ..##. ...##"},
    {  5,   5,     0, 190, "...#... ..###.. .#####. ####### .#####. ..###.. ...#..."},
    {  0,  40,  0.5f,  10, "# # # # # # # # # # # # # # # # # # # #"},
    {  0,  40, -0.5f,  10, "# # # # # # # # # # # # # # # # # # # #"},
    {200, 160,     0,  60, "#.. #.. #.. #.. #.. .#. .#. .#. .#. .#. ..# ..# ..# ..# ..#"},
    {200, 160,     0,  60, "..# ..# ..# ..# ..# .#. .#. .#. .#. .#. #.. #.. #.. #.. #.."},
    {300, 200,     0, 220, "#. .# #. .# #. .# #. .#"},
    {  0,   0,     0, 580, "#"},
    {120,   0,     0,  40, "#..#"},
    { 20, 200,     0, 100, "...#... ..#.#.. .#...#. #.....#"},
    { 35, 200,     0,  10, ".##.... ....##. ..##... .....## ##....."},
    {350,   0,     0, 170, "##"},
    {230, 200,     0,   0, "..# .#. #.. #.. #.. #.. .#. ..# .#. #.. #.. #.. #.."},
    { 40, 200,     0,  30, ".#.... .....# #..... ....#."},
    {225,   0,     0,  10, ".#. .#. .#. .#. .#. .#. ... ... ... #.# #.# #.# #.# #.# #.# ... ... ... "
                           "..# ..# ..# ..# ..# ..#"},
    {225,   0,     0,  10, ".#. .#. .#. .#. .#. .#. ... ... ... #.# #.# #.# #.# #.# #.# ... ... ... "
                           "#.. #.. #.. #.. #.. #.."},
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
  const int slack = pattern.slack / 2;
  return pattern.lean < 0 ? createRandomInt(kWidth - slack, kWidth) - elementWidth / 2
                          : createRandomInt(0, slack) + elementWidth / 2;
}

}  // namespace

bool getMatrixInfo(int pattern, int row, int column) {
  const Pattern& table = patternOf(pattern);
  return table.cells[row * (table.columns() + 1) + column] == '#';
}

int pickPattern(float height) {
  if (height < kMiddleHeight) return createRandomInt(0, 5);
  return height < kGreatHeight ? pickMostlyHard(0, 5, 11) : pickMostlyHard(6, 11, 20);
}

std::vector<Vec2> layOut(int pattern, Size element, float height) {
  const Pattern& table = patternOf(pattern);
  const Vec2 first{pickFirstColumn(table, element.width), height};
  const Vec2 nextRow{table.lean * element.width / 2, table.gapY * sizeScale + element.height};
  const Vec2 nextColumn{table.gapX * sizeScale + element.width, 0};

  std::vector<Vec2> places;
  for (int row = 0; row < table.rows(); ++row) {
    for (int column = 0; column < table.columns(); ++column) {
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

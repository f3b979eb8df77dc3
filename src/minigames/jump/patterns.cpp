#include "minigames/jump/patterns.h"

#include <array>

#include "kit/app/layout.h"
#include "minigames/frame/util.h"

using namespace engine;

namespace jump {
namespace {

constexpr float kMiddleHeight = 3840;
constexpr float kGreatHeight = 8640;

// clang-format off
constexpr std::array<Pattern, 21> kPatterns{{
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

std::span<const Pattern> patterns() { return kPatterns; }

const Pattern& pickPattern(float height) {
  if (height < kMiddleHeight) return kPatterns[createRandomInt(0, 5)];
  return kPatterns[height < kGreatHeight ? pickMostlyHard(0, 5, 11) : pickMostlyHard(6, 11, 20)];
}

std::vector<Vec2> layOut(const Pattern& pattern, Size element, float height) {
  const Vec2 nextRow{pattern.lean * element.width / 2, pattern.gapY * sizeScale + element.height};
  const Vec2 nextColumn{pattern.gapX * sizeScale + element.width, 0};
  Vec2 rowStart{pickFirstColumn(pattern, element.width), height};
  Vec2 place = rowStart;

  std::vector<Vec2> places;
  for (const char cell : pattern.rows) {
    if (cell == '#') places.push_back(place);
    place = cell == ' ' ? rowStart += nextRow : place + nextColumn;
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

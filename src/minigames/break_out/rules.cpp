/*
 * Holds the three brick walls as text and decides by chance what they look like and what they
 * drop. A cell's character tells whether a brick stands there and gives a colour index, which a
 * ColorMap turns into a picture number. The drop rule is a pure function of a draw and two
 * supplies, so the caller rolls the number and carries out the result.
 */
#include "minigames/break_out/rules.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "minigames/frame/util.h"

namespace break_out {
namespace {

// A digit is a brick and its colour.
// clang-format off
constexpr std::string_view color0[]{
    "11........11",
    "122......221",
    "122333333221",
    "122344443221",
    "122345543221",
    "122..55..221",
    "122..55..221",
    "122345543221",
    "122345543221",
    "122345543221",
    "122......221",
    "122......221",
    "11........11",
};

constexpr std::string_view color1[]{
    "112222222211",
    "..11.44.11..",
    "....5555....",
    "...455554...",
    "..34.55.43..",
    "..34555543..",
    ".2345..5432.",
    ".2345555432.",
    ".2..5555..2.",
    ".2..5555..2.",
    "123455554321",
    "1234.55.4321",
    "1...5..5...1",
    "1.3.3333.3.1",
    "1.1.1111.1.1",
};

constexpr std::string_view color2[]{
    "11..1111..11",
    "53...11...35",
    "53..4444..35",
    "53..2.2...35",
    "53..2.2...35",
    "53.12.21..35",
    "53112.211135",
    "543431111145",
    "533313133335",
    "5.21...12..5",
    "5.21...12..5",
    "5.2.111.2..5",
    "5...222....5",
    "5...3.3....5",
    "5...3.3....5",
    "............",
};
// clang-format on

/// A brick stands wherever there is a colour.
struct Wall {
  std::span<const std::string_view> colors;

  // Only the layout is checked by the callers here; row and column must lie within rowCount and
  // kColumns.
  bool hasBrick(int row, int column) const { return colors[row][column] != '.'; }
  /// From 0.
  int colorOf(int row, int column) const { return colors[row][column] - '1'; }
};

constexpr Wall brick0{color0};
constexpr Wall brick1{color1};
constexpr Wall brick2{color2};
constexpr std::array<Wall, kLayoutCount> kLayouts{brick0, brick1, brick2};

// Draws from 0 to 60 drop nothing, which leaves 39 of 100 that may.
constexpr int kFirstDropDraw = 61;
constexpr int kLastRocketDraw = 75;

bool canDrop(Supply supply) { return supply.stock > 0 && !supply.busy; }

}  // namespace

int rowCount(int layout) { return std::ssize(kLayouts.at(layout).colors); }

bool isExistBrick(int layout, int row, int column) {
  return layout >= 0 && layout < kLayoutCount && kLayouts[layout].hasBrick(row, column);
}

ColorMap::ColorMap() {
  // The entries start at 0, a number that is never drawn, so unfilled ones do not count as taken.
  for (int& picture : pictures_) picture = confirmColorId();
}

int ColorMap::confirmColorId() const {
  // Draws again until the number is unused. At most four of the five are taken at any call, so one
  // is left to find.
  while (true) {
    const int picture = createRandomInt(1, std::ssize(pictures_));
    if (std::ranges::count(pictures_, picture) == 0) return picture;
  }
}

int ColorMap::getColorMatrixId(int layout, int row, int column) const {
  return isExistBrick(layout, row, column) ? pictures_[kLayouts[layout].colorOf(row, column)] : 0;
}

std::optional<Drop> chooseDrop(int draw, Supply extraBall, Supply rocket) {
  if (draw < kFirstDropDraw) return std::nullopt;
  // With both available, 61 to 75 gives a rocket and 76 to 99 an extra ball. If one cannot drop,
  // the other takes its share: a draw of 80 gives a rocket while the extra ball is busy, and 70
  // gives an extra ball while the rocket is.
  if (canDrop(rocket) && (draw <= kLastRocketDraw || !canDrop(extraBall))) return Drop::Rocket;
  if (canDrop(extraBall)) return Drop::ExtraBall;
  return std::nullopt;
}

}  // namespace break_out

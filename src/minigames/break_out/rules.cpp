#include "minigames/break_out/rules.h"

#include <utility>

#include "minigames/frame/util.h"

namespace break_out {
namespace {

// clang-format off
constexpr std::string_view kGate[]{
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

constexpr std::string_view kRobot[]{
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

constexpr std::string_view kTower[]{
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

constexpr std::array<std::span<const std::string_view>, kLayoutCount> kLayouts{kGate, kRobot, kTower};

constexpr int kFirstDropDraw = 61;
constexpr int kLastRocketDraw = 75;

bool canDrop(Supply supply) { return supply.stock > 0 && !supply.busy; }

}  // namespace

std::span<const std::string_view> layout(int index) { return kLayouts.at(index); }

std::array<int, 5> shuffleColors() {
  std::array colors{1, 2, 3, 4, 5};
  for (int last = colors.size() - 1; last > 0; --last)
    std::swap(colors[last], colors[createRandomInt(0, last)]);
  return colors;
}

std::optional<Drop> chooseDrop(int draw, Supply extraBall, Supply rocket) {
  if (draw < kFirstDropDraw) return std::nullopt;
  if (canDrop(rocket) && (draw <= kLastRocketDraw || !canDrop(extraBall))) return Drop::Rocket;
  if (canDrop(extraBall)) return Drop::ExtraBall;
  return std::nullopt;
}

}  // namespace break_out

#pragma once

#include <array>
#include <optional>

/// The walls of the brick breaker, and what their bricks drop.
namespace break_out {

inline constexpr int kColumns = 12;
inline constexpr int kLayoutCount = 3;

/// Rows count from the top.
int rowCount(int layout);
/// False in a layout that does not exist.
bool isExistBrick(int layout, int row, int column);

/// Which brick picture each of the layouts' five colours shows: each picture once, anew for every game.
class ColorMap {
 public:
  ColorMap();

  /// The number of the picture in a cell; 0 where no brick stands.
  int getColorMatrixId(int layout, int row, int column) const;

 private:
  int confirmColorId() const;

  std::array<int, 5> pictures_{};
};

enum class Drop { ExtraBall, Rocket };

/// One of the two pick-ups.
struct Supply {
  int stock = 3;
  bool busy = false;  // it is falling, or its rocket is still about
};

/// What a brick drops for a `draw` from 0 to 99.
std::optional<Drop> chooseDrop(int draw, Supply extraBall, Supply rocket);

}  // namespace break_out

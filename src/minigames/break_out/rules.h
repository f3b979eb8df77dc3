#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

/// The walls of the brick breaker, and what their bricks drop.
namespace break_out {

inline constexpr int kColumns = 12;
inline constexpr int kLayoutCount = 3;

/// Rows from the top down. A digit is a brick and its colour id; a dot is a gap.
std::span<const std::string_view> layout(int index);

/// The number of the brick picture for each colour id from 1 to 5: each once, in any order.
std::array<int, 5> shuffleColors();

enum class Drop { ExtraBall, Rocket };

/// One of the two pick-ups.
struct Supply {
  int stock = 3;
  bool busy = false;  // it is falling, or its rocket is still about
};

/// What a brick drops for a `draw` from 0 to 99.
std::optional<Drop> chooseDrop(int draw, Supply extraBall, Supply rocket);

}  // namespace break_out

/*
 * Answers questions about prices and bonuses from its arguments alone, without reading or changing
 * the player's progress.
 */
#include "hub/rules.h"

#include <array>

#include "kit/app/progress.h"

namespace rules {
namespace {

// One price for each step up from kFirstLevel. A higher kLastLevel needs more entries here, or the
// lookup in priceOfNextLevel runs past the end.
constexpr std::array kLevelPrices{20, 60, 100, 200};
constexpr int kHour = 3600;

}  // namespace

std::optional<int> priceOfNextLevel(int level) {
  if (level < progress::kFirstLevel || level >= progress::kLastLevel) return std::nullopt;
  return kLevelPrices[level - progress::kFirstLevel];
}

int bonusWait(int bonusesTaken) { return bonusesTaken == 0 ? kHour : 24 * kHour; }

// The second bonus is fixed at 50. The first pays 10 up to percentile 50 and 30 above it; from the
// third on, 51 to 80 pays 30 and 81 upwards pays 50.
int bonusPrize(int bonusesTaken, int percentile) {
  if (bonusesTaken == 1) return 50;
  if (percentile <= 50) return 10;
  return bonusesTaken == 0 || percentile <= 80 ? 30 : 50;
}

}  // namespace rules

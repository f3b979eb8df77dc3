#pragma once

#include <optional>

/// What levels cost, and when and what the daily bonus pays.
namespace rules {

/// None at the last level.
std::optional<int> priceOfNextLevel(int level);

/// Seconds from the first launch to the first bonus, or from one bonus to the next.
int bonusWait(int bonusesTaken);

/// Coins in the chest, for a `percentile` drawn from 1 to 100.
int bonusPrize(int bonusesTaken, int percentile);

}  // namespace rules

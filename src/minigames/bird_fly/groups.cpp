#include "minigames/bird_fly/groups.h"

#include <algorithm>
#include <array>

#include "minigames/frame/util.h"

namespace bird_fly {
namespace {

/// A stretch of the flight. A draw from 1 to 99 picks the first kind whose limit it does not pass.
struct Tier {
  float after;
  std::array<int, 4> limits;
};

constexpr std::array kTiers{
    Tier{.after = 5000, .limits = {20, 40, 60, 99}},
    Tier{.after = 3000, .limits = {25, 50, 99, 99}},
    Tier{.after = 2000, .limits = {40, 99, 99, 99}},
};

struct Counts {
  int least;
  int most;
};

constexpr std::array<Counts, 4> kCounts{{{1, 2}, {2, 5}, {2, 3}, {2, 5}}};

Kind pickKind(float distance) {
  for (const Tier& tier : kTiers) {
    if (distance <= tier.after) continue;
    return static_cast<Kind>(std::ranges::lower_bound(tier.limits, createRandomInt(1, 99)) -
                             tier.limits.begin());
  }
  return Kind::Heart;
}

}  // namespace

Group pickGroup(float distance) {
  const Kind kind = pickKind(distance);
  const Counts counts = kCounts[static_cast<int>(kind)];
  return {kind, createRandomInt(counts.least, counts.most)};
}

}  // namespace bird_fly

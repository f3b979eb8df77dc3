#include "minigames/odd_picture/odd_picture_rules.h"

#include <algorithm>
#include <array>

#include "minigames/frame/util.h"

namespace {

constexpr int kPictureSets = 8;
constexpr int kHitsPerLevel = 3;

/// Draws a row or a column. A draw from 1 to `range` that is within the first `band` gives the last of the
/// `count`, each further band the one before, and whatever is left over the first.
struct Axis {
  int count;
  int range;
  int band;

  int confirmRuleDifId() const { return std::max(0, count - 1 - (createRandomInt(1, range) - 1) / band); }
};

constexpr Axis kNearlyAlwaysFirstOfTwo{.count = 2, .range = 100, .band = 5};
constexpr Axis kTwo{.count = 2, .range = 10, .band = 5};
constexpr Axis kThree{.count = 3, .range = 90, .band = 30};
constexpr Axis kFour{.count = 4, .range = 100, .band = 25};

enum class Likeness { Unlike, Alike, Either };

struct Level {
  Axis rows;
  Axis columns;
  Likeness likeness;
};

constexpr std::array kLevels{
    Level{kNearlyAlwaysFirstOfTwo, kTwo, Likeness::Unlike},
    Level{kTwo, kThree, Likeness::Unlike},
    Level{kThree, kThree, Likeness::Alike},
    Level{kThree, kFour, Likeness::Alike},
    Level{kFour, kFour, Likeness::Either},
};

}  // namespace

OddPictureGrid OddPictureRules::nextGrid(int hits) {
  const Level& level = kLevels[std::min<std::size_t>(hits / kHitsPerLevel, kLevels.size() - 1)];
  // A set is three pictures in a row: one like the odd one, one unlike it, and the odd one.
  const int odd = 3 * (getPairId() + 1);
  const bool alike =
      level.likeness == Likeness::Either ? createRandomInt(1, 100) <= 50 : level.likeness == Likeness::Alike;
  return {.rows = level.rows.count,
          .columns = level.columns.count,
          .oddRow = level.rows.confirmRuleDifId(),
          .oddColumn = level.columns.confirmRuleDifId(),
          .oddPicture = odd,
          .regularPicture = alike ? odd - 2 : odd - 1};
}

int OddPictureRules::getPairId() {
  const int previous = lastPair_;
  while (lastPair_ == previous) lastPair_ = createRandomInt(0, kPictureSets - 1);
  return lastPair_;
}

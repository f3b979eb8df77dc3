#include "minigames/sorting/sorting_rules.h"

#include <algorithm>

#include "minigames/frame/util.h"

namespace {

constexpr int kToyCount = 16;
constexpr int kMostInARow = 3;

/// With two, three and four boxes in play: the least draw from 0 to 99 that gives each box.
constexpr int kLeastDrawOfBox[][SortingRules::kBoxCount]{{51, 0}, {71, 41, 0}, {81, 61, 31, 0}};

int confirmNameId(int boxes) {
  const int draw = createRandomInt(0, 99);
  int box = 0;
  while (draw < kLeastDrawOfBox[boxes - 2][box]) ++box;
  return box;
}

}  // namespace

void SortingRules::ConfirmActorId() {
  for (int& toy : toys_) {
    do {
      toy = createRandomInt(1, kToyCount);
    } while (std::ranges::count(toys_, toy) > 1);
  }
}

int SortingRules::nextBox(int sorted) {
  int box = 0;
  do {
    box = confirmNameId(boxesInPlay(sorted));
  } while (box == lastBox_ && repeats_ == kMostInARow);
  repeats_ = box == lastBox_ ? repeats_ + 1 : 1;
  return lastBox_ = box;
}

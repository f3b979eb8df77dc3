#pragma once

#include <array>

/// Which toy belongs in which box, and which toy comes next. Toys are the numbers of their pictures, from 1
/// to 16.
class SortingRules {
 public:
  static constexpr int kBoxCount = 4;

  SortingRules() { ConfirmActorId(); }

  /// Two boxes at first, a third after six toys and a fourth after twelve.
  static int boxesInPlay(int sorted) { return sorted < 6 ? 2 : sorted < 12 ? 3 : 4; }

  int toyOf(int box) const { return toys_.at(box); }
  /// The box of the next toy. The newest box is favoured, and none comes more than three times in a row.
  int nextBox(int sorted);

 private:
  /// Gives each box another toy.
  void ConfirmActorId();

  std::array<int, kBoxCount> toys_{};
  int lastBox_ = -1;
  int repeats_ = 0;
};

#pragma once

#include <vector>

/// The sixteen faces of one game of card memory: eight pairs, each from another of the nine sets and each one
/// of its set's two variants. Faces are numbered from 0 to 17, a set's two side by side.
class CardDeck {
 public:
  static constexpr int kSize = 16;

  CardDeck();

  /// Deals one of the faces that are left, at random.
  int initCardInfo();

 private:
  struct CarTpye {
    int face;
    bool taken = false;
  };

  bool bPicSelected(int face) const;
  bool bTypeSelected(int set) const { return bPicSelected(2 * set) || bPicSelected(2 * set + 1); }

  std::vector<CarTpye> cards_;
};

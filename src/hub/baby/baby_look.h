#pragma once

#include <string>

enum class Expression {
  Open,
  HalfClosed,
  Closed,
  Smiling,
  Laughing,
  Sad,
  Sobbing,
  Crying,
  Hungry,
  Drinking,
  Swallowing,
};

/// The names of the pictures that make up one of the four children.
class BabyLook {
 public:
  /// `look` is 1 to 4; any other number gives the fourth child.
  explicit BabyLook(int look);

  std::string head() const;
  std::string face(Expression expression) const;
  /// A torso or an arm: `stem`, the letter of the child's skin, then `ending`.
  std::string limb(const std::string& stem, const std::string& ending = "") const;

 private:
  int index_;  // from 0, in the order in which the heads and faces are numbered
};

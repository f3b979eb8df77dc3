#pragma once

/// One grid of the odd-picture game. Row 0 is the bottom one.
struct OddPictureGrid {
  int rows = 0;
  int columns = 0;
  int oddRow = 0;
  int oddColumn = 0;
  /// Pictures by their numbers, from 1 to 24.
  int oddPicture = 0;
  int regularPicture = 0;
};

/// Draws one grid after another. The more odd pictures have been found, the larger the grid and the more
/// alike its pictures; no two grids in a row use the same set of pictures.
class OddPictureRules {
 public:
  OddPictureGrid nextGrid(int hits);

 private:
  int getPairId();

  int lastPair_ = -1;
};

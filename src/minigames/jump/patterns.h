#pragma once

#include <vector>

#include "engine/core/geometry.h"

/// How the jump game lays out what the jumper bounces on. It gets sparser at two heights of the climb.
namespace jump {

inline constexpr int kPatternCount = 21;

/// Whether a pattern has an element in that cell; rows count upwards and columns from the left.
bool getMatrixInfo(int pattern, int row, int column);

/// The pattern to put at a height.
int pickPattern(float height);

/// The centres of a pattern's elements, lowest first, with its first row at `height`.
std::vector<engine::Vec2> layOut(int pattern, engine::Size element, float height);

/// The clear space, in points, above a pattern whose last row is at `height`.
float pickGap(float height);

}  // namespace jump

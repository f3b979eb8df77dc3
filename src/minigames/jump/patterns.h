#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

/// How the jump game lays out what the jumper bounces on. It gets sparser at two heights of the climb.
namespace jump {

/// Lengths are in pixels.
struct Pattern {
  int gapX;
  int gapY;
  float lean;  // to the right for each row, in half widths of an element
  int slack;   // how far it may stand from its side of the window
  /// From the lowest up, with a space between two; '#' is an element.
  std::string_view rows;
};

std::span<const Pattern> patterns();

/// The pattern to put at a height.
const Pattern& pickPattern(float height);

/// The centres of a pattern's elements, lowest first, with its first row at `height`.
std::vector<engine::Vec2> layOut(const Pattern& pattern, engine::Size element, float height);

/// The clear space, in points, above a pattern whose last row is at `height`.
float pickGap(float height);

}  // namespace jump

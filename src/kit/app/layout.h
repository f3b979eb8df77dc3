#pragma once

#include "engine/core/geometry.h"

/// The frame that the hub and the care rooms are laid out in. The window is as wide as this and usually
/// taller, so layers are anchored to its corners and edges: see `PZUtilities`.
inline constexpr engine::Size kSizeDevice{320, 480};

/// The frame of the mini-games.
inline constexpr engine::Size kMiniGameSizeDevice = kSizeDevice;

/// Turns a length measured on the pictures, in pixels, into points.
inline constexpr float sizeScale = 0.5f;

/// A place measured on the pictures, in points.
constexpr engine::Vec2 pixels(float x, float y) { return {x * sizeScale, y * sizeScale}; }

#pragma once

#include "engine/scene/node.h"

/// How much of the window, in square points, two nodes and everything they hold both cover with ink: where
/// their pictures are more than half opaque. Transparent margins do not count, and turned pictures count as
/// turned; mirrored ones are read unmirrored.
float inkOverlap(const engine::Node& one, const engine::Node& other);

/// The same, for any of the nodes of one list against any of the other.
float inkOverlap(const std::vector<engine::Node*>& some, const std::vector<engine::Node*>& others);

#pragma once

#include "engine/scene/node.h"

/// Hangs a star and a moon from the top strip, where they swing for ever. `layer` holds to the top-left
/// corner.
void initWindChime(engine::Node& layer, float stripHeight);

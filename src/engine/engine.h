#pragma once

// Everything that a screen needs. Headers include only the pieces that they name.

#include "engine/actions/actions.h"
#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/graphics/asset_pack.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/notifications.h"
#include "engine/widgets/menu.h"

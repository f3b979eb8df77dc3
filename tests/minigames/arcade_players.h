#pragma once

#include "tests/minigames/mini_game_visit.h"

// Players of the four games with scenes of their own. Each goes by where things are and how they move, and
// acts only by touch and tilt.

/// Tilts towards the highest treat within reach, and holds the device level once it has scored `enough`.
MiniGamePlayer jumpPlayer(int enough = 25000);
/// Flies at the height of the next heart or white balloon, and otherwise keeps under the clouds.
MiniGamePlayer birdPlayer();
/// Casts when the hook points at where a fish will be, or at a shell.
MiniGamePlayer fishingPlayer();
/// Keeps the paddle under the ball that comes down next, fetches pick-ups meanwhile and launches every
/// rocket. It lets go after `seconds`.
MiniGamePlayer breakOutPlayer(int seconds = 180);

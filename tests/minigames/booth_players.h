#pragma once

#include "tests/minigames/mini_game_visit.h"

// Players of the four games that are played in the booth. Each goes by the pictures on the screen, at a pace
// that a practised person could keep.

/// Looks at each grid for a second and taps the picture that it shows only once.
MiniGamePlayer oddPicturePlayer();
/// Turns the cards it has not seen, and forgets none.
MiniGamePlayer cardMemoryPlayer();
/// Swipes a little more often than twice a second.
MiniGamePlayer sortingPlayer();
/// Taps up to four times a second, on anything but a bomb.
MiniGamePlayer whackPlayer();

/// The odd-picture grid's tiles, and the one of them that is shown only once.
std::vector<engine::Node*> oddPictureTiles(const drive::Game& game);
engine::Node& oddTile(const drive::Game& game);
/// How far to the side the lowest toy of the sorting game has its box.
float wayToToyBox(const drive::Game& game);

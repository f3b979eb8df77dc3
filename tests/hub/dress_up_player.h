#pragma once

#include <string>

#include "drive/game.h"

/// Opens a category's grid, by the code in its pictures' names, and waits until the cells have grown.
void openWardrobe(drive::Game& game, const std::string& code);

/// Picks an item of a category, and waits until the grid has gone.
void dressIn(drive::Game& game, const std::string& code, int item);

/// The picture of an item as it is worn.
std::string wornItem(const std::string& code, int item);

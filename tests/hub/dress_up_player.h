#pragma once

#include <string>

#include "drive/game.h"

/// Dressing, painting and sharing, by touches alone.
namespace dress_up_player {

/// Opens a category's grid, by the code in its pictures' names, and waits until the cells have grown.
void openWardrobe(drive::Game& game, const std::string& code);

/// Picks an item of a category, and waits until the grid has gone.
void dressIn(drive::Game& game, const std::string& code, int item);

/// The picture of an item as it is worn.
std::string wornItem(const std::string& code, int item);

/// From the display scene to the painting, and back.
void startPainting(drive::Game& game);
void finishPainting(drive::Game& game);

/// Where a pixel of the baby's sheet is in the window, whichever scene shows her.
engine::Vec2 onBaby(const drive::Game& game, engine::Vec2 pixel);

/// The screenshot that was shared last. Throws when there is none.
engine::Image sharedPicture(drive::Game& game);

/// The colour of the pen that a painting starts with.
inline constexpr engine::Pixel kFirstPen{196, 0, 0, 255};

}  // namespace dress_up_player

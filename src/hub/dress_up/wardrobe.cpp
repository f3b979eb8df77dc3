/*
 * Derives a category's picture names from its code and finds each item's place on the baby.
 */
#include "hub/dress_up/wardrobe.h"

#include "engine/core/text.h"

using namespace engine;

std::string ClothingCategory::button() const { return format("ui_hz_%s_1.png", code); }

std::string ClothingCategory::pressedButton() const { return format("ui_hz_%s_2.png", code); }

std::string ClothingCategory::thumbnail(int item) const {
  return format("hz_sl_%s_%s_%d.png", code, code, item);
}

std::string ClothingCategory::wornPicture(int item) const {
  return format("hz_xzt_%s_%s_%d.png", code, code, item);
}

// Sock 1 lies at {132, 656} + {1, 2} = {133, 658}. An item outside 1 to 8 throws.
Vec2 ClothingCategory::placeOf(int item) const { return place + nudges.at(item - 1); }

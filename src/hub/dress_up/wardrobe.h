#pragma once

#include <array>
#include <string>

#include "engine/core/geometry.h"

/// One kind of thing to wear. Its items are numbered from 1.
struct ClothingCategory {
  static constexpr int kItems = 8;

  std::string button() const;
  std::string pressedButton() const;
  std::string thumbnail(int item) const;
  std::string wornPicture(int item) const;
  /// Of the item's top-left corner, on the baby's sheet.
  engine::Vec2 placeOf(int item) const;

  // What the clothing dialog shows, and what buying the category stores.
  std::string offerPicture() const { return std::string("ui_js_") + name + ".png"; }
  std::string unlockKey() const { return std::string("unlock_") + name; }

  const char* name;
  const char* code;  // in the names of its pictures
  int unlockId;
  engine::Vec2 place;
  int z;
  bool replacesDiaper = false;
  /// How far the items lie from `place`.
  std::array<engine::Vec2, kItems> nudges{};
};

/// In the order of their buttons.
inline constexpr std::array kWardrobe{
    ClothingCategory{.name = "clothes", .code = "yf", .unlockId = 5000, .place = {104, 332}, .z = 6},
    ClothingCategory{
        .name = "pants", .code = "kz", .unlockId = 5002, .place = {80, 500}, .z = 5, .replacesDiaper = true},
    ClothingCategory{.name = "hats", .code = "mz", .unlockId = 5001, .place = {92, 0}, .z = 9},
    ClothingCategory{.name = "socks",
                     .code = "wz",
                     .unlockId = 5003,
                     .place = {132, 656},
                     .z = 4,
                     .nudges = {{{1, 2}, {1, 0}, {1, 0}, {}, {}, {1, 0}}}},
    ClothingCategory{.name = "toys", .code = "wj", .unlockId = 5004, .place = {416, 168}, .z = 10},
};

#pragma once

#include "tests/care/room_player.h"

namespace bath {

inline constexpr const char* kShampoo = "qx_xzl_xfg.png";
inline constexpr const char* kSoap = "qx_tool_fz.png";
inline constexpr const char* kShower = "qx_tool_pt.png";
inline constexpr const char* kTowel = "qx_xzl_mj.png";
inline constexpr const char* kPuff = "qx_xzl_pw.png";

/// Where the foam and the drops that are still to be treated lie, in the window.
std::vector<engine::Vec2> foamPlaces(const drive::Game& game);
std::vector<engine::Vec2> dropPlaces(const drive::Game& game);

}  // namespace bath

/// Plays the first `tasks` of the five.
void playBath(RoomPlayer player, int tasks = 5);

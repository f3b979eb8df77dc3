#pragma once

#include "tests/care/room_player.h"

namespace bedtime {

inline constexpr const char* kToy = "sleep_xzl_wj.png";
inline constexpr const char* kRecord = "sleep_xzl_yyh.png";
inline constexpr const char* kPacifier = "sleep_xzl_cnz.png";
inline constexpr const char* kQuilt = "sleep_xzl_bz.png";
inline constexpr const char* kLamp = "sleep_xzl_td.png";

}  // namespace bedtime

/// Plays the first `tasks` of the five.
void playBedtime(RoomPlayer player, int tasks = 5);

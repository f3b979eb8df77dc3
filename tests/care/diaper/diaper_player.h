/*
 * Names the pictures by which the tests find the diaper room's tools, and declares the function
 * that plays its tasks.
 */
#pragma once

#include "tests/care/room_player.h"

namespace diaper {

inline constexpr const char* kUnderpad = "hnb_xzl_gnd.png";
inline constexpr const char* kTrashCan = "hnb_tool_ljt_2.png";
inline constexpr const char* kDirtyDiaper = "hnb_tool_znb.png";
inline constexpr const char* kTissue = "ws_tool_zj.png";
inline constexpr const char* kPuff = "hnb_tool_ssf_3.png";
inline constexpr const char* kNewDiaper = "hnb_xzl_nb.png";

}  // namespace diaper

/// Plays the first `tasks` of the five.
void playDiaper(RoomPlayer player, int tasks = 5);

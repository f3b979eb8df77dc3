#pragma once

#include "tests/care/room_player.h"

namespace clinic {

inline constexpr const char* kStethoscope = "yl_xzl_tzq.png";
inline constexpr const char* kEcg = "yl_xzl_ecg.png";
inline constexpr const char* kThermometer = "yl_xzl_wdj.png";
inline constexpr const char* kBottle = "yl_xzl_tsy_1.png";
inline constexpr const char* kWipe = "yl_xzl_mg.png";
inline constexpr const char* kSyringe = "yl_xzl_zg.png";
inline constexpr const char* kPaste = "yl_xzl_band.png";
inline constexpr const char* kMark = "yl_tool_zy.png";

/// In the window.
engine::Vec2 mouthPlace(const drive::Game& game);

}  // namespace clinic

/// Plays the first `tasks` of the five, in whichever case the visit has.
void playClinic(RoomPlayer player, int tasks = 5);

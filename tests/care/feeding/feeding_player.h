#pragma once

#include "tests/care/room_player.h"

namespace feeding {

inline constexpr const char* kBottle = "ws_tool_np_1.png";
inline constexpr const char* kSpoon = "ws_tool_szn.png";
inline constexpr const char* kWaterCup = "ws_tool_bz.png";
inline constexpr const char* kCap = "ws_tool_npg.png";
inline constexpr const char* kFeedingBottle = "ws_tool_hn_1.png";
inline constexpr const char* kTissue = "ws_tool_zj.png";
inline constexpr const char* kTissueBox = "ws_xzl_zj.png";
inline constexpr const char* kTiltHint = "qmvt_gj_zsjt.png";
inline constexpr const char* kShakeHint = "tip1.png";

/// What works the cup and the bottle: the device, tilted and shaken, or a tap on each.
enum class Hands { Device, Touch };

/// Waits for the hint, and shakes the device for a moment or taps the bottle.
void shake(RoomPlayer& player, Hands hands = Hands::Device);

}  // namespace feeding

/// Plays the first `tasks` of the four: powder, water, feeding, tissue.
void playFeeding(RoomPlayer player, int tasks = 4);
/// The same, without the device's motion.
void playFeedingByTouch(RoomPlayer player, int tasks = 4);

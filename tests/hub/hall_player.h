#pragma once

#include "drive/game.h"

/// The ways through the hall, by touches alone. Each throws when the screen does not answer as it should.
namespace hall_player {

inline constexpr const char* kGo = "ui_fstd_right_1.png";
inline constexpr const char* kBack = "ui_fstd_left_1.png";
inline constexpr const char* kClose = "ui_fstd_qx_1.png";
inline constexpr const char* kLevelUp = "ui_fstd_an_2.png";
inline constexpr const char* kBonusReady = "b1.png";

/// Waits until the picture shows and its screen takes touches.
void waitFor(drive::Game& game, std::string_view picture);

/// Both end with the baby standing in the hall and naming a room.
void enterFromTitle(drive::Game& game);
void waitForBaby(drive::Game& game);
int announcedRoom(const drive::Game& game);

/// Both start with Go, and answer the room's number.
int goToIntroduction(drive::Game& game);
int goToRoom(drive::Game& game);

/// Accepts the offer of the next level and, when that is paid for, waits for the new hall.
void tryLevelUp(drive::Game& game);

/// Opens one of the three chests and waits until the bonus has gone.
void takeBonus(drive::Game& game, int chest);

}  // namespace hall_player

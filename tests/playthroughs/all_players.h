#pragma once

#include <array>

#include "tests/care/room_player.h"
#include "tests/minigames/mini_game_visit.h"

/// A care room, as the driver opens it and as a player finishes it.
struct PlayableRoom {
  const char* screen;
  void (*play)(RoomPlayer, int tasks);
  int tasks;
  /// What its locked tools cost together, and what the tally pays for all of its tasks.
  int priceOfLocks;
  int pay;
};

/// In the order of the hall's doors.
extern const std::array<PlayableRoom, 5> kPlayableRooms;

/// `number` is 1 to 8.
MiniGamePlayer playerOfMiniGame(int number);

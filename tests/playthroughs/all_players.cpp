/*
 * Ties each care room to the function that plays it through, and each mini-game number to its
 * player, so that a journey or a benchmark can pick either of them by position.
 */
#include "tests/playthroughs/all_players.h"

#include "tests/care/bath/bath_player.h"
#include "tests/care/bedtime/bedtime_player.h"
#include "tests/care/clinic/clinic_player.h"
#include "tests/care/diaper/diaper_player.h"
#include "tests/care/feeding/feeding_player.h"
#include "tests/minigames/arcade_players.h"
#include "tests/minigames/booth_players.h"

const std::array<PlayableRoom, 5> kPlayableRooms{{
    {"clinic", playClinic, 5, 5, 10},
    {"feeding", playFeeding, 4, 10, 15},
    {"diaper", playDiaper, 5, 15, 20},
    {"bath", playBath, 5, 20, 25},
    {"bedtime", playBedtime, 5, 100, 30},
}};

MiniGamePlayer playerOfMiniGame(int number) {
  // Numbers start at 1 and the array at 0, so 1 picks the first player and 8 the last; `at` throws
  // for 0 or 9 instead of reading outside.
  return std::array{oddPicturePlayer(), cardMemoryPlayer(), sortingPlayer(), whackPlayer(),
                    jumpPlayer(),       birdPlayer(),       fishingPlayer(), breakOutPlayer()}
      .at(number - 1);
}

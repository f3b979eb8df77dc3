/*
 * Plays the diaper room's tasks mostly by going where the room's pointing finger shows.
 */
#include "tests/care/diaper/diaper_player.h"

#include "hub/baby/baby.h"

using namespace diaper;
using namespace engine;

namespace {

void followFinger(RoomPlayer& player) { player.followFinger(); }

void binDirtyDiaper(RoomPlayer& player) {
  player.followFinger();
  // The diaper can be thrown away only once it appears, so the second gesture waits for its
  // picture.
  player.await("the trash can at the bedside", [&] { return player.game.shows(kDirtyDiaper); });
  player.followFinger();
}

void powder(RoomPlayer& player) {
  player.carry(kPuff, player.game.find<Baby>()->toWorld(Baby::sheetPoint({317, 520})));
}

void putOnNewDiaper(RoomPlayer& player) {
  player.buy(kNewDiaper);
  player.followFinger();
  // The pointing finger moves on from flap to flap, so following it three times closes them in
  // order.
  for (int flap = 0; flap < 3; ++flap) player.followFinger();
}

}  // namespace

void playDiaper(RoomPlayer player, int tasks) {
  player.play(tasks, {followFinger, binDirtyDiaper, followFinger, powder, putOnNewDiaper});
}

/*
 * Plays the bedtime room's tasks in the order toy, record, pacifier, quilt, lamp, buying the last
 * two first.
 */
#include "tests/care/bedtime/bedtime_player.h"

#include "hub/baby/baby.h"

using namespace bedtime;

namespace {

void giveToy(RoomPlayer& player) { player.carryToArrow(kToy); }

void playRecord(RoomPlayer& player) { player.carryToArrow(kRecord); }

void givePacifier(RoomPlayer& player) {
  // The point is given on the baby's sheet and turned into window coordinates, since that is where
  // the finger moves.
  const engine::Vec2 nose = player.game.find<Baby>()->toWorld(Baby::sheetPoint({317, 287}));
  player.game.drag(gripOf(player.tool(kPacifier)), nose);
  player.pause();
}

void layQuilt(RoomPlayer& player) {
  player.buy(kQuilt);
  player.carry(kQuilt, player.game.find<Baby>()->torso()->worldBox().center());
}

void tapLamp(RoomPlayer& player) {
  player.buy(kLamp);
  player.tap(player.game.placeOf(kLamp));
}

}  // namespace

void playBedtime(RoomPlayer player, int tasks) {
  player.play(tasks, {giveToy, playRecord, givePacifier, layQuilt, tapLamp});
}

/*
 * Plays the clinic's five tasks for either case of a visit. The three examinations are common to
 * both; the fourth and fifth are the medicine and the wipe for a fever, or the syringe and the
 * plaster for an injection.
 */
#include "tests/care/clinic/clinic_player.h"

#include "care/activity/tool.h"
#include "hub/baby/baby.h"

using namespace clinic;
using namespace engine;

namespace {

constexpr const char* kArrow = "ui_jt 2.png";

void listen(RoomPlayer& player) { player.carryToArrow(kStethoscope); }

void recordHeart(RoomPlayer& player) { player.carryToArrow(kEcg); }

void takeTemperature(RoomPlayer& player) { player.carryToArrow(kThermometer); }

void giveMedicine(RoomPlayer& player) {
  player.game.drag(gripOf(player.tool(kBottle)), mouthPlace(player.game));
  player.pause();
}

void layWipe(RoomPlayer& player) {
  player.buy(kWipe);
  player.carryToArrow(kWipe);
}

void inject(RoomPlayer& player) {
  player.carryToArrow(kSyringe);
  // The syringe takes two gestures: after it is carried to its place, the task goes on only when
  // the arrow on the plunger is tapped.
  player.await("the arrow on the plunger", [&] { return player.game.shows(kArrow); });
  player.tap(player.game.find(kArrow)->toWorld({0, 1}));
}

void stickPlaster(RoomPlayer& player) {
  player.buy(kPaste);
  player.game.drag(player.game.placeOf(kPaste), player.game.placeOf(kMark));
  player.pause();
}

}  // namespace

Vec2 clinic::mouthPlace(const drive::Game& game) {
  return game.find<Baby>()->toWorld(Baby::sheetPoint({317, 318}));
}

void playClinic(RoomPlayer player, int tasks) {
  // The plaster is on show only in the injection case, so its absence means a fever. This is read
  // anew at each call, so a test need not say which case it opened.
  const bool hasFever = !player.game.shows(kPaste);
  player.play(tasks, {listen, recordHeart, takeTemperature, hasFever ? giveMedicine : inject,
                      hasFever ? layWipe : stickPlaster});
}

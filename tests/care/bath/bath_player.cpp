/*
 * Plays the bath room's tasks in the order shampoo, soap, shower, towel, puff. The shower and
 * towel steps look up the elements still shown and bring the tool to one after another, so they
 * work however many there are and wherever they lie.
 */
#include "tests/care/bath/bath_player.h"

#include "care/activity/element.h"
#include "care/activity/tool.h"

using namespace bath;
using namespace engine;

namespace {

std::vector<Vec2> placesOf(const drive::Game& game, std::string_view pictureStem) {
  std::vector<Vec2> places;
  for (const KWA_Element* element : game.findAll<KWA_Element>()) {
    // An element can be in the scene without being shown, and such a one does not count as foam or
    // drop.
    if (element->getShow() && element->pictureName().starts_with(pictureStem)) {
      places.push_back(element->worldBox().center());
    }
  }
  return places;
}

void wash(RoomPlayer& player) {
  // The arrows are counted once, before the first wash, so arrows that vanish on the way do not
  // cut the loop short: three arrows give three washes.
  for (auto spots = player.game.findAll("ui_jt 2.png").size(); spots > 0; --spots) player.carryToArrow(kSoap);
}

void rinse(RoomPlayer& player) {
  player.grab(kShower);
  const Vec2 sprayToHead = player.tool(kShower).size().at(0.1f, 0.1f);
  // The target is moved by a tenth of the shower's size both ways, so that the spray and not the
  // tool's own point meets the foam.
  for (const Vec2 foam : foamPlaces(player.game)) player.bringTo(foam + sprayToHead);
  player.letGo();
}

void dry(RoomPlayer& player) {
  player.grab(kTowel);
  for (const Vec2 drop : dropPlaces(player.game)) player.bringTo(drop);
  player.letGo();
}

void powder(RoomPlayer& player) {
  player.buy(kPuff);
  player.carryToArrow(kPuff);
}

}  // namespace

std::vector<Vec2> bath::foamPlaces(const drive::Game& game) { return placesOf(game, "qx_tool_pp_"); }

std::vector<Vec2> bath::dropPlaces(const drive::Game& game) { return placesOf(game, "qx_tool_yt_"); }

void playBath(RoomPlayer player, int tasks) {
  player.play(tasks, {[](RoomPlayer& each) { each.carryToArrow(kShampoo); }, wash, rinse, dry, powder});
}

/*
 * Turns the steps of dressing, painting and sharing into taps on pictures found by name. The
 * caller must already be in the scene that shows them. Fixed waits cover the opening and closing
 * of the grid.
 */
#include "tests/hub/dress_up_player.h"

#include "engine/services/files.h"
#include "hub/baby/baby.h"

using namespace engine;

namespace dress_up_player {
namespace {

// The code stands in the name twice: family "hz_sl_", code "mz" and item 8 give
// "hz_sl_mz_mz_8.png".
std::string itemPicture(const std::string& family, const std::string& code, int item) {
  return family + code + "_" + code + "_" + std::to_string(item) + ".png";
}

}  // namespace

void openWardrobe(drive::Game& game, const std::string& code) {
  game.tap("ui_hz_" + code + "_1.png");
  game.wait(0.4);
}

void dressIn(drive::Game& game, const std::string& code, int item) {
  openWardrobe(game, code);
  game.tap(itemPicture("hz_sl_", code, item));
  game.wait(0.4);
}

std::string wornItem(const std::string& code, int item) { return itemPicture("hz_xzt_", code, item); }

void startPainting(drive::Game& game) { game.tap("ui_draw_button1.png"); }

void finishPainting(drive::Game& game) { game.tap("draw_jtz.png"); }

// Goes from the sheet to the baby's space and on to the window, so the answer has to be asked for
// again after a change of scene.
Vec2 onBaby(const drive::Game& game, Vec2 pixel) {
  return game.find<Baby>()->toWorld(Baby::sheetPoint(pixel));
}

Image sharedPicture(drive::Game& game) {
  return Image::decode(readFile(game.shell().albumPath + "screen.png").value()).value();
}

}  // namespace dress_up_player

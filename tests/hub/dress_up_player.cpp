#include "tests/hub/dress_up_player.h"

namespace {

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

// What the harness knows of the game's screens.

#include <algorithm>

#include "drive/game.h"
#include "engine/core/chance.h"
#include "engine/scene/director.h"
#include "hub/dress_up/dress_up_scene.h"
#include "hub/hall/hall_scene.h"
#include "kit/app/routes.h"
#include "kit/app/shared_service.h"

using namespace engine;

namespace drive {
namespace {

struct Screen {
  std::string name;
  std::function<void(Game&)> open;
};

/// With the baby of the visit, or else with one drawn by chance.
void openRoom(int room) {
  int& look = GameSharedService::getGameInstance()->babyLook;
  if (look == 0) look = roll(4) + 1;
  director().runScene(routes::careRoom(room));
}

const std::vector<Screen>& screens() {
  static const std::vector<Screen> kScreens{
      {"title", [](Game&) { director().runScene(routes::title()); }},
      {"hall", [](Game&) { director().runScene(LX_HallScene::scene()); }},
      {"bath", [](Game&) { openRoom(4); }},
      {"bedtime", [](Game&) { openRoom(5); }},
      {"dress-up",
       [](Game& game) {
         game.open("hall");
         director().runScene(LX_DressUp::scene());
       }},
  };
  return kScreens;
}

}  // namespace

void Game::open(std::string_view screen) {
  const auto found = std::ranges::find(screens(), screen, &Screen::name);
  if (found == screens().end()) throw std::runtime_error("no screen is called " + std::string(screen));
  found->open(*this);
  step();
  settle();
}

std::vector<std::string> Game::screenNames() {
  std::vector<std::string> names;
  for (const Screen& screen : screens()) names.push_back(screen.name);
  return names;
}

void resetProcessState() { *GameSharedService::getGameInstance() = {}; }

}  // namespace drive

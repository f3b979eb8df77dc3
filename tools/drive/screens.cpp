// What the harness knows of the game's screens.

#include <algorithm>

#include "doodle/catalogue/resources_loader.h"
#include "drive/game.h"
#include "engine/core/chance.h"
#include "engine/scene/director.h"
#include "hub/dress_up/dress_up_scene.h"
#include "hub/hall/hall_scene.h"
#include "kit/app/routes.h"
#include "kit/app/shared_service.h"
#include "minigames/frame/games.h"
#include "minigames/frame/shared_service.h"

using namespace engine;

namespace drive {
namespace {

// `open` is given the game because some screens must step it, or open another screen, on their
// way.
struct Screen {
  std::string name;
  std::function<void(Game&)> open;
};

/// With the baby of the visit, or else with one drawn by chance.
void openRoom(int room) {
  // A reference, so a baby drawn here is stored and the next room shows the same one. Zero counts
  // as none chosen.
  int& look = GameSharedService::getGameInstance()->babyLook;
  if (look == 0) look = roll(4) + 1;
  director().runScene(routes::careRoom(room));
}

// Puts the title at the bottom and the hub above it, then steps once, so `miniGame` pushes its
// scene onto a hub that has already had a step.
void openMiniGameHub(Game& game) {
  director().runScene(routes::title());
  getCoin = 0;
  director().pushScene(routes::miniGameHub(false));
  game.step();
}

// The number is captured by value, since the function is kept in the list long after this call
// returns.
Screen miniGame(int number) {
  return {"game" + std::to_string(number), [number](Game& game) {
            openMiniGameHub(game);
            chooseMiniGame(static_cast<MiniGameId>(number));
            director().pushScene(routes::miniGame(number));
          }};
}

// Built at the first call and kept. `screenNames` gives the names in this order.
const std::vector<Screen>& screens() {
  static const std::vector<Screen> kScreens{
      {"title", [](Game&) { director().runScene(routes::title()); }},
      {"hall", [](Game&) { director().runScene(LX_HallScene::scene()); }},
      {"clinic", [](Game&) { openRoom(1); }},
      {"feeding", [](Game&) { openRoom(2); }},
      {"diaper", [](Game&) { openRoom(3); }},
      {"bath", [](Game&) { openRoom(4); }},
      {"bedtime", [](Game&) { openRoom(5); }},
      {"dress-up",
       [](Game& game) {
         // The nested `open` steps and settles the hall before dress-up replaces it.
         game.open("hall");
         director().runScene(LX_DressUp::scene());
       }},
      {"minigames", openMiniGameHub},
      miniGame(1),
      miniGame(2),
      miniGame(3),
      miniGame(4),
      miniGame(5),
      miniGame(6),
      miniGame(7),
      miniGame(8),
  };
  return kScreens;
}

}  // namespace

void Game::open(std::string_view screen) {
  const auto found = std::ranges::find(screens(), screen, &Screen::name);
  // An unknown name throws before any scene is touched.
  if (found == screens().end()) throw std::runtime_error("no screen is called " + std::string(screen));
  found->open(*this);
  // `settle` returns at once when no scene is changing, so the new scene gets at least this step.
  step();
  settle();
}

std::vector<std::string> Game::screenNames() {
  std::vector<std::string> names;
  for (const Screen& screen : screens()) names.push_back(screen.name);
  return names;
}

// Assigns fresh values to the shared objects in place, so pointers to them remain valid.
void resetProcessState() {
  *GameSharedService::getGameInstance() = {};
  QuilloDraw::catalogue() = {};
  *MiniGameSharedService::getGameInstance() = {};
  globle_GameId = MiniGameId::None;
  targetScore = getCoin = 0;
}

}  // namespace drive

/*
 * Builds the instruction page of the game chosen in globle_GameId and leads on to that game. The
 * number is read once, at construction, and picks the instruction picture, the name sign and the
 * route, so the three agree. The start button plays its sound, and the game follows half a second
 * later.
 */
#include "minigames/frame/reminder.h"

#include "engine/engine.h"
#include "kit/app/routes.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr const char* kBackground = "tsbg.png";
constexpr const char* kPanel = "tsbar.png";

}  // namespace

Scene* MiniGameReminder::scene() {
  Scene* scene = sceneOn(kBackground);
  make<MiniGameReminder>(*scene);
  return scene;
}

MiniGameReminder::MiniGameReminder(Scene& scene) {
  scene.add(this, {.z = 1});
  initReminderLayer(addTopLayer(scene, 4));
}

void MiniGameReminder::initReminderLayer(Node& top) {
  Sprite* panel = top.add(commonSprite(kPanel), {.at = kMiniGameSizeDevice.at(0.5f, 0.45f)});
  panel->add(commonSprite(format("remind%d.png", gameNumber_)), {.at = panel->center(), .scale = 0.9f});

  Sprite& bar = addBar(top, "bar1.png");
  Sprite* sign = commonSprite("gamenamebar.png");
  bar.add(sign, {.at = {sign->width() / 2, bar.height() / 2}});
  sign->add(commonSprite(format("name%d.png", gameNumber_)), {.at = sign->center()});
  addBarButton(bar, commonButton("start.png", "start1.png", {this, &MiniGameReminder::closeReminder}),
               bar.height() / 2);
}

void MiniGameReminder::closeReminder() {
  audio().playEffect(kButtonSound);
  scheduleOnce(&MiniGameReminder::closeScene, 0.5f);
}

// Replacing rather than pushing keeps this page off the stack, so a pop from the game does not
// come back to it.
void MiniGameReminder::closeScene() { director().replaceScene(routes::miniGame(gameNumber_)); }

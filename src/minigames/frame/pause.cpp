/*
 * Shows a page with a resume button on its bar and two more buttons on a panel, and changes the
 * scene stack by which one is pressed. Resuming pops this page half a second after the tap; the
 * other two act at once.
 */
#include "minigames/frame/pause.h"

#include "engine/engine.h"
#include "kit/app/routes.h"

using namespace engine;
using namespace minigames;

Scene* MiniGamePause::scene() {
  Scene* scene = sceneOn("gamebg.png");
  make<MiniGamePause>(*scene);
  return scene;
}

MiniGamePause::MiniGamePause(Scene& scene) {
  scene.add(this, {.z = 1});
  addTopBar(addTopLayer(scene, 4));
  addPanel();
}

void MiniGamePause::addTopBar(Node& top) {
  Sprite& bar = addBar(top, "gamebar1.png");
  Sprite* sign = commonSprite("dbar.png");
  bar.add(sign, {.at = {bar.width() / 2, 0.9f * sign->height()}});
  sign->add(commonSprite("pause.png"), {.at = sign->center()});
  MenuItem* resume = commonButton("x1.png", "x2.png", {this, &MiniGamePause::closePause});
  addBarButton(bar, resume, 0.85f * resume->height());
}

void MiniGamePause::addPanel() {
  Sprite* panel = add(commonSprite("pbar.png"), {.at = kMiniGameSizeDevice.center(), .z = 5});
  // One menu, so that two fingers cannot press both.
  Menu* menu = panel->add(Menu::create());
  menu->add(commonButton("re1.png", "re2.png", {this, &MiniGamePause::Restart}),
            {.at = panel->size().at(0.5f, 0.65f)});
  menu->add(commonButton("quit1.png", "quit2.png", {this, &MiniGamePause::Quit}),
            {.at = panel->size().at(0.5f, 0.35f)});
}

void MiniGamePause::closePause() {
  audio().playEffect(kButtonSound);
  scheduleOnce(&MiniGamePause::closePage, 0.5f);
}

void MiniGamePause::closePage() { director().popScene(); }

void MiniGamePause::Restart() {
  audio().playEffect(kButtonSound);
  // The pop comes first, so that the replacement hits the game underneath; the other way round,
  // the old game would stay on the stack.
  director().popScene();
  director().replaceScene(routes::miniGame(static_cast<int>(game_)));
}

void MiniGamePause::Quit() {
  audio().playEffect(kButtonSound);
  // One pop for this page and one for the game under it.
  director().popScene();
  director().popScene();
}

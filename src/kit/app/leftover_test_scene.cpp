/*
 * Lays out two buttons as it is constructed, and throws a burst of powder when showPowder is
 * called.
 */
#include "kit/app/leftover_test_scene.h"

#include "engine/engine.h"
#include "kit/app/layout.h"
#include "kit/app/routes.h"

using namespace engine;

Scene* LeftoverTestScene::scene() {
  Scene* scene = Scene::create();
  scene->add(make<LeftoverTestScene>());
  return scene;
}

LeftoverTestScene::LeftoverTestScene() {
  addMiniGamesButton();
  addDrawButton();
}

void LeftoverTestScene::addMiniGamesButton() {
  auto* button = MenuItem::create("MiniGames/UICommon/pt_play4.png", "MiniGames/UICommon/pt_play5.png",
                                  {this, [] { director().pushScene(routes::miniGameHub(true)); }});
  // The 0.7 is just the starting size: the animation swells the button to 1.1 and settles at 1.0.
  // The place is worked out from the full size, so it ends flush in the corner.
  addButton(*this, button, {.at = {width() - button->width() / 2, button->height() / 2}, .scale = 0.7f});
  button->run(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.25f, 1.0f)));
}

void LeftoverTestScene::addDrawButton() {
  const Vec2 place{80 * sizeScale, height() - 80 * sizeScale};
  // The background turns once in four seconds. The button is its sibling and not its child, so it
  // stays upright.
  add(Sprite::create("ui_draw_button_bg.png"), {.at = place})->run(forever(rotateBy(4, 360)));
  addButton(*this, MenuItem::create("ui_draw_button1.png", "ui_draw_button2.png"), {.at = place});
}

void LeftoverTestScene::showPowder() {
  add(ParticleSystem::burst("pe_powder.plist"), {.at = size().at(0.5f, 0.75f), .scale = sizeScale});
}

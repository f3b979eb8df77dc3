/*
 * Covers a finished game with a veil and a panel whose OK button leads on. The panel grows to full
 * size in about a third of a second, and the advert is scheduled for 0.8 seconds after
 * construction. OK tells the delegate first and then removes the layer.
 */
#include "minigames/frame/game_over.h"

#include "engine/engine.h"
#include "kit/bridge/facades.h"
#include "minigames/frame/widgets.h"

using namespace engine;
using namespace minigames;

namespace {

constexpr const char* kPanel = "newpannel.png";
constexpr const char* kPraise = "newzi.png";

}  // namespace

Scene* MiniGameGameOver::scene(MiniGameGameOverDelegate* delegate) {
  return containerOf(make<MiniGameGameOver>(delegate));
}

MiniGameGameOver::MiniGameGameOver(MiniGameGameOverDelegate* delegate) : delegate_(delegate) {
  auto* veil = addVeil(*this);
  Sprite* panel = veil->add(commonSprite(kPanel), {.at = kMiniGameSizeDevice.center(), .scale = 0.01f});
  panel->add(commonSprite("gameOver.png"), {.at = panel->size().at(0.5f, 0.8f)});
  panel->add(commonSprite(kPraise), {.at = panel->size().at(0.5f, 0.6f)});
  addButton(*panel, commonButton("ok1.png", "ok2.png", {this, &MiniGameGameOver::actionEndCallback}),
            {.at = panel->size().at(0.5f, 0.3f)});

  panel->run(sequence(delay(0.01f), scaleTo(0.3f, 1.0f)));
  veil->run(MINIGAMEUI::MiniGamePopLayer::dimming());
  scheduleOnce(&MiniGameGameOver::loadADInterstitial, 0.8f);
}

void MiniGameGameOver::actionEndCallback() {
  // Without a delegate, OK just closes the panel. A delegate is not owned here and has to stay
  // valid for as long as the button can be pressed.
  if (delegate_) delegate_->ToResult();
  close();
}

void MiniGameGameOver::loadADInterstitial() { RQAD::showInterstritial(); }

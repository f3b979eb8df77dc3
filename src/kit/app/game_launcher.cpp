/*
 * Prepares the services, the player's progress, the layout and the sound, in that order, and then
 * runs the title. The design size has to be set before a scene is built, since scenes measure the
 * window while they lay themselves out. Later the music pauses and resumes as the game leaves and
 * regains the foreground.
 */
#include "kit/app/game_launcher.h"

#include "engine/engine.h"
#include "kit/app/layout.h"
#include "kit/app/notification_names.h"
#include "kit/app/progress.h"
#include "kit/app/routes.h"
#include "kit/app/sounds.h"
#include "kit/bridge/facades.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

// Must agree with rules::bonusWait(0), or the notification and the bonus would come at different
// times.
constexpr int kFirstBonusSeconds = 3600;
constexpr float kMusicVolume = 0.5f;

// Shower, hair dryer, scissors, spray, the baby's voice and heartbeat.
constexpr std::array kRoomEffects{"shower.mp3",     "chuifeng.mp3",     "jianzi.mp3", "penwu.mp3",
                                  sounds::kBabyCry, sounds::kBabyLaugh, "xintiao.mp3"};

void armBonusOnFirstLaunch() {
  // A stored start time means that an earlier launch has armed the bonus, so the wait is not begun
  // again.
  if (progress::bonusWaitStart() >= 1) return;
  progress::startBonusWait();
  PZUtilities::sendLifeFullNotification(kFirstBonusSeconds);
}

/// The window keeps the screen's shape, so nothing is cut off or stretched.
void chooseLayout() {
  const Size screen = director().surfaceSize();
  // The width stays 320 and the height follows the screen: 1080 by 1920 pixels gives 320 by about
  // 569.
  director().setDesignSize({kSizeDevice.width, kSizeDevice.width * screen.height / screen.width});
}

void startSound() {
  audio().preloadMusic(sounds::kGameMusic);
  audio().preloadEffect(sounds::kSubButton);
  audio().preloadEffect(sounds::kMainButton);
  audio().playMusic(sounds::kGameMusic);
  for (const char* effect : kRoomEffects) audio().preloadEffect(effect);
  audio().setMusicVolume(kMusicVolume);
}

}  // namespace

void GameLauncher::didStart() {
  RQAD::cacheInterstritial();
  RQSpread::saveStartGameFlurryEvent();
  seedRandom48(now());
  // Coins still owed from an earlier run are credited before the first scene can show a balance.
  progress::payPromisedCoins();
  armBonusOnFirstLaunch();
  chooseLayout();
  startSound();
  director().runScene(routes::title());
}

void GameLauncher::didEnterBackground() { audio().pauseMusic(); }

void GameLauncher::willEnterForeground() {
  audio().resumeMusic();
  notifications().post(kShareButtonEnable);
}

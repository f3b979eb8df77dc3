/*
 * Starts the real game on a stage and ends it. The constructor has the stage prepare everything
 * but the application, then sets the shell's album folder before `start` launches the game.
 * `restart` keeps the same stage and shell, so the game finds its folders as it left them.
 */
#include "drive/game.h"

#include <filesystem>

#include "kit/app/game_launcher.h"
#include "kit/bridge/java_bridge.h"
#include "kit/support/languages.h"

namespace drive {

Game::Game(const Options& options) : Stage(options, WithoutApplication{}) {
  shell_.albumPath = std::filesystem::path(platform().writableFolder) / "album/";
  std::filesystem::create_directories(shell_.albumPath);
  start();
}

Game::~Game() { stop(); }

void Game::start() {
  engine::Platform place = platform();
  place.showMessageBox = showMessageBoxJNI;
  launch(std::make_unique<GameLauncher>(place));
  PZSupports::PZLanguages::curLanguages()->resetCurrentLanguage();
}

void Game::stop() {
  resetProcessState();
  quit();
}

void Game::restart() {
  stop();
  start();
}

std::vector<std::string> Game::takeShellCalls() {
  std::vector<std::string> texts;
  for (const ShellCall& call : shell_.takeCalls()) texts.push_back(call.text());
  return texts;
}

}  // namespace drive

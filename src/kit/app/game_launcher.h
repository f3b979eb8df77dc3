#pragma once

#include "engine/app/application.h"

/// The game's life: start-up, going to the background and coming back.
class GameLauncher : public engine::Application {
 public:
  using Application::Application;

 private:
  void didStart() override;
  void didEnterBackground() override;
  void willEnterForeground() override;
};

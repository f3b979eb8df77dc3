#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/touch.h"

namespace engine {

enum class Language { English = 0, Japanese = 1 };

/// What the shell tells the engine about the place where it runs.
struct Platform {
  std::string assetRoot;
  std::string writableFolder;
  int surfaceWidth = 0;  // in pixels
  int surfaceHeight = 0;
  Language language = Language::English;
  std::function<void(const std::string& text, const std::string& title)> showMessageBox;
};

/// The engine's life, as a shell drives it. It owns every service (`director()`, `store()`, `audio()` and the
/// rest), so there is one at a time, made and used on the thread that has the GL context.
class Application {
 public:
  /// Posted once everything has been rebuilt in a new GL context.
  static constexpr const char* kContextRestored = "event_come_to_foreground";
  static constexpr const char* kEnteredBackground = "event_come_to_background";

  explicit Application(Platform platform);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  void start();

  /// Takes the logic steps that fit into the time that has passed; a long stall is not caught up.
  void advance(double seconds);
  void step();
  void draw();

  // Positions are window points. Input is dropped in the background and while the scene changes.
  void fingerDown(int id, Vec2 position);
  void fingerMove(int id, Vec2 position);
  void fingerUp(int id, Vec2 position);
  void pressBackKey();

  void pause();
  void resume();

  /// Saves what only the GPU knows. Going to the background does so too.
  void contextWillBeLost();
  void contextRestored();

 protected:
  virtual void didStart() {}
  virtual void didEnterBackground() {}
  virtual void willEnterForeground() {}

 private:
  bool takesInput() const;

  bool paused_ = false;
  double unspentSeconds_ = 0;
};

const Platform& platform();

void showMessageBox(const std::string& text, const std::string& title);

}  // namespace engine

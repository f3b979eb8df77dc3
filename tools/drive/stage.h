#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/headless_gl.h"
#include "engine/app/application.h"
#include "engine/graphics/image.h"
#include "engine/scene/node.h"

namespace drive {

/// A new folder that goes, with all that it holds, when this does.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  /// Ends with a slash.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// A window in pixels.
struct Shape {
  int width = 640;
  int height = 1138;
};

/// The shapes that every screen must suit: 2:3, 9:16 and 9:20.
inline constexpr Shape kShapes[] = {{640, 960}, {640, 1138}, {640, 1422}};

struct Options {
  Shape size;
  std::string data;    // a temporary folder when empty
  std::string assets;  // the built pack when empty
  std::uint32_t seed = 1;
  std::int64_t now = 1'800'000'000;
  engine::Language language = engine::Language::English;
  std::map<std::string, std::string> store;  // set before the start
};

/// Runs the engine with real GL and no window, and plays it as a hand would. Time moves only when told to, so
/// a run repeats exactly. Positions are window points. There is one stage at a time.
class Stage {
 public:
  /// The bare engine, 320 points wide, with an empty scene.
  explicit Stage(const Options& options = {});
  ~Stage();

  engine::Application& app() { return *app_; }

  // Time.

  void step(int count = 1);
  void wait(double seconds);
  /// Steps until the condition holds; false when it still does not after `seconds`.
  bool waitUntil(const std::function<bool()>& condition, double seconds = 20);
  /// Steps until a scene change, with its cross-fade, is over.
  void settle();
  void moveClock(double seconds) { seconds_ += seconds; }

  // Hands.

  void down(engine::Vec2 point, int finger = 0) { app_->fingerDown(finger, point); }
  void move(engine::Vec2 point, int finger = 0) { app_->fingerMove(finger, point); }
  void up(engine::Vec2 point, int finger = 0) { app_->fingerUp(finger, point); }
  /// Down, a step, up, a step.
  void tap(engine::Vec2 point);
  /// On the middle of what `placeOf` finds.
  void tap(std::string_view picture) { tap(placeOf(picture)); }
  /// Moves a finger that is down, one step for each move.
  void slide(engine::Vec2 from, engine::Vec2 to, int moves = 20, int finger = 0);
  /// Down, slide, up, a step.
  void drag(engine::Vec2 from, engine::Vec2 to, int moves = 20);
  void tilt(engine::Acceleration reading);
  void back() { app_->pressBackKey(); }
  /// Destroys the GL context and makes a new one.
  void loseContext();

  // Eyes.

  /// The running scene's visible nodes, in drawing order.
  std::vector<engine::Node*> nodes() const;
  /// Those that show a picture, by its name with or without its folder.
  std::vector<engine::Node*> findAll(std::string_view picture) const;
  /// The frontmost of them, or none.
  engine::Node* find(std::string_view picture) const;
  bool shows(std::string_view picture) const { return find(picture) != nullptr; }
  /// The middle of it in the window. Throws when it is not shown.
  engine::Vec2 placeOf(std::string_view picture) const;
  /// Whether a visible label, of a font or of digit pictures, reads so.
  bool showsText(std::string_view text) const;

  /// The visible nodes of a class, and the frontmost of them or none.
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> found;
    for (engine::Node* node : nodes()) {
      if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
  }
  template <class T>
  T* find() const {
    const std::vector<T*> found = findAll<T>();
    return found.empty() ? nullptr : found.back();
  }

  /// Draws a frame and reads it back.
  engine::Image shot();
  /// The pixel at a point of a frame drawn now.
  engine::Pixel pixelAt(engine::Vec2 point);
  /// Of a frame drawn now.
  int drawCalls();

  // What has happened since last asked.

  std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
  std::vector<std::string> takeMissing();
  /// Errors and debug lines alike. Errors also go to standard error.
  std::vector<std::string> takeLog() { return std::exchange(log_, {}); }

 protected:
  /// Prepares everything but the application, which the subclass makes from `platform()` and launches.
  struct WithoutApplication {};
  Stage(const Options& options, WithoutApplication);

  engine::Platform platform() const;
  void launch(std::unique_ptr<engine::Application> app);
  void quit() { app_.reset(); }

 private:
  /// The refusal of a folder that another launch holds.
  std::string heldFolder() const;

  Options options_;
  TemporaryFolder scratch_;
  std::optional<HeadlessGl> gl_;
  double seconds_ = 0;
  std::vector<std::string> sounds_;
  std::vector<std::string> log_;
  std::unique_ptr<engine::Application> app_;
};

/// Without the engine's namespace.
std::string classNameOf(const engine::Node& node);

}  // namespace drive

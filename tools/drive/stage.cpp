/*
 * Runs an application off screen, on a clock of its own. The constructor prepares the folders, the
 * GL context, the clock, the random sources and the log; `launch` then installs the application,
 * stores the preset values and starts it. `step` advances the clock and the application together,
 * and the waits, taps and drags are built on it. The searches walk the running scene afresh at
 * each call, and the pictures draw a frame before they read it.
 */
#include "drive/stage.h"

#include <GLES2/gl2.h>
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/engine.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/services/files.h"
#include "engine/services/store.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kDesignWidth = 320;

// Lists nodes from back to front: children with a z below zero, the node itself, then the rest.
// Children at -1, 0 and 2 give -1, the node, 0, 2. It relies on children being sorted by z, and a
// hidden node hides all that is under it.
void collect(Node& node, std::vector<Node*>& nodes) {
  if (!node.isVisible()) return;
  auto child = node.children().begin();
  for (; child != node.children().end() && (*child)->z() < 0; ++child) collect(**child, nodes);
  nodes.push_back(&node);
  for (; child != node.children().end(); ++child) collect(**child, nodes);
}

// Rounds to the nearest step, because the quotient of two doubles can fall just below a whole
// number.
int stepsIn(double seconds) { return static_cast<int>(std::lround(seconds / kStepSeconds)); }

}  // namespace

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "nursery-XXXXXX") {
  // `mkdtemp` writes the real name over the six X's, which must end the text, so the slash is
  // added only afterwards.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code the removal does not throw, as a destructor must not.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Stage::Stage(const Options& options, WithoutApplication) : options_(options) {
  if (options_.data.empty()) options_.data = scratch_.path();
  if (options_.assets.empty()) options_.assets = NURSERY_ASSETS;
  std::filesystem::create_directories(options_.data);
  // Refused before anything is made, as the shell refuses: a game that saved nothing would mislead whoever
  // plays it, to reproduce a fault say.
  if (Store::isHeld(std::filesystem::path(options_.data) / "")) throw std::runtime_error(heldFolder());

  // The final 0 leaves a driver that is already set in the environment alone.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  gl_.emplace(options.size.width, options.size.height);
  // The tolerance is for sums of many small steps, which can end a hair short: 2.9999999 seconds
  // should count as 3.
  setClock(
      [this] { return options_.now + static_cast<std::int64_t>(std::floor(seconds_ + kTimeTolerance)); });
  // One random source starts from the time and the other from the seed, so repeating a run takes
  // both.
  seedRandom48(options.now);
  replaceEntropy(options.seed);
  setLogSink([this](LogLevel level, const std::string& line) {
    log_.push_back(line);
    if (level == LogLevel::Error) std::cerr << line << '\n';
  });
}

Stage::Stage(const Options& options) : Stage(options, WithoutApplication{}) {
  launch(std::make_unique<Application>(platform()));
  const Size surface = director().surfaceSize();
  // The width is fixed and the height follows the surface: 640 by 1138 pixels give 320 by 569
  // points.
  director().setDesignSize({kDesignWidth, kDesignWidth * surface.height / surface.width});
  director().runScene(Scene::create());
}

Stage::~Stage() {
  // The application ends first, while its log and clock still work. Both callbacks hold `this`, so
  // they must be gone before the stage is.
  quit();
  setLogSink({});
  setClock({});
}

std::string Stage::heldFolder() const { return "another copy is already playing with " + options_.data; }

Platform Stage::platform() const {
  return {.assetRoot = std::filesystem::absolute(options_.assets),
          .writableFolder = std::filesystem::absolute(options_.data),
          .surfaceWidth = options_.size.width,
          .surfaceHeight = options_.size.height,
          .language = options_.language};
}

void Stage::launch(std::unique_ptr<Application> app) {
  app_ = std::move(app);
  if (store().heldElsewhere()) throw std::runtime_error(heldFolder());  // taken meanwhile
  audio().setListener([this](const std::string& name) { sounds_.push_back(name); });
  for (const auto& [key, value] : options_.store) store().setText(key, value);
  // Empties the presets as it tests them, so a second launch on this stage does not write them
  // over what the game has saved since.
  if (!std::exchange(options_.store, {}).empty()) store().flush();
  app_->start();
}

void Stage::step(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the application sees the new time during its step.
    seconds_ += kStepSeconds;
    app_->step();
  }
}

void Stage::wait(double seconds) { step(stepsIn(seconds)); }

bool Stage::waitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first step and again after the last: a limit of 3 steps
  // allows 4 tests, and a limit of 0 still allows one.
  for (int left = stepsIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    step();
  }
  return true;
}

void Stage::settle() {
  waitUntil([] { return !director().isChangingScene(); });
}

void Stage::tap(Vec2 point) {
  down(point);
  // Lets the game run a step with the finger down before it lifts.
  step();
  up(point);
  step();
}

void Stage::slide(Vec2 from, Vec2 to, int moves, int finger) {
  // Starts at 1 because the finger is already at `from`: 0 to 100 in 4 moves goes to 25, 50, 75
  // and 100. Pressing and lifting are left to the caller.
  for (int i = 1; i <= moves; ++i) {
    move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)), finger);
    step();
  }
}

void Stage::drag(Vec2 from, Vec2 to, int moves) {
  down(from);
  slide(from, to, moves);
  up(to);
  step();
}

void Stage::tilt(Acceleration reading) { input().setAcceleration(reading); }

void Stage::loseContext() {
  // The application must hear of the loss while the old context still exists; `emplace` destroys
  // it and makes the new one current.
  app_->contextWillBeLost();
  gl_.emplace(options_.size.width, options_.size.height);
  app_->contextRestored();
}

std::vector<Node*> Stage::nodes() const {
  std::vector<Node*> found;
  if (Scene* scene = director().runningScene()) collect(*scene, found);
  return found;
}

std::vector<Node*> Stage::findAll(std::string_view picture) const {
  // The slash makes the match cover a whole file name: `coin.png` finds `ui/coin.png` but not
  // `bigcoin.png`.
  const std::string inFolder = std::string("/").append(picture);
  std::vector<Node*> found = nodes();
  std::erase_if(found, [&](const Node* node) {
    const std::string name = node->pictureName();
    return name != picture && !name.ends_with(inFolder);
  });
  return found;
}

Node* Stage::find(std::string_view picture) const {
  const std::vector<Node*> found = findAll(picture);
  // The last one found is drawn last, and so is the one in front.
  return found.empty() ? nullptr : found.back();
}

Vec2 Stage::placeOf(std::string_view picture) const {
  if (const Node* node = find(picture)) return node->toWorld(node->center());
  throw std::runtime_error(std::string(picture) + " is not on the screen");
}

bool Stage::showsText(std::string_view text) const {
  return std::ranges::any_of(nodes(), [&](const Node* node) { return node->shownText() == text; });
}

Image Stage::shot() {
  app_->draw();
  Image image(options_.size.width, options_.size.height);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL hands over the bottom row first, so rows trade places around the middle; with 5 rows, 0 and
  // 4 swap, 1 and 3 swap, and 2 stays.
  for (int y = 0; y < image.height / 2; ++y) {
    std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
  }
  return image;
}

Pixel Stage::pixelAt(Vec2 point) {
  app_->draw();
  // From points to pixels: a surface 640 wide and a window of 320 double both coordinates.
  const Vec2 at = point * (director().surfaceSize().width / windowSize().width);
  Pixel pixel;
  glReadPixels(static_cast<int>(at.x), static_cast<int>(at.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
  return pixel;
}

int Stage::drawCalls() {
  // The renderer's count keeps running, so the difference is what one frame adds.
  const int before = renderer().drawCallCount();
  app_->draw();
  return renderer().drawCallCount() - before;
}

std::vector<std::string> Stage::takeMissing() { return files().takeUnusable(); }

std::string classNameOf(const Node& node) {
  // The demangled name is allocated with `malloc`, hence `std::free`.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  std::string_view name = demangled.get();
  // The order matters: `engine::(anonymous namespace)::Glow` loses both prefixes, one after the
  // other.
  for (const std::string_view prefix : {"engine::", "(anonymous namespace)::"}) {
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
  }
  return std::string(name);
}

}  // namespace drive

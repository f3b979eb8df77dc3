/*
 * Builds the engine's services, hands them out through free functions and drives them from the
 * shell's calls. `advance` turns passing time into whole steps; each step drains the main queue,
 * moves the director on and then releases the frame's objects. Fingers and the back key get
 * through only while `takesInput` agrees. The accessors all go through one shared pointer, so they
 * may be called only while an Application exists.
 */
#include "engine/app/application.h"

#include <algorithm>
#include <optional>

#include "engine/core/clock.h"
#include "engine/graphics/asset_pack.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/services/audio.h"
#include "engine/services/files.h"
#include "engine/services/main_queue.h"
#include "engine/services/notifications.h"
#include "engine/services/store.h"

namespace engine {
namespace {

constexpr int kLongestCatchUp = 6;  // steps

/// A frame this close to one step counts as exactly one, so that a 60 Hz display never shows 0 steps, then 2.
constexpr double kFrameJitter = 0.002;

/// In the order in which they need one another. Each is optional so that it can use those before it while it
/// is being made or destroyed.
struct Services {
  Platform platform;
  std::optional<Files> files;
  std::optional<Store> store;
  std::optional<Audio> audio;
  std::optional<AssetPack> assetPack;
  std::optional<Renderer> renderer;
  NotificationCenter notifications;
  Input input;
  std::optional<Director> director;
};

Services* services = nullptr;

}  // namespace

const Platform& platform() { return services->platform; }
Files& files() { return *services->files; }
Store& store() { return *services->store; }
Audio& audio() { return *services->audio; }
AssetPack& assetPack() { return *services->assetPack; }
Renderer& renderer() { return *services->renderer; }
NotificationCenter& notifications() { return services->notifications; }
Input& input() { return services->input; }
Director& director() { return *services->director; }

void showMessageBox(const std::string& text, const std::string& title) {
  if (platform().showMessageBox) platform().showMessageBox(text, title);
}

Application::Application(Platform place) {
  // The pointer is set before the services are made, because the lines below already call
  // `platform()` and `files()`.
  services = new Services{.platform = std::move(place)};
  services->files.emplace(platform().assetRoot, platform().writableFolder);
  services->store.emplace(files().writableFolder());
  services->audio.emplace();
  services->assetPack.emplace();
  services->renderer.emplace();
  services->director.emplace(platform().surfaceWidth, platform().surfaceHeight);
}

Application::~Application() {
  // The scene and the frame's objects go first, while every service still exists for their
  // destructors. `delete` then destroys the services in reverse order, and the pointer is cleared
  // only after that.
  director().runScene(nullptr);
  releaseFrameObjects();
  delete services;
  services = nullptr;
}

void Application::start() {
  didStart();
  releaseFrameObjects();
}

void Application::advance(double seconds) {
  // A frame of 0.0155 s counts as one step, while one of 0.0069 s is added up as it is.
  if (std::abs(seconds - kStepSeconds) < kFrameJitter) seconds = kStepSeconds;
  // The cap is 0.1 s, so a stall of 2 s yields six steps and the rest is dropped.
  unspentSeconds_ = std::min(unspentSeconds_ + seconds, kLongestCatchUp * kStepSeconds);
  // A scene on its way out may have handed its nodes on, so even a fast display must not show it again.
  if (director().isSceneChangeAsked()) unspentSeconds_ = std::max<double>(unspentSeconds_, kStepSeconds);
  // The tolerance stops a rounding error just below a full step from delaying that step to the
  // next frame.
  for (; unspentSeconds_ >= kStepSeconds - kTimeTolerance; unspentSeconds_ -= kStepSeconds) step();
}

void Application::step() {
  // `advance` still spends the time while paused, so none of it is caught up after `resume`.
  if (paused_) return;
  drainMainQueue();
  director().step();
  releaseFrameObjects();
}

void Application::draw() { director().draw(); }

bool Application::takesInput() const { return !paused_ && !director().isChangingScene(); }

void Application::fingerDown(int id, Vec2 position) {
  if (takesInput()) input().fingerDown(id, position);
}

void Application::fingerMove(int id, Vec2 position) {
  if (takesInput()) input().fingerMove(id, position);
}

void Application::fingerUp(int id, Vec2 position) {
  if (takesInput()) {
    input().fingerUp(id, position);
  } else {
    // A finger that went down before input was dropped must not stay down once it is lifted.
    input().cancelFinger(id);
  }
}

void Application::pressBackKey() {
  if (takesInput()) input().pressBackKey();
}

void Application::pause() {
  if (std::exchange(paused_, true)) return;
  input().cancelAllFingers();
  audio().setEffectsPaused(true);
  didEnterBackground();
  notifications().post(kEnteredBackground);
  // Comes last, so that textures are preserved after the hook and the listeners have run.
  contextWillBeLost();
}

void Application::resume() {
  if (!std::exchange(paused_, false)) return;
  audio().setEffectsPaused(false);
  willEnterForeground();
}

void Application::contextWillBeLost() { Texture::preserveAll(); }

void Application::contextRestored() {
  // Renderer first, then textures, then the notice, so that listeners find both rebuilt.
  renderer().createResources();
  Texture::restoreAll();
  notifications().post(kContextRestored);
}

}  // namespace engine

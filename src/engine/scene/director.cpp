/*
 * Runs the scenes and maps the surface to the window. Pushing and popping only edit the stack and
 * raise a flag; the next step compares the top of the stack with the running scene and makes the
 * swap, so several requests in one frame end in one change. A step then advances the running
 * scene's nodes in fixed phases, and drawing lays the fading picture of the old scene over the new
 * one.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/render_texture.h"

namespace engine {
namespace {

constexpr ColorF kBackdrop{0, 0, 0, 1};

}  // namespace

Director::Director(int surfaceWidth, int surfaceHeight)
    : surfaceWidth_(surfaceWidth), surfaceHeight_(surfaceHeight), designSize_(surfaceSize()) {}

Director::~Director() = default;

Size Director::surfaceSize() const {
  return {static_cast<float>(surfaceWidth_), static_cast<float>(surfaceHeight_)};
}

void Director::setSurfaceSize(int width, int height) {
  surfaceWidth_ = width;
  surfaceHeight_ = height;
}

PixelArea Director::windowArea() const {
  const PixelArea whole{0, 0, surfaceWidth_, surfaceHeight_};
  if (designSize_.width <= 0 || designSize_.height <= 0) return whole;
  // The tighter side decides the scale. A design of 480 by 320 on a surface of 1136 by 640 has
  // ratios 2.37 and 2, so the window is 960 by 640 and starts at x = 88.
  const float scale = std::min(surfaceWidth_ / designSize_.width, surfaceHeight_ / designSize_.height);
  // Rounded, a surface of the design size's shape is all window.
  const int width = std::min(surfaceWidth_, static_cast<int>(std::lround(designSize_.width * scale)));
  const int height = std::min(surfaceHeight_, static_cast<int>(std::lround(designSize_.height * scale)));
  return {(surfaceWidth_ - width) / 2, (surfaceHeight_ - height) / 2, width, height};
}

std::optional<Vec2> Director::pointAt(float x, float y) const {
  const PixelArea area = windowArea();
  // Positions count down from the top while the area's y counts up from the bottom, so its upper
  // edge is worked out here. The right and lower edges are exclusive.
  const float top = static_cast<float>(surfaceHeight_ - area.y - area.height);
  const bool onWindow = x >= area.x && x < area.x + area.width && y >= top && y < top + area.height;
  return onWindow ? std::optional(nearestPointAt(x, y)) : std::nullopt;
}

Vec2 Director::nearestPointAt(float x, float y) const {
  const PixelArea area = windowArea();
  // With the window at x = 88 and 960 by 640 on a surface 640 high, position (568, 160) gives the
  // fractions 0.5 and 0.75. The clamp brings a position on a bar to the edge.
  const float fromLeft = (x - area.x) / area.width;
  const float fromBottom = (surfaceHeight_ - y - area.y) / area.height;
  return designSize_.at(std::clamp(fromLeft, 0.0f, 1.0f), std::clamp(fromBottom, 0.0f, 1.0f));
}

void Director::runScene(Scene* scene) {
  stack_.assign(1, scene);
  fadeAsked_ = 0;
  fade_ = {};
  applySceneChange();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
  // An empty stack makes the pop do nothing, so this can also bring the first scene.
  popScene();
  pushScene(scene);
  fadeAsked_ = fadeSeconds;
}

void Director::pushScene(Scene* scene) {
  stack_.emplace_back(scene);
  changeAsked_ = true;
}

void Director::popScene() {
  if (stack_.empty()) return;
  keepForFrame(stack_.back());
  lastPopped_ = stack_.back();
  stack_.pop_back();
  changeAsked_ = true;
}

void Director::applySceneChange() {
  changeAsked_ = false;
  const float fadeSeconds = std::exchange(fadeAsked_, 0);
  // A stack that was popped empty gets its last scene back. That scene is normally still running,
  // so the comparison below ends the change without leaving the stage.
  if (const Ref<Scene> last = std::exchange(lastPopped_, nullptr); stack_.empty()) stack_.push_back(last);
  const Ref<Scene> next = stack_.back();
  if (next == running_) return;

  // Done while the old scene is still on the stage, so its nodes hear the cancellation.
  input().cancelAllFingers();
  if (running_) {
    running_->exitStage();
    // A scene that is merely covered stays in the stack and keeps its actions and timers for its
    // return.
    if (std::ranges::count(stack_, running_) == 0) running_->cleanUp();
    keepForFrame(running_);
    fade_ = fadeSeconds > 0 ? Fade{.scene = running_, .duration = fadeSeconds} : Fade{};
  }
  running_ = next;
  if (running_) running_->enterStage();
}

void Director::step() {
  ++steps_;
  if (changeAsked_) applySceneChange();
  // The tolerance absorbs rounding in the sum of steps, which could otherwise make the fade last
  // one step longer.
  if (fade_.scene && (fade_.elapsed += kStepSeconds) >= fade_.duration - kTimeTolerance) fade_ = {};
  if (!running_) return;

  // The list is fixed before any callback runs, so a node added during the step is first advanced
  // in the next one.
  gatherBusyNodes(*running_);
  input().deliverAcceleration();
  for (Node* node : busy_) node->agenda_.advanceActions(*node);
  for (Node* node : busy_) {
    // An action or an earlier update may have switched this node off or taken it from the stage.
    if (node->updating_ && node->onStage_) node->update();
  }
  for (Node* node : busy_) node->agenda_.advanceTimers(*node);
  busy_.clear();
}

void Director::gatherBusyNodes(Node& node) {
  if (node.updating_ || !node.agenda_.isEmpty()) {
    node.agenda_.beginStep();
    busy_.push_back(&node);
  }
  for (Node* child : node.children_) gatherBusyNodes(*child);
}

void Director::draw() {
  renderer().beginWindow(designSize_, windowArea());
  renderer().clear(kBackdrop);
  if (running_) running_->visit(renderer(), {});
  if (fade_.scene) drawFade();
  renderer().end();
}

// The old scene fades as one picture; drawn piece by piece, its pieces would show through one another.
void Director::drawFade() {
  // Painted at the first drawn frame of the fade and reused after that. The opaque backdrop
  // beneath it hides the new scene until the opacity falls; halfway through, it is at half of
  // `kOpaque`.
  if (!fade_.picture) {
    fade_.picture = RenderTexture::create({std::ceil(designSize_.width), std::ceil(designSize_.height)});
    fade_.picture->setAnchor({0, 0});
    fade_.picture->clear(kBackdrop);
    fade_.picture->stamp(*fade_.scene);
  }
  fade_.picture->setOpacity(static_cast<int>(kOpaque * (1 - fade_.elapsed / fade_.duration)));
  fade_.picture->visit(renderer(), {});
}

}  // namespace engine

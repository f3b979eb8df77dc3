#include "engine/scene/director.h"

#include <algorithm>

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

void Director::runScene(Scene* scene) {
  stack_.assign(1, scene);
  fadeAsked_ = 0;
  fade_ = {};
  applySceneChange();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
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
  if (const Ref<Scene> last = std::exchange(lastPopped_, nullptr); stack_.empty()) stack_.push_back(last);
  const Ref<Scene> next = stack_.back();
  if (next == running_) return;

  input().cancelAllFingers();
  if (running_) {
    running_->exitStage();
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
  if (fade_.scene && (fade_.elapsed += kStepSeconds) >= fade_.duration - kTimeTolerance) fade_ = {};
  if (!running_) return;

  gatherBusyNodes(*running_);
  input().deliverAcceleration();
  for (Node* node : busy_) node->agenda_.advanceActions(*node);
  for (Node* node : busy_) {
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
  renderer().beginWindow(designSize_, surfaceWidth_, surfaceHeight_);
  renderer().clear(kBackdrop);
  if (running_) running_->visit(renderer(), {});
  if (fade_.scene) drawFade();
  renderer().end();
}

// The old scene fades as one picture; drawn piece by piece, its pieces would show through one another.
void Director::drawFade() {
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

/*
 * Adds the tray, the locks and the blinking arrows to the shared room. The first tray tool is
 * ready at once and the rest wait, tinted, until the shared task code gives them their turn. A
 * lock is an unseen button over its tool that leads to the coin dialog. When the last task is
 * ticked, Next replaces Skip.
 */
#include "care/activity/arrow_activity.h"

#include "engine/engine.h"
#include "kit/app/sounds.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

constexpr const char* kArrow = "ui_jt 2.png";
constexpr int kToolZ = 3;
constexpr int kLockZ = 2;
constexpr int kArrowZ = 30;

}  // namespace

ArrowActivity::ArrowActivity(Scene& scene, const RoomSetup& setup)
    : Activity(scene, setup,
               {.clickSound = sounds::kMainButton, .homeSeconds = 0.3f, .bannerSeconds = 0.3f}) {}

Sprite* ArrowActivity::addTray(const char* picture, float stretch, float sink) {
  Sprite* tray =
      toolLayer_->add(Sprite::create(picture), {.at = kSizeDevice.at(0.5f, -sink), .anchor = {0.5f, 0}});
  tray->setScaleX(stretch);
  return tray;
}

Tool* ArrowActivity::addTrayTool(const ToolSetup& setup, Placement placement, ToolHandlers handlers) {
  // Turns fractions of the design size into a position; a placement without one lands in the
  // bottom-left corner.
  placement.at = kSizeDevice.at(placement.at.value_or(Vec2{}));
  placement.z = kToolZ;
  Tool* tool = addTool(*toolLayer_, setup, placement, std::move(handlers));
  // True only for the first call, which also clears the flag.
  if (std::exchange(trayIsEmpty_, false)) {
    tool->setTouchEnabled(true);
  } else {
    tool->setColor(kWaitingTint);
  }
  return tool;
}

void ArrowActivity::toolsAddLockItem(Tool* tool, const Price& price) {
  const char* picture = tool->setup().picture;
  // The cover uses the tool's own picture, so it has the tool's size, and an opacity of 0 keeps it
  // from being seen.
  auto* cover = MenuItem::create(picture, picture, {this, &ArrowActivity::toolsUnLockMenuCallback, tool});
  addButton(*tool, cover, {.at = tool->center(), .opacity = 0, .z = kLockZ});
  PZUtilities::addLockOnNode(*cover);
  // The button's parent is handed over as the badge, so a purchase removes the whole cover.
  lockTool(tool, price, cover->parent());
}

void ArrowActivity::showPrompt(Prompt& prompt, Node& target, Vec2 place, ArrowStyle style) {
  if (prompt) return;
  prompt.sprite_ =
      target.add(Sprite::create(kArrow),
                 {.at = place, .anchor = {0, 0}, .scale = style.scale, .opacity = 0, .z = kArrowZ});
  // One blink of the large arrow lasts 0.3 + 0.1 + 0.5 + 0.1 = 1 second.
  prompt->run(forever(sequence(fadeIn(0.3f), delay(style.holdSeconds), fadeOut(0.5f), delay(0.1f))));
}

void ArrowActivity::showChestPrompt(Prompt& prompt) {
  showPrompt(prompt, *baby_->torso(), pixels(210, 458), kSmallArrow);
}

void ArrowActivity::onTaskDone(Tool* tool) {
  if (checkToolUsedFinish()) showNextButton();
  Activity::onTaskDone(tool);
}

void ArrowActivity::placeBanner(Sprite* banner) {
  bannerLayer_->add(banner,
                    {.at = kSizeDevice.at(1, 1) - strip_->size().at(0, 1) - banner->size().at(0.5f, 1)});
}

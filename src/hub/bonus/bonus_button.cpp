/*
 * Keeps a menu button in step with the wait for the next daily bonus. Once on stage, it refreshes
 * ten times a second: each refresh works out the seconds left from the stored start of the wait,
 * rewrites the label if needed and hands the outcome to setEnabled, which swaps the countdown for
 * a pulsing glow. The time comes from the clock and not from counted ticks, so late or missed
 * refreshes do not stretch the wait.
 */
#include "hub/bonus/bonus_button.h"

#include <algorithm>

#include "engine/engine.h"
#include "hub/rules.h"
#include "kit/app/progress.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

constexpr const char* kGlow = "b4.png";
constexpr int kGlowTag = 100;

}  // namespace

YRBonusMenuItem::YRBonusMenuItem(const Picture& normal, const Picture& pressed, const Picture& disabled,
                                 Callback onTap)
    : MenuItem(normal, pressed, std::move(onTap)) {
  setPictures(normal, pressed, disabled);
  const TextStyle style{.font = "Helvetica-Bold", .size = 25 * sizeScale, .box = Size{106, 26} * sizeScale};
  countdown_ = add(Label::create("", style), {.at = center(), .anchor = {0.5f, 1}, .z = 10});
}

std::optional<int> YRBonusMenuItem::getLastTimeCountdown() {
  const int wait = rules::bonusWait(progress::bonusesTaken());
  // A start below 1 means that no wait is on record, so merely asking for the time left starts one
  // and books its notification.
  if (!(progress::bonusWaitStart() >= 1)) {
    progress::startBonusWait();
    PZUtilities::sendLifeFullNotification(wait);
  }
  const double elapsed = static_cast<double>(now()) - std::trunc(progress::bonusWaitStart());
  if (elapsed < 0) return std::nullopt;
  // An overdue wait counts as 0: with a wait of 3600 and 3700 elapsed, -100 is raised to 0.
  return static_cast<int>(std::max(0.0, wait - elapsed));
}

std::string YRBonusMenuItem::formatlastTime(int seconds) {
  // For 3725: 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 5 are left over.
  return format("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void YRBonusMenuItem::onEnter() {
  if (progress::bonusesTaken() >= progress::kBonusLimit) {
    setVisible(false);
    return;
  }
  refresh();
  schedule(&YRBonusMenuItem::refresh, 0.1f);
}

void YRBonusMenuItem::refresh() {
  const int secondsLeft = getLastTimeCountdown().value_or(0);
  const std::string text = formatlastTime(secondsLeft);
  // The text changes about once a second but is checked ten times, so most refreshes leave the
  // label alone.
  if (text != countdown_->shownText()) countdown_->setText(text);
  setEnabled(secondsLeft == 0);
}

void YRBonusMenuItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  countdown_->setVisible(!enabled);
  // Finding the glow by its tag lets repeated calls with the same state pass without adding a
  // second one.
  Node* glow = childWithTag(kGlowTag);
  if (enabled && !glow) {
    glow = add(Sprite::create(PZUtilities::getBonusPath(kGlow)), {.at = center(), .z = -1, .tag = kGlowTag});
    glow->run(forever(sequence(fadeOut(0.3f), fadeIn(0.3f))));
  } else if (!enabled && glow) {
    glow->removeFromParent();
  }
}

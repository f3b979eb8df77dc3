/*
 * Starts a drag only when neither the lock nor a suspension bars it, and cancels a held one on
 * suspension.
 */
#include "care/activity/tool.h"

Tool::Tool(const ToolSetup& setup, ToolHandlers handlers)
    : YRTouchableSprite(setup.picture), setup_(setup), handlers_(std::move(handlers)) {
  if (setup.icon) resultPicture = setup.icon;
  coinValue = setup.coins;
}

void Tool::setSuspended(bool suspended) {
  suspended_ = suspended;
  if (suspended) touchCancelled(grip_);
}

bool Tool::touchBegan(const engine::Touch& touch) {
  if (locked_ || suspended_ || !YRTouchableSprite::touchBegan(touch)) return false;
  // Kept for `setSuspended`, which receives no touch.
  grip_ = touch;
  return true;
}

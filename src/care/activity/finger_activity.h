#pragma once

#include "care/activity/activity.h"
#include "care/activity/prompt.h"

/// The family of the feeding and diaper rooms. A finger swipes from the tool to its target until that is
/// reached, a lock is a badge that the room's own touch tests, and the room shows Next when its last step
/// ends.
class FingerActivity : public Activity {
 protected:
  FingerActivity(engine::Scene& scene, const char* name, const char* background);

  /// The tray, stretched across the window. The tools are its children.
  void addTray(const char* picture);
  /// After the tools.
  void addBookAndGiftButton();
  /// Hangs a lock on `holder`, which is the tool or its box, unless the tool was bought before.
  void addLock(Tool* tool, const Price& price, engine::Node* holder);

  /// Shows a finger that swipes between two points of the window, unless the prompt holds one already.
  void HomeShowPrompt(Prompt& prompt, engine::Vec2 from, engine::Vec2 to, int z = 10);
  static void HomeChangePrompt(Prompt& prompt) { prompt.remove(); }

  /// Whether the two places are less than `reach` apart on each axis.
  static bool isWithin(engine::Vec2 place, engine::Vec2 target, engine::Size reach);
  /// The tissue's strokes to and fro over a mark of that width; they take 1.4 s.
  static engine::ActionPtr wipe(float width);

  /// Offers the locked tool when the finger is on its holder, so an override calls this one.
  void fingerDown(const engine::Touch& touch) override;
  /// Once every task is done: a cheer, and four balloons that rise over the room.
  void isPassTheLevel();

  engine::Sprite* tray_ = nullptr;

 private:
  void placeBanner(engine::Sprite* banner) override;
  void onToolPurchaseSucceeded(int tag) override;

  Tool* lockedTool_ = nullptr;
  engine::Node* lockHolder_ = nullptr;
};

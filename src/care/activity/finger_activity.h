#pragma once

#include "care/activity/activity.h"
#include "care/activity/element.h"
#include "care/activity/prompt.h"

/// The family of the feeding and diaper rooms. A finger swipes from the tool to its target until that is
/// reached, a lock is a badge that the room's own touch tests, and the room shows Next when its last step
/// ends.
class FingerActivity : public Activity {
 protected:
  /// What the tissue is to wipe away. `wiping` may be left empty; `gone` removes the sprite.
  struct Mess {
    engine::Sprite* sprite = nullptr;
    /// How near the tissue must come to its middle.
    engine::Size reach;
    engine::Callback wiping;
    engine::Callback gone;
  };

  /// How near a tool must come to a point that it is aimed at.
  static constexpr engine::Size kReach = engine::Size{50, 50} * sizeScale;

  FingerActivity(engine::Scene& scene, const char* name, const char* background);

  /// The tray, stretched across the window. The tools are its children.
  void addTray(const char* picture);
  /// Stands a box on the tray, at fractions of it, grey until its tool's turn.
  engine::Sprite* addBox(const char* picture, engine::Vec2 place, int z = 0);
  /// The box, and the tissue that lies unseen over it until it is pulled.
  void addTissues(const char* banner, int coins, float across, int boxZ);
  /// After the tools.
  void addBookAndGiftButton();
  /// Hangs a lock on `holder`, which is the tool or its box, unless the tool was bought before.
  void addLock(Tool* tool, const Price& price, engine::Node* holder);

  /// Shows the finger, swiping between two points of the window, unless it is shown already.
  void HomeShowPrompt(engine::Vec2 from, engine::Vec2 to, int z = 10);
  void HomeChangePrompt() { finger_.remove(); }
  /// The tool is on target: its drag ends, and the finger goes.
  void takeOver(Tool* tool);
  using Activity::afterMovetooTarget;
  /// Also takes away the element that the tool has treated, unless every task is done already.
  void afterMovetooTarget(KWA_Element& element, Tool* tool);
  /// The turn of a tool that is kept in a box: it is the box that pulses.
  static void openBox(engine::Sprite* box, Tool* tool);

  /// A point of another node in the tray's space, where the tools move.
  engine::Vec2 onTray(const engine::Node& node, engine::Vec2 point) const {
    return node.convert(point, *tray_);
  }
  /// In the window.
  static engine::Vec2 middleOf(const engine::Node& node) { return node.toWorld(node.center()); }
  /// Whether the tool is less than `reach` from a point of its parent, on each axis.
  static bool isNear(const Tool* tool, engine::Vec2 target, engine::Size reach = kReach);

  // Three ways back to the tray. The last two end in `toolMoveToDeskCallback`.

  void slideHome(Tool* tool) { tool->run(goHome(tool)); }
  void returnUnused(Tool* tool);
  void returnAfterUse(Tool* tool);
  /// Stows the tissue, so an override calls this one.
  virtual void toolMoveToDeskCallback(Tool* tool);

  /// The tissue's turn. Its task is ticked when the mess is gone and it is back in its box.
  void offerTissue(Mess mess);
  virtual void pullTissue();

  /// Offers the locked tool when the finger is on its holder, so an override calls this one.
  void fingerDown(const engine::Touch& touch) override;
  /// Once every task is done: a cheer, and four balloons that rise over the room.
  void isPassTheLevel();

  engine::Sprite* tray_ = nullptr;
  engine::Sprite* tissueBox_ = nullptr;
  Tool* tissue_ = nullptr;

 private:
  void onEnter() override;
  void placeBanner(engine::Sprite* banner) override;
  void onToolPurchaseSucceeded(int tag) override;

  void moveZhijin();
  void dropTissue();
  void endWipe();

  void isPassTheLevelCallback(engine::Node* balloon) { balloon->removeFromParent(); }

  /// The steps come strictly one after another, so one finger serves them all.
  Prompt finger_;
  Mess mess_;
  Tool* lockedTool_ = nullptr;
  Price price_{};
  engine::Node* lockHolder_ = nullptr;
};

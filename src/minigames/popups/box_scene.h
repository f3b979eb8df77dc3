#pragma once

#include "engine/widgets/menu.h"
#include "minigames/frame/widgets.h"

/// A row of boxes of which one holds the prop that is being played for. The box that is picked opens, and the
/// prop is kept if it was inside. It is pushed over the hub page, which a win leaves too.
class MiniGameBoxScene : public MiniGameBaseLayer {
 public:
  static engine::Scene* scene(int boxes);

  explicit MiniGameBoxScene(int boxes);

 private:
  void InitBox(int boxes);
  void OpenBox(engine::Vec2 place, bool won);
  void liftLid();
  void showOutcome();
  void awardProp();
  void DoneProcess();

  engine::Sprite* bar_;
  engine::MenuItem* doneButton_;
  engine::Menu* boxMenu_ = nullptr;  // until one is picked
  engine::Sprite* chosenBox_ = nullptr;
  bool won_ = false;
};

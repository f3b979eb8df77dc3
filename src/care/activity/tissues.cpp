// The wipe with a tissue, which both rooms of the finger family have.

#include "care/activity/finger_activity.h"
#include "engine/engine.h"

using namespace engine;

namespace {

constexpr const char* kTissueBox = "ws_xzl_zj.png";
constexpr const char* kTissue = "ws_tool_zj.png";
constexpr const char* kTissueIcon = "ui_tsbic_8.png";
/// In the box's space.
constexpr Vec2 kTopOfTissue = pixels(90, 128);

}  // namespace

void FingerActivity::addTissues(const char* banner, int coins, float across, int boxZ) {
  tissueBox_ = addBox(kTissueBox, {across, 0.1f}, boxZ);
  // The tissue is a child of the tray, not of the box, so the point over the box is converted. The
  // anchor hangs it by its top edge.
  tissue_ = addTool(*tray_, {.picture = kTissue, .banner = banner, .icon = kTissueIcon, .coins = coins},
                    {.at = onTray(*tissueBox_, kTopOfTissue), .anchor = {0.5f, 1}, .opacity = 0, .z = 3},
                    {.grabbed = {this, &FingerActivity::pullTissue},
                     .moved = {this, &FingerActivity::moveZhijin},
                     .dropped = {this, &FingerActivity::dropTissue}});
}

void FingerActivity::offerTissue(Mess mess) {
  // Must be set before the tissue can be dragged, because every move reads the mess's sprite.
  mess_ = std::move(mess);
  openBox(tissueBox_, tissue_);
  HomeShowPrompt(middleOf(*tissueBox_), middleOf(*mess_.sprite));
}

void FingerActivity::pullTissue() {
  tissue_->setOpacity(kOpaque);
  tissueBox_->stopActions();
}

void FingerActivity::dropTissue() {
  // Hidden first, so the slide back is not seen.
  tissue_->setOpacity(0);
  slideHome(tissue_);
}

void FingerActivity::moveZhijin() {
  Sprite* mess = mess_.sprite;
  const Vec2 target = onTray(*mess, mess->center());
  if (!isNear(tissue_, target, mess_.reach)) return;

  // The drag ends here, so neither this test nor `dropTissue` runs during the wipe.
  takeOver(tissue_);
  tissue_->setPosition(target);
  const Vec2 across{mess->width(), 0};
  // The strokes take 0.2 + 3 * 0.4 = 1.4 seconds, as long as the mess takes to fade, and end half
  // a width right of its middle.
  tissue_->run(sequence(moveBy(0.2f, across * -0.5f), moveBy(0.4f, across), moveBy(0.4f, -across),
                        moveBy(0.4f, across), call(this, &FingerActivity::endWipe)));
  mess->run(fadeOut(1.4f));
  mess_.wiping();
}

void FingerActivity::endWipe() {
  // `mess_` is emptied before `gone` runs, so a new mess offered from there is kept.
  std::exchange(mess_, {}).gone();
  returnAfterUse(tissue_);
}

void FingerActivity::toolMoveToDeskCallback(Tool* tool) {
  // Other tools come home through here too.
  if (tool != tissue_) return;
  tissue_->setOpacity(0);
  removeIconPicture();
  afterMovetooTarget(tissue_);
}

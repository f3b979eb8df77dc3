// The feeding room's set-up; what its tools do is in kitchen_steps.cpp and bedside_steps.cpp.

#include "care/feeding/feed_scene.h"

#include "engine/engine.h"

using namespace engine;

namespace {

using Room = KWA_BabyFeedScene;

constexpr const char* kKitchen = "ui_bg_3.jpg";
constexpr const char* kBedroom = "ui_bg_4.jpg";
constexpr const char* kBed = "ui_bed_1.png";
constexpr const char* kTray = "ui_xzl_2.png";
constexpr const char* kBottleStand = "ws_xzl_np.png";
constexpr const char* kBottleBack = "ws_tool_np_2.png";
constexpr const char* kPowderCan = "ws_xzl_nfg.png";
constexpr const char* kTissueBox = "ws_xzl_zj.png";

constexpr ToolSetup kBottle{.picture = "ws_tool_np_1.png"};
constexpr ToolSetup kCap{.picture = "ws_tool_npg.png"};
constexpr ToolSetup kSpoon{
    .picture = "ws_tool_szn.png", .banner = "tsb_ws_1.png", .icon = "ui_tsbic_2.png", .coins = 2};
constexpr ToolSetup kWaterCup{
    .picture = "ws_tool_bz.png", .banner = "tsb_ws_2.png", .icon = "ui_tsbic_1.png", .coins = 3};
constexpr ToolSetup kFeedingBottle{
    .picture = "ws_tool_hn_1.png", .banner = "tsb_ws_3.png", .icon = "ui_tsbic_3.png", .coins = 2};

constexpr const char* kTissueBanner = "tsb_ws_4.png";
constexpr int kTissueCoins = 8;
constexpr Price kTissuePrice{.key = "TOOL_HENAI_ZHIJIN", .coins = 10, .picture = kTissueBox};

constexpr float kCupScaleOnTray = 0.5f;

}  // namespace

// The rooms come first, as they hold the baby, and the prompt comes last, as it needs the bottle
// on the tray.
KWA_BabyFeedScene::KWA_BabyFeedScene(Scene& scene) : FingerActivity(scene, "KWA_BabyFeedScene", kKitchen) {
  addRooms();
  initTool();
  addBookAndGiftButton();
  promptForBottle();
}

// Both rooms are stretched to the window, and the bedroom waits to the right of it. The bed undoes the
// stretch.
void KWA_BabyFeedScene::addRooms() {
  const Size window = windowSize();
  kitchen_ = add(Sprite::create(kKitchen), {.anchor = {0, 0}});
  // Its left edge starts at the window's right edge, and it sits 100 pixels lower; the slide to
  // the bedroom changes only its x.
  bedroom_ = add(Sprite::create(kBedroom), {.at = window.at(1, 0) + pixels(0, -100), .anchor = {0, 0}});
  Sprite* bed =
      bedroom_->add(Sprite::create(kBed), {.at = bedroom_->size().at(0.5f, 0), .anchor = {0.5f, 0}});

  // Worked out from the kitchen's picture and used for both rooms. A window 1200 wide over a
  // picture 800 wide gives 1.5.
  const Vec2 stretch{window.width / kitchen_->width(), window.height / kitchen_->height()};
  kitchen_->setScale(stretch.x, stretch.y);
  bedroom_->setScale(stretch.x, stretch.y);
  // With a stretch of 1.5 the bed gets 1/1.5, and the two cancel out. The baby, who hangs on the
  // bed, therefore keeps her true proportions as well.
  bed->setScale(1 / stretch.x, 1 / stretch.y);
  initBody(*bed);
}

void KWA_BabyFeedScene::initBody(Node& bed) {
  addBaby(bed, Baby::Setting::Feeding);
  baby_->startBlinking();
}

// Only the bottle can be touched at the start; the cup and the spoon wait in grey, and the feeding
// bottle stays transparent until the bedroom.
void KWA_BabyFeedScene::initTool() {
  addTray(kTray);
  addBottle();
  addPowder();

  waterCup_ =
      addTool(*tray_, kWaterCup, {.at = tray_->size().at(0.6f, 0.6f), .scale = kCupScaleOnTray, .z = 4},
              {.moved = {this, &Room::moveShuiBei}, .dropped = {this, &Room::dropWaterCup}});
  waterCup_->setColor(kWaitingTint);

  // It is anchored at the tip of its teat.
  feedingBottle_ = addTool(*tray_, kFeedingBottle, {.anchor = {0.5f, 0.734f}, .opacity = 0, .z = 4},
                           {.grabbed = {this, &Room::showFeedingBottleInHand, true},
                            .moved = {this, &Room::moveFixedMilk},
                            .dropped = {this, [this] { returnUnused(feedingBottle_); }}});
  // Has to come before the lock, which needs both the tissue and its box.
  addTissues(kTissueBanner, kTissueCoins, 0.85f, 3);
  // What is locked is the tissue, but the lock is put on the box, the part that stands on the
  // tray.
  addLock(tissue_, kTissuePrice, tissueBox_);
}

void KWA_BabyFeedScene::addBottle() {
  bottleStand_ =
      tray_->add(Sprite::create(kBottleStand), {.at = tray_->size().at(0.15f, 0.98f), .anchor = {0.5f, 1}});
  // The bottle is anchored at its foot, so this point is where it stands. Scaling it later leaves
  // the foot in place.
  const Vec2 foot = onTray(*bottleStand_, bottleStand_->size().at(0.5f, 0));
  bottle_ = addTool(*tray_, kBottle, {.at = foot, .anchor = {0.5f, 0}, .z = 6},
                    {.grabbed = {this, &Room::showBottleInHand, true},
                     .moved = {this, &Room::moveNaiPing},
                     .dropped = {this, [this] { returnUnused(bottle_); }}});
  // The back is drawn behind the bottle at -3 and the cap in front at 3. Both are its children and
  // travel with it.
  bottleBack_ = bottle_->add(Sprite::create(kBottleBack), {.at = bottle_->center(), .z = -3});
  // A tool that hangs on another tool: its place is a fraction of the bottle's size, so it stays
  // right wherever the bottle goes.
  cap_ = addTool(*bottle_, kCap, {.at = bottle_->size().at(kCapPlace), .anchor = {0.5f, 0}, .z = 3},
                 {.moved = {this, &Room::moveNaiPingGai}, .dropped = {this, [this] { slideHome(cap_); }}});
  // Comes after the back and the cap are added. The same call is made whenever the bottle returns
  // to the tray.
  showBottleInHand(false);
  bottle_->setTouchEnabled(true);
}

void KWA_BabyFeedScene::addPowder() {
  powderCan_ = addBox(kPowderCan, {0.38f, 0.1f}, 5);
  // The place is read off the powder can, but the spoon hangs on the tray, so its position has to
  // be converted to the tray's space.
  spoon_ =
      addTool(*tray_, kSpoon, {.at = onTray(*powderCan_, pixels(66, 130)), .anchor = {0.2f, 0.07f}, .z = 5},
              {.moved = {this, &Room::moveNaiFen}, .dropped = {this, [this] { slideHome(spoon_); }}});
  spoon_->setColor(kWaitingTint);
}

void KWA_BabyFeedScene::dropWaterCup() {
  // Back to half size before the slide, or the cup would travel home as large as it was held.
  waterCup_->setScale(kCupScaleOnTray);
  slideHome(waterCup_);
}

// Passes the turn on: powder, then water, then the cap; after the feed the tissue, and after the
// tissue the button to go on. The bottle and the cap have no line here, so finishing them starts
// nothing from this place.
void KWA_BabyFeedScene::onTaskDone(Tool* tool) {
  if (tool == spoon_) offerWater();
  if (tool == waterCup_) offerCap();
  if (tool == feedingBottle_) offerTissueForStain();
  if (tool == tissue_) showNextButton();
}

// The fractions pick a point on the node, so {0.5, 0.5} is its middle, while the target has to be
// in world coordinates already.
void KWA_BabyFeedScene::pointOut(const Node& from, Vec2 fractions, Vec2 target) {
  HomeShowPrompt(from.toWorld(from.size().at(fractions)), target);
}

void KWA_BabyFeedScene::toolMoveToDeskCallback(Tool* tool) {
  // The shared handling runs first, then the tool's own. This is reached after unused returns too,
  // so the methods called below have to tell a finished step from a tool merely put back.
  FingerActivity::toolMoveToDeskCallback(tool);
  if (tool == bottle_) showBottleInHand(false);
  if (tool == spoon_) afterSpoonIsHome();
  if (tool == feedingBottle_) afterFeedingBottleIsHome();
}

// The bath's set-up; what its tools do is in spa_steps.cpp.

#include "care/bath/spa_scene.h"

#include "engine/engine.h"

using namespace engine;

namespace {

using Room = KWE_BabySpaScene;

constexpr RoomSetup kRoom{"KWE_BabySpaScene", "ui_bg_5.jpg", {}};

constexpr BookStyle kBook{.firstScale = 0.2f,
                          .closedScale = kArrowBook.closedScale,
                          .closeButton = {"ui_fstd_qx_1.png", "ui_fstd_qx_2.png"},
                          .closeInset = kArrowBook.closeInset,
                          .tickPlace = kArrowBook.tickPlace};

constexpr const char* kTub = "ui_qx_yp_2.png";
constexpr const char* kWater = "ui_qx_yp_1.png";
constexpr const char* kWrap = "xz_xzt_mj.png";
constexpr const char* kTray = "ui_xzl_3.png";
constexpr const char* kSoapDish = "qx_xzl_fz.png";

// With no `inHand`, this picture stays during the drag. The squeeze swaps in other frames, which
// is why `putAway` sets the tray picture again.
constexpr ToolSetup kShampoo{
    .picture = "qx_xzl_xfg.png", .banner = "tsb_qx_1.png", .icon = "ui_tsbic_12.png", .coins = 2};
constexpr ToolSetup kSoap{
    .picture = "qx_tool_fz.png", .banner = "tsb_qx_2.png", .icon = "ui_tsbic_9.png", .coins = 2};
constexpr ToolSetup kShower{
    .picture = "qx_tool_pt.png", .banner = "tsb_qx_3.png", .icon = "ui_tsbic_10.png", .coins = 3};
// The towel lies on the tray in one picture and is held in another; `putAway` brings the first
// back.
constexpr ToolSetup kTowel{.picture = "qx_xzl_mj.png",
                           .inHand = "qx_tool_mj.png",
                           .banner = "tsb_qx_4.png",
                           .icon = "ui_tsbic_21.png",
                           .coins = 5};
constexpr ToolSetup kPuff{.picture = "qx_xzl_pw.png",
                          .inHand = "qx_tool_pw_1.png",
                          .banner = "tsb_qx_5.png",
                          .icon = "ui_tsbic_11.png",
                          .coins = 13};

// These 20 coins are the price; the 13 in `kPuff` are what its task pays.
constexpr Price kPuffPrice{.key = "unlock_puff", .coins = 20, .tag = Node::kNoTag};

// `place` is in the space of the body part that `initSoil` adds the spot to, and `lather` goes to
// `Foam::lather` when the spot is washed.
struct SpotSetup {
  const char* picture;
  Vec2 place;
  Lather lather;
};

// Makes 10 to 14 foam elements that stray by at most 0.04 of their width and 0.19 of their height.
constexpr SpotSetup kFaceSpot{"qx_tool_zdx_1.png", pixels(192, 214), {10, 5, 20}};
// Needs an entry for each of `bodySpots_`, since `initSoil` walks both with one index.
constexpr std::array kBodySpots{
    SpotSetup{"qx_tool_zdx_2.png", pixels(240, 556), {3, 5, 5}},
    SpotSetup{"qx_tool_zdx_3.png", pixels(158, 422), {5, 10, 10}},
    SpotSetup{"qx_tool_zdx_4.png", pixels(332, 304), {5, 10, 10}},
};

}  // namespace

// The order matters: the spots need the baby that `initBody` adds, and the gift button needs the
// height of the tray that `initTool` makes.
KWE_BabySpaScene::KWE_BabySpaScene(Scene& scene) : ArrowActivity(scene, kRoom) {
  initBody();
  initTool();
  initSoil();
  bookInit(kBook);
  baby_->startBlinking();
  addGiftButton({kSizeDevice.width, tray_->height()}, {-0.5f, 0.7f});
}

void KWE_BabySpaScene::initBody() {
  // Both hang by their top edge from the same point, slightly above the top of the screen.
  for (const char* picture : {kTub, kWater}) {
    bodyLayer_->add(Sprite::create(picture), {.at = kSizeDevice.at(0.5f, 1.01f), .anchor = {0.5f, 1}});
  }
  addBaby(*bodyLayer_, Baby::Setting::Bath);
  baby_->addPiece(kWrap, {152, 514}, 2);
}

void KWE_BabySpaScene::initTool() {
  tray_ = addTray(kTray, 1.2f, 0.02f);
  // The dish is a plain sprite apart from the soap, so it needs its own tint here and its own
  // steps in `setToolStatus`.
  soapDish_ =
      toolLayer_->add(Sprite::create(kSoapDish), {.at = kSizeDevice.at(0.27f, 0.1f), .scale = 1.2f, .z = 3});
  soapDish_->setColor(kWaitingTint);

  // The anchor decides where the bottle works: `moveShampooSp` tests its position, which is this
  // point near the picture's top-left corner. Changing the anchor moves the point that must touch
  // the dirt.
  shampoo_ =
      addTrayTool(kShampoo, {.at = {0.05f, 0.15f}, .anchor = {0.171875f, 0.971223f}, .scale = 0.8f},
                  {{this, &Room::grabShampoo}, {this, &Room::moveShampooSp}, {this, &Room::dropShampoo}});
  soap_ = addTrayTool(
      kSoap, {.at = {0.27f, 0.09f}, .scale = 0.5f},
      {{this, &Room::grabSoap}, {this, &Room::moveMuyuLu}, {this, [this] { returnToTray(soap_); }}});
  shower_ = addTrayTool(kShower, {.at = {0.47f, 0.12f}, .anchor = {0.039170507f, 0.9f}, .scale = 0.8f},
                        {{this, &Room::grabShower}, {this, &Room::moveSpawer}, {this, &Room::dropShower}});
  // The towel needs nothing when it is grabbed. Its anchor, near the top edge, is the point that
  // wipes.
  towel_ =
      addTrayTool(kTowel, {.at = {0.72f, 0.17f}, .anchor = {0.29268292f, 0.984f}, .scale = 0.8f},
                  {.moved = {this, &Room::moveWipe}, .dropped = {this, [this] { returnToTray(towel_); }}});
  puff_ = addTrayTool(kPuff, {.at = {0.9f, 0.1f}, .scale = 0.8f},
                      {{this, &Room::grabPuff}, {this, &Room::movePowder}, {this, &Room::dropPuff}});

  // Must follow the adding, which makes the place where the tool was added its home.
  shampoo_->setHome(kSizeDevice.at(0.05f, 0.17f));
  // Only the handle; the rest of the picture is hose.
  shower_->setRect({0, 0.7f * shower_->height(), 0.16129032f * shower_->width(), 0.3f * shower_->height()});
  freeOfBook_ = puff_;
  // The lock bars a drag by itself, so the puff's turn can switch its touch on without freeing it.
  toolsAddLockItem(puff_, kPuffPrice);
}

void KWE_BabySpaScene::initSoil() {
  const auto soil = [](Node& skin, const SpotSetup& setup) {
    // The arrow starts empty; a washing step shows it later.
    return DirtSpot{
        skin.add(KWA_Element::create(setup.picture), {.at = setup.place, .z = 2}), setup.lather, {}};
  };
  // Each spot is a child of the part it soils, so the washing steps convert between that part and
  // the tool layer.
  faceSpot_ = soil(*baby_->head(), kFaceSpot);
  for (std::size_t i = 0; i < bodySpots_.size(); ++i) bodySpots_[i] = soil(*baby_->torso(), kBodySpots[i]);
}

void KWE_BabySpaScene::setToolStatus(Tool* tool) {
  // Only the soap has a second sprite to wake; the other tools take the shared steps.
  if (tool != soap_) return ArrowActivity::setToolStatus(tool);
  soap_->setTouchEnabled(true);
  soap_->setColor(kWhite);
  playToolAnimation(*soap_, 0.5f, 0.3f);
  // Lifts the tint set in `initTool`. The pulse that starts next runs until `grabSoap` stops it.
  soapDish_->setColor(kWhite);
  playToolAnimation(*soapDish_);
}

/*
 * Lists the tools from the shared results with their coin values, and pays out the sum of those
 * that were used. The static entry point builds the veil, frame and panel, then has the list make
 * its cells and total before joining the panel. Entering the stage triggers the payment, the
 * total's display and a scroll to the first row. The done button clears the shared results and
 * returns to the hall.
 */
#include "hub/dialogs/tools_result_dialog.h"

#include "engine/engine.h"
#include "hub/hall/hall_scene.h"
#include "hub/numbers.h"
#include "kit/app/notification_names.h"
#include "kit/app/progress.h"
#include "kit/app/shared_service.h"
#include "kit/app/sounds.h"
#include "kit/ui/menus.h"
#include "kit/ui/pop_layer.h"
#include "kit/ui/touchable_sprite.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

using Tally = LW_ToolsResultAlertDialog;
using Alignment = YRImageLabelSprite::Alignment;

constexpr const char* kPanel = "ui_tck_1.png";
constexpr const char* kCell = "ui_tck_4.png";
constexpr const char* kCheckBox = "ui_fstd_yt.png";
constexpr const char* kTick = "duihao.png";
constexpr const char* kTotalFrame = "ui_jskd.png";
constexpr const char* kTotalPlate = "ui_tck_5.png";
constexpr const char* kTotalCaption = "ui_wz_2.png";

constexpr int kPopLayerTag = 5555;
constexpr int kPanelTag = 4444;
// Two cells of 247 fill the width of 494, and three rows of 106 take 318 of the 330 in height.
constexpr Size kViewSize = Size{494, 330} * sizeScale;
constexpr Size kCellSize = Size{247, 106} * sizeScale;
constexpr int kRowsInView = 3;

}  // namespace

Node* Tally::showPopupScrollViewWithDelegate() {
  Scene& scene = *director().runningScene();
  // A second call finds the open pop-up by its tag and returns it, so the coins are not paid again
  // by a second list.
  if (Node* shown = scene.childWithTag(kPopLayerTag)) return shown;

  Node* veil = scene.add(PZUI::PZPopLayer::createVeil(), {.z = 100, .tag = kPopLayerTag});
  Node* frame = veil->add(PZUtilities::scaleLayerToLeftbottom(Layer::create()));
  Node* panel = frame->add(Sprite::create(kPanel), {.at = kSizeDevice.at(0.5f, 0.44f), .tag = kPanelTag});
  Tally* list = createWithSize(kViewSize);
  // The cells and total_ must be ready before the list is added, because onEnter pays out total_.
  list->reloadData();
  panel->add(list, {.at = pixels(36, 322), .z = 2});
  return veil;
}

void Tally::reloadData() {
  const auto& tools = GameSharedService::getGameInstance()->toolResults;
  // With two cells in a row, six tools make three rows, so the content is 318 units high.
  const GridShape shape{.count = static_cast<int>(tools.size()), .perRow = 2, .cell = kCellSize};
  resetContent(static_cast<float>(shape.rows()) * kCellSize.height);
  addCells(PZMenu::createWithArray({}), shape, [&](int index) { return createCell(*tools[index]); });
  // For a list 330 high this is 330 - 3 * 106 = 12 units, the position from which scrollToFirstRow
  // later sets off.
  setOffset(height() - kRowsInView * kCellSize.height);

  // Starting again from 0 keeps a repeated reload from counting tools twice. Used tools worth 10
  // and 30 beside an unused one worth 20 give 40.
  total_ = 0;
  for (const YRTouchableSprite* tool : tools) total_ += tool->used ? tool->coinValue : 0;
}

MenuItem* Tally::createCell(const YRTouchableSprite& tool) {
  auto* cell = MenuItem::create(kCell, kCell);
  const auto put = [cell](Node* piece, float x, float scale) {
    cell->add(piece, {.at = {x * sizeScale, cell->height() / 2}, .scale = scale});
  };
  const numbers::Style value{.digits = "ui_fstd_sz_",
                             .spacing = -6 * sizeScale,
                             .alignment = Alignment::Right,
                             .digitAnchor = {1, 0.5f}};

  put(Sprite::create(kCheckBox), 186, 1);
  put(Sprite::create(tool.resultPicture), 50, 1);
  put(Sprite::create(numbers::kCoinIcon), 138, 0.8f);
  // The tick shares the check box's position, so a used tool shows a ticked box and an unused one
  // an empty box.
  if (tool.used) put(Sprite::create(kTick), 186, 0.9f);
  put(numbers::label(tool.coinValue, value), 138, 0.55f);
  return cell;
}

void Tally::onEnter() {
  // The list enters the stage again after a scene was pushed over it.
  if (std::exchange(paid_, true)) return;
  // The total belongs on the panel, which is known as the parent only once the list has been added
  // to it.
  addTotal(*parent());
  progress::addCoins(total_);
  notifications().post(kCoinsChanged);
  scrollToFirstRow();
}

void Tally::addTotal(Node& panel) {
  const float middle = panel.width() / 2;
  panel.add(Sprite::create(kTotalFrame), {.at = pixels(30, 206), .anchor = {0, 0}});
  addButton(panel, MenuItem::create("ui_done_1.png", "ui_done_2.png", {this, &Tally::removeScrollView}),
            {.at = {middle, 128 * sizeScale}});
  panel.add(Sprite::create(kTotalPlate), {.at = {middle, 234 * sizeScale}, .anchor = {0.5f, 0}});
  panel.add(Sprite::create(kTotalCaption), {.at = pixels(214, 270)});
  panel.add(Sprite::create(numbers::kCoinIcon), {.at = pixels(450, 270)});
  auto* total = panel.add(numbers::coinCounter(0, Alignment::Right), {.at = pixels(420, 270), .scale = 0.6f});
  total->setText(std::to_string(total_), 0.4f);
}

void Tally::scrollToFirstRow() {
  // Touches are off for the second that the delay and the move take, so a drag cannot compete with
  // the scroll. The last step of the sequence turns them on again.
  ignoreTouches();
  container()->run(sequence(delay(0.5f), moveTo(0.5f, {0, topOffset()}),
                            call(this, [this] { listenToTouches(TouchMode::Share, kTouchPriority); })));
}

void Tally::removeScrollView() {
  audio().playEffect(sounds::kSubButton);
  notifications().post(kCoinsChanged);
  // The results can be cleared here because the coins were already paid when the list first
  // entered the stage.
  GameSharedService::getGameInstance()->resetAll();
  director().replaceScene(LX_HallScene::scene(), PZBaseScene::kSceneFade);
}

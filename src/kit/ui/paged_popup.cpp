/*
 * Lays out one page of buttons at a time from what a data source supplies, and reports choices,
 * page turns and closing back to it. Entering the stage and each page turn go through reloadData,
 * which drops the old rows, brings the page number into range and builds the new rows. A button's
 * tag holds its place on the page, from which a tap works out the item's index. The mode selects
 * the artwork, the positions and whether a choice closes the panel.
 */
#include "kit/ui/paged_popup.h"

#include <algorithm>
#include <array>

#include "engine/actions/actions.h"
#include "kit/app/layout.h"

using namespace engine;
using Event = PopupSpriteDataSource::Event;
using ItemState = PopupSpriteDataSource::ItemState;

namespace {

struct Button {
  const char* normal;
  const char* pressed;
};

struct Style {
  Button close{"ui_button_x.png", "ui_button_x1.png"};
  Button left{"ui_button_y.png", "ui_button_y1.png"};
  Button right{"ui_button_r.png", "ui_button_r1.png"};
  Vec2 closeAt;    // fractions of the panel
  float arrowsAt;  // fraction of its height
  float arrowGap;
  float rowLift = 0;
  float itemGap = 0;
};

// The entries follow the order of the modes, which styleOf relies on.
constexpr std::array kStyles{
    Style{.closeAt = {0.94f, 0.97f}, .arrowsAt = 0.14f, .arrowGap = 246, .rowLift = 10},
    Style{.closeAt = {0.95f, 0.95f}, .arrowsAt = 0.03f, .arrowGap = 195},
    Style{.close = {"ui_button_gb.png", "ui_button_gb.png"},
          .left = {"ui_zan.png", "ui_zan1.png"},
          .right = {"ui_yan.png", "ui_yan1.png"},
          .closeAt = {0.5f, 0.32f},
          .arrowsAt = 0.38f,
          .arrowGap = 320,
          .rowLift = 55,
          .itemGap = 5},
};

constexpr float kRowsHeight = 260;
constexpr int kControlsZ = 20;
constexpr int kFirstItemTag = 100;

// Modes count from 1 and the array from 0, so Picker takes entry 0. A mode without an entry
// throws.
const Style& styleOf(PopupSprite::Mode mode) { return kStyles.at(static_cast<std::size_t>(mode) - 1); }

int itemsPerRow(PopupSprite::Mode mode, int perPage) {
  if (mode != PopupSprite::Mode::Palette) return 4;
  return perPage == 9 ? 3 : 2;
}

// Division rounded up: 8 items in groups of 4 make 2, and 9 make 3. A size or count of 0 gives 0
// and is never divided by.
int groupsOf(int size, int count) { return size > 0 && count > 0 ? (count - 1) / size + 1 : 0; }

MenuItem* itemFor(Button button, Callback onTap) {
  return MenuItem::create(button.normal, button.pressed, std::move(onTap));
}

}  // namespace

PopupSprite* PopupSprite::spriteWithFile(const std::string& file, Mode mode) {
  return Picture(file).isMissing() ? nullptr : make<PopupSprite>(file, mode);
}

PopupSprite::PopupSprite(Picture picture, Mode mode) : Sprite(std::move(picture)), mode_(mode) {
  addControls();
}

void PopupSprite::addControls() {
  const Style& style = styleOf(mode_);
  addButton(*this, itemFor(style.close, {this, &PopupSprite::popBack}),
            {.at = size().at(style.closeAt), .z = kControlsZ});

  leftArrow_ = itemFor(style.left, {this, &PopupSprite::clickLeft});
  rightArrow_ = itemFor(style.right, {this, &PopupSprite::clickRight});
  add(Menu::create({leftArrow_, rightArrow_}), {.at = size().at(0.5f, style.arrowsAt), .z = kControlsZ})
      ->alignInRow(style.arrowGap);
}

void PopupSprite::onEnter() { reloadData(); }

void PopupSprite::reloadData() {
  // The list is emptied first, so it keeps no pointers to removed rows.
  for (Menu* row : std::exchange(rows_, {})) row->removeFromParent();

  const int perPage = dataSource ? dataSource->numberOfItemsInPage(this) : 0;
  const int total = dataSource ? dataSource->numberOfItems(this) : 0;
  const int lastPage = groupsOf(perPage, total) - 1;
  // The page can lie past the end after a turn or when items have gone. Without items lastPage is
  // -1; the outer max then yields page 0, and both arrows are hidden below.
  page_ = std::max(0, std::min(page_, lastPage));

  const int first = page_ * perPage;
  // The last page takes what is left: 10 items at 8 per page put 2 on page 1, from index 8.
  // Without a data source the count is 0, so addRows does not touch the pointer.
  addRows(first, std::min(perPage, total - first), itemsPerRow(mode_, perPage));
  leftArrow_->setVisible(page_ > 0);
  rightArrow_->setVisible(page_ < lastPage);
}

void PopupSprite::addRows(int firstIndex, int count, int perRow) {
  const Style& style = styleOf(mode_);
  // One gap more than there are rows leaves equal space above and below. Two rows give a pitch of
  // about 87, so they lie about 43 above and below the centre, before the lift.
  const float pitch = kRowsHeight / static_cast<float>(groupsOf(perRow, count) + 1);
  Vec2 place = center() + Vec2{0, kRowsHeight / 2 + style.rowLift};

  for (int i = 0; i < count; ++i) {
    if (i % perRow == 0) {
      place.y -= pitch;
      rows_.push_back(add(Menu::create(), {.at = place}));
    }
    // The tag counts within the page, not over all items; clickCupMenuItem depends on that.
    MenuItem* item = rows_.back()->add(makeItem(firstIndex + i), {.tag = kFirstItemTag + i});
    dataSource->configureItem(this, item, firstIndex + i);
  }
  // Rows are aligned once they are full, because the positions depend on all their items.
  for (Menu* row : rows_) row->alignInRow(style.itemGap);
}

MenuItem* PopupSprite::makeItem(int index) {
  auto* item = MenuItem::create(dataSource->imageNameForItem(this, ItemState::Normal, index),
                                dataSource->imageNameForItem(this, ItemState::Pressed, index));
  item->setOnTap({this, &PopupSprite::clickCupMenuItem, item});
  return item;
}

void PopupSprite::clickLeft() { turnPage(-1, Event::PagedLeft); }

void PopupSprite::clickRight() { turnPage(1, Event::PagedRight); }

void PopupSprite::turnPage(int by, Event event) {
  page_ += by;
  // The page is rebuilt before the report, so the data source hears of the turn when the new
  // buttons are in place.
  reloadData();
  if (dataSource) dataSource->didReceiveEvent(this, event);
}

void PopupSprite::clickCupMenuItem(const MenuItem* item) {
  if (mode_ != Mode::Palette) closeCupMenu();
  // Tag 102 on page 1 with 8 per page gives 2 + 8 = 10. The page size must be the same as when the
  // page was built.
  dataSource->didSelectItem(this,
                            item->tag() - kFirstItemTag + page_ * dataSource->numberOfItemsInPage(this));
}

void PopupSprite::popBack() {
  // The report and the removal wait for the end of the slide, since clickClose comes last in the
  // sequence.
  run(sequence(moveTo(0.2f, {x(), kSizeDevice.height}), call(this, &PopupSprite::clickClose)));
}

void PopupSprite::clickClose() {
  closeCupMenu();
  if (dataSource) dataSource->didReceiveEvent(this, Event::Closed);
}

void PopupSprite::closeCupMenu() {
  if (parent()) parent()->removeFromParent();
}

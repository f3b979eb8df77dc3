/*
 * Checks a popup that shows items page by page. The fixture is its data source: it supplies the
 * counts and the one picture used for every item, and records choices and events. Tests open a
 * popup with a mode, a total and a page size, then find items and buttons by picture. A picker
 * closes on a choice; a palette stays until its close button is used.
 */
#include "kit/ui/paged_popup.h"

#include "engine/scene/director.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Mode = PopupSprite::Mode;

namespace {

constexpr const char* kItem = "ui_tsbic_1.png";
constexpr const char* kLeft = "ui_button_y.png";
constexpr const char* kRight = "ui_button_r.png";

class PagedPopup : public testing::Test, public PopupSpriteDataSource {
 protected:
  // The counts are set before the popup is created, since it asks this fixture for them. The scene
  // is emptied first so that one test can open several popups in turn.
  void open(Mode mode, int total, int perPage) {
    total_ = total;
    perPage_ = perPage;
    director().runningScene()->removeAllChildren();
    auto* popup = PopupSprite::spriteWithFile("ui_tck_2.png", mode);
    popup->dataSource = this;
    director().runningScene()->add(Layer::create())->add(popup, {.at = {160, 240}});
  }

  /// How many items each row holds, from the top.
  std::vector<int> rows() const {
    // The map sorts by the negated height, so the highest row comes first. Items share a row only
    // if their heights are exactly equal.
    std::map<float, int> byDepth;
    for (const Node* item : game_.findAll(kItem)) ++byDepth[-item->worldBox().y];
    std::vector<int> counts;
    for (const auto& [depth, count] : byDepth) counts.push_back(count);
    return counts;
  }

  // The position counts within the page on show, not among all items.
  void tapItem(int position) { game_.tap(game_.findAll(kItem).at(position)->worldBox().center()); }
  bool isOpen() const { return game_.find<PopupSprite>() != nullptr; }

  int numberOfItems(PopupSprite*) override { return total_; }
  int numberOfItemsInPage(PopupSprite*) override { return perPage_; }
  std::string imageNameForItem(PopupSprite*, ItemState, int) override { return kItem; }
  void configureItem(PopupSprite*, MenuItem*, int index) override { lastConfigured_ = index; }
  void didSelectItem(PopupSprite*, int index) override { selected_.push_back(index); }
  void didReceiveEvent(PopupSprite*, Event event) override { events_.push_back(event); }

  TestGame game_;
  int total_ = 0;
  int perPage_ = 0;
  int lastConfigured_ = -1;
  std::vector<int> selected_;
  std::vector<Event> events_;
};

// Ten items at four to a page make pages of 4, 4 and 2. The left button is missing on the first
// page and the right one on the last.
TEST_F(PagedPopup, TurnsPagesAndClosesOnAChoice) {
  open(Mode::Picker, 10, 4);
  EXPECT_FALSE(game_.shows(kLeft));
  game_.tap(kRight);
  game_.tap(kRight);
  EXPECT_THAT(rows(), ElementsAre(2));
  // Items are configured with their index in the whole list, so the last one is 9 although its
  // page holds two.
  EXPECT_EQ(lastConfigured_, 9);
  EXPECT_FALSE(game_.shows(kRight));

  game_.tap(kLeft);
  // One page back, the items are 4 to 7, and position 2 is item 6.
  tapItem(2);
  EXPECT_THAT(selected_, ElementsAre(6));
  EXPECT_THAT(events_, ElementsAre(Event::PagedRight, Event::PagedRight, Event::PagedLeft));
  // The layer that held the popup goes with it, leaving the scene empty.
  EXPECT_THAT(director().runningScene()->children(), IsEmpty());
}

TEST_F(PagedPopup, LaysItsRowsOutByMode) {
  // A palette's columns depend on the page size: nine to a page give three columns, five give two.
  // A wide picker puts four in a row. No items, or a page size of 0, must give an empty popup.
  const std::tuple<Mode, int, int, std::vector<int>> cases[] = {
      {Mode::Palette, 20, 9, {3, 3, 3}}, {Mode::Palette, 5, 5, {2, 2, 1}}, {Mode::WidePicker, 6, 8, {4, 2}},
      {Mode::Picker, 6, 0, {}},          {Mode::Picker, 0, 4, {}},
  };
  for (const auto& [mode, total, perPage, expected] : cases) {
    open(mode, total, perPage);
    EXPECT_EQ(rows(), expected) << total << " items, " << perPage << " to a page";
  }
  EXPECT_FALSE(game_.shows(kRight));
}

TEST_F(PagedPopup, APaletteStaysOpenUntilItsCloseButtonSlidesItAway) {
  // All four items fit on one page, so the only event can be the closing.
  open(Mode::Palette, 4, 4);
  tapItem(3);
  EXPECT_THAT(selected_, ElementsAre(3));

  game_.tap("ui_button_x.png");
  // The close button starts a slide of up to 0.2 seconds, and the popup exists until it ends.
  EXPECT_TRUE(isOpen());
  game_.wait(0.2);
  EXPECT_FALSE(isOpen());
  EXPECT_THAT(events_, ElementsAre(Event::Closed));
}

}  // namespace

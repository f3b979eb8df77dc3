/*
 * Shows a room's tasks as a page that waits small at the left edge and grows over the room when
 * tapped. The page is itself the button, and the close button, icons and boxes are its children,
 * so they travel and scale with it. A tap disables the page until the way back has ended, and
 * `open_` changes as soon as each way begins. A tick is kept as a child of its box, with no
 * separate record.
 */
#include "care/activity/task_book.h"

#include "engine/engine.h"
#include "kit/app/layout.h"

using namespace engine;

namespace {

constexpr const char* kPage = "ts_tsb_1.png";
constexpr const char* kBox = "ts_tsb_5.png";
constexpr const char* kTick = "duigou.png";

constexpr Vec2 kClosedPlace{0.1f, 0.65f};
constexpr Vec2 kOpenPlace{0.5f, 0.43f};
constexpr float kTravelSeconds = 0.2f;
constexpr int kWiggleTag = 1;

ActionPtr travel(Vec2 place, float scale) {
  return spawn(moveTo(kTravelSeconds, place), scaleTo(kTravelSeconds, scale));
}

}  // namespace

Node* taskSparkle() { return ParticleSystem::burst("jilu_ok.plist"); }

TaskBook::TaskBook(const BookStyle& style, const std::vector<std::string>& icons, Callback onOpened,
                   Callback onClosed)
    : style_(style), onOpened_(std::move(onOpened)), onClosed_(std::move(onClosed)) {
  book_ = addButton(*this, MenuItem::create(kPage, kPage, {this, &TaskBook::bookItemClickCallback}),
                    {.at = kSizeDevice.at(kClosedPlace), .scale = style.firstScale});
  close_ = MenuItem::create(style.closeButton.normal, style.closeButton.pressed,
                            {this, &TaskBook::bookCloseItemCallback});
  addButton(*book_, close_, {.at = book_->size().at(1, 1) - close_->size().at(style.closeInset)});
  close_->setVisible(false);
  for (const std::string& icon : icons) addRow(icon);
}

/// The rows fill two columns, left to right and top down.
void TaskBook::addRow(const std::string& iconPicture) {
  const auto [line, column] = std::div(static_cast<int>(boxes_.size()), 2);
  Sprite* icon = book_->add(Sprite::create(iconPicture));
  const Vec2 place = book_->size().at(0.45f + 0.38f * static_cast<float>(column), 0.57f) +
                     icon->size().at(0, 0.5f - static_cast<float>(line));
  Sprite* box = book_->add(Sprite::create(kBox), {.at = place});
  icon->setPosition(place - icon->size().at(0.6f, 0) - box->size().at(0.5f, 0));
  // The order of adding is the row number that `tick` and `isTicked` take.
  boxes_.push_back(box);
}

void TaskBook::tick(int row) {
  Sprite* box = boxes_.at(row);
  // A row ticked before gets no second tick, but the wiggle and sparkle still play.
  if (!isTicked(row)) box->add(Sprite::create(kTick), {.at = box->size().at(style_.tickPlace)});

  // Only an earlier wiggle stops: the book may be opening or closing just now.
  book_->stopActions(kWiggleTag);
  // A stopped wiggle can leave the page tilted.
  book_->setRotation(0);
  book_->run(repeat(2, sequence(rotateTo(0.1f, 20), rotateTo(0.2f, -20), rotateTo(0.1f, 0))), kWiggleTag);
  add(taskSparkle(), {.at = kSizeDevice.at(kClosedPlace), .z = 1});
}

void TaskBook::bookItemClickCallback() {
  // Set before `onOpened_`, which may ask `isOpen`.
  open_ = true;
  book_->setEnabled(false);
  book_->run(travel(fromWorld(kSizeDevice.at(kOpenPlace)), 1));
  close_->setVisible(true);
  onOpened_();
}

void TaskBook::bookCloseItemCallback() {
  // The close button stays visible until the page is back, so a second tap on it ends here.
  if (!std::exchange(open_, false)) return;
  book_->run(sequence(travel(kSizeDevice.at(kClosedPlace), style_.closedScale),
                      call(this, &TaskBook::bookActionCallback)));
  // Called at once, while the page is still travelling.
  onClosed_();
}

void TaskBook::bookActionCallback() {
  book_->setEnabled(true);
  close_->setVisible(false);
}

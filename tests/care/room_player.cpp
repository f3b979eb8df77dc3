/*
 * Turns the steps of a test into touches, and throws as soon as the room does not respond.
 * Dragging by hand shares held_ and finger_: grab sets both, bringTo moves the finger, and letGo
 * lifts it where it was last, so they have to be called in that order. The interlude runs through
 * pause, once a gesture is over, and so finds no finger down.
 */
#include "tests/care/room_player.h"

#include <algorithm>
#include <stdexcept>

#include "care/activity/task_book.h"
#include "care/activity/tool.h"
#include "engine/scene/director.h"
#include "kit/app/progress.h"

using namespace engine;

namespace {

/// Long enough for a dialog or the book to come to rest.
constexpr double kZoomSeconds = 0.3;
/// From any moment of the finger's rest at the start of its swipe to its rest at the end.
constexpr double kSwipeSeconds = 1.15;

}  // namespace

Vec2 gripOf(const Tool& tool) { return tool.toWorld(tool.getRect().center()); }

void RoomPlayer::play(int count, const std::vector<void (*)(RoomPlayer&)>& tasks) {
  // With one tick in the book and a count of 3, this runs tasks 1 and 2 and awaits ticks 2 and 3.
  // The list must therefore be in the order in which the room ticks them.
  for (int task = ticks(); task < count; ++task) {
    tasks.at(task)(*this);
    awaitTicks(task + 1);
  }
}

Tool& RoomPlayer::tool(std::string_view picture) const {
  for (Tool* each : game.findAll<Tool>()) {
    if (each->setup().picture == picture) return *each;
  }
  throw std::runtime_error("there is no tool " + std::string(picture));
}

void RoomPlayer::grab(std::string_view picture) {
  // Set before the wait, because the condition reads it.
  held_ = &tool(picture);
  await("the turn of " + std::string(picture), [this] { return held_->isTouchEnabled(); });
  finger_ = gripOf(*held_);
  game.down(finger_);
  game.step();
}

void RoomPlayer::bringTo(Vec2 point) {
  // The finger keeps its distance from the anchor: from (100, 60), with the anchor at (100, 100),
  // a point of (150, 200) sends it to (150, 160).
  const Vec2 to = finger_ + point - held_->parent()->toWorld(held_->position());
  game.slide(std::exchange(finger_, to), to);
}

void RoomPlayer::letGo() {
  game.up(finger_);
  game.step();
  pause();
}

void RoomPlayer::carry(std::string_view picture, const Target& target) {
  grab(picture);
  bringTo(target());
  letGo();
}

void RoomPlayer::carry(std::string_view picture, Vec2 point) {
  carry(picture, [point] { return point; });
}

void RoomPlayer::carryToArrow(std::string_view picture) {
  carry(picture, [this] {
    const Node* arrow = game.find("ui_jt 2.png");
    if (!arrow) throw std::runtime_error("no arrow shows the way");
    return arrow->toWorld(arrow->size().at(0.1f, 0.1f));
  });
}

void RoomPlayer::followFinger() {
  await("a finger to show the way", [this] { return game.shows("ui_shouzhi.png"); });
  const Node* finger = game.find("ui_shouzhi.png");
  const auto tip = [finger] {
    // Half the width to the left and 0.35 of the height up: a finger of 100 by 100 at (200, 100)
    // points at (150, 135).
    return finger->parent()->toWorld(finger->position() - finger->size().at(0.5f, -0.35f));
  };
  // No rotation marks the rest at the start of a swipe. The first tip must be read then, and the
  // second after the wait, when the same node has moved to the end.
  await("the finger to start afresh", [finger] { return finger->rotation() == 0; });
  const Vec2 from = tip();
  game.wait(kSwipeSeconds);
  game.drag(from, tip());
  pause();
}

void RoomPlayer::tap(Vec2 point) {
  game.tap(point);
  pause();
}

void RoomPlayer::buy(std::string_view picture) {
  const Vec2 place = game.placeOf(picture);
  // Other locks may be showing, so only one that covers this place counts. It is asked again after
  // the payment, to see that the lock has gone.
  const auto isLocked = [&] {
    return std::ranges::any_of(game.findAll("suo.png"),
                               [&](const Node* lock) { return lock->covers(place); });
  };
  if (!isLocked()) return;
  game.tap(place);
  game.wait(kZoomSeconds);
  game.tap("ui_un_1.png");
  if (isLocked()) throw std::runtime_error(std::string(picture) + " could not be bought");
  pause();
}

int RoomPlayer::ticks() const { return static_cast<int>(game.findAll("duigou.png").size()); }

void RoomPlayer::awaitTicks(int count) {
  // The count must match exactly, so a tick too many fails here too.
  await("tick " + std::to_string(count), [&] { return ticks() == count; });
  pause();
}

void RoomPlayer::await(std::string_view what, const std::function<bool()>& condition) {
  if (!game.waitUntil(condition)) throw std::runtime_error("waited in vain for " + std::string(what));
}

void RoomPlayer::pause() const {
  if (interlude_) interlude_();
}

void RoomPlayer::openBook() {
  game.tap("ts_tsb_1.png");
  game.wait(kZoomSeconds);
  if (!game.find<TaskBook>()->isOpen()) throw std::runtime_error("the book does not open");
}

void RoomPlayer::closeBook() {
  game.tap(game.shows("ts_tsb_3.png") ? "ts_tsb_3.png" : "ui_fstd_qx_1.png");
  game.wait(kZoomSeconds);
  if (game.find<TaskBook>()->isOpen()) throw std::runtime_error("the book does not close");
}

void RoomPlayer::visitMiniGames() {
  const Scene* room = director().runningScene();
  game.tap("ui_gift.png");
  if (director().runningScene() == room) throw std::runtime_error("the gift opens nothing");
  game.wait(kZoomSeconds);
  director().popScene();
  game.step();
}

int RoomPlayer::leave() {
  const int before = progress::coins();
  // Read before the first tap, since it chooses the button in the tally as well, when Next and
  // Skip may be gone.
  const bool isFinished = game.shows("ui_next_1.png");
  game.tap(isFinished ? "ui_next_1.png" : "ui_skip_1.png");
  game.wait(kZoomSeconds);
  game.tap(isFinished ? "ui_done_3.png" : "ui_un_3.png");
  game.tap("ui_done_1.png");
  game.settle();
  return progress::coins() - before;
}

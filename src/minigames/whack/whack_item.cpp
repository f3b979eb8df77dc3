/*
 * Takes one hole's item through its cycle by chaining timed actions with callbacks that change
 * `state_`. `goOut` raises it and marks it up, then `goIn` sinks it and `reset` marks it down,
 * ready to be sent out again. `hit` leaves that path: it cancels the pending sinking, and the end
 * of the score note does the reset instead. `type_` picks the row of `kKinds` that gives picture,
 * sound and worth throughout.
 */
#include "minigames/whack/whack_item.h"

#include "engine/engine.h"
#include "minigames/frame/widgets.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getWhackBooPath;

/// In the order of `whackType`.
constexpr std::array kKinds{
    WhackKind{.picture = "coins1.png", .sound = "WhackBoo_normal.mp3", .points = 40},
    WhackKind{.picture = "coinsx2.png", .sound = "WhackBoo_coin.mp3", .points = 200},
    WhackKind{.picture = "coins2.png", .sound = "WhackBoo_normal.mp3", .points = 100},
    WhackKind{.picture = "time.png", .sound = "WhackBoo_time.mp3", .points = 5, .seconds = 5},
    WhackKind{.picture = "bomb.png", .sound = "WhackBoo_boom.mp3", .points = -5, .seconds = -5},
};

constexpr const char* kBurst = "boom.png";
constexpr const char* kPlus = "jia.png";
constexpr const char* kMinus = "jian.png";

constexpr Vec2 kRise{0, MiniGameWhackItem::dynamicValue(140)};
constexpr Vec2 kNoteRise{0, MiniGameWhackItem::dynamicValue(70)};
constexpr int kRelaxedSeconds = 20;

ActionPtr popAndFade(float scale) {
  return sequence(scaleTo(0.1f, scale), scaleTo(0.1f, 1.0f), fadeOut(0.1f));
}

}  // namespace

// The value of the type is the row, so a new type needs its row at the same position; `at` throws
// for a type without one.
const WhackKind& whackKind(whackType type) { return kKinds.at(static_cast<int>(type)); }

// `home` has to be stored before `reset`, which places the item there.
MiniGameWhackItem::MiniGameWhackItem(Vec2 home) : MenuItem({}, {}, {}) {
  setInitPosition(home);
  show(kind().picture);
  reset();
}

void MiniGameWhackItem::show(const char* picture) { setPictures(path(picture), {}); }

// Undoes the rise and the fade, so that the next `goOut` starts from home and opaque whichever way
// the last one ended.
void MiniGameWhackItem::reset() {
  state_ = State::Down;
  place({.at = home_, .opacity = kOpaque});
  setVisible(false);
}

void MiniGameWhackItem::initCardPicType(whackType type) {
  type_ = type;
  shielded_ = type == whackType::ShieldedCoin;
}

void MiniGameWhackItem::goOut(whackType type, int secondsPlayed) {
  initCardPicType(type);
  state_ = State::Moving;
  show(kind().picture);
  setVisible(true);
  // A coin sent out at second 20 waits 2 seconds and one at second 21 waits 1.5; a clock or a bomb
  // waits 1.5 from the start.
  const float stay = secondsPlayed > kRelaxedSeconds || kind().seconds != 0 ? 1.5f : 2.0f;
  run(sequence(spawn(scaleTo(0.3f, 1.0f), moveBy(0.3f, kRise)),
               call(this, &MiniGameWhackItem::goOutCallBackEnd), delay(stay),
               call(this, &MiniGameWhackItem::goIn)));
}

void MiniGameWhackItem::goIn() {
  state_ = State::Moving;
  run(sequence(spawn(scaleTo(0.3f, 0.0f), moveBy(0.3f, -kRise)),
               call(this, &MiniGameWhackItem::goInCallBack)));
}

// The first call takes the shield and the next returns false. Only the picture becomes a plain
// coin's: `type_` stays, so the hit still brings 100 points and not 40.
bool MiniGameWhackItem::loseShield() {
  if (!std::exchange(shielded_, false)) return false;
  show(whackKind(whackType::Coin).picture);
  return true;
}

void MiniGameWhackItem::hit() {
  state_ = State::Moving;
  // Must come before the new animations, which it would stop too. Without it the delayed `goIn`
  // would still run and sink the item under its note.
  stopActions();
  bSelectedAndFadeOut();
  displayScore();
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
  if (type_ == whackType::Bomb) return displayBoomAction();
  run(popAndFade(1.4f));
}

void MiniGameWhackItem::displayBoomAction() {
  show(kBurst);
  setScale(0);
  run(popAndFade(1.1f));
}

/// The note outlasts the item's own animation, so its end frees the hole.
void MiniGameWhackItem::displayScore() {
  Node* note = add(kind().seconds == 0 ? pointsNote() : secondsNote());
  // The note takes 0.3 + 0.5 + 0.1 = 0.9 seconds against 0.3 for `popAndFade`. Until it ends the
  // item is not down, so no new type can be sent out of this hole.
  note->run(sequence(moveBy(0.3f, kNoteRise), delay(0.5f), fadeOut(0.1f),
                     call(this, &MiniGameWhackItem::displayScoreEndCallBack), removeSelf()));
}

Node* MiniGameWhackItem::pointsNote() const {
  Node* note = Node::create();
  note->add(MiniGameImageLabelSprite::create(path("h_"), kind().points,
                                             MiniGameImageLabelSpriteTextAlignment::Center),
            {.at = size().at(0.5f, 0.8f)});
  return note;
}

Node* MiniGameWhackItem::secondsNote() const {
  Node* note = Node::create();
  Sprite* clock = minigames::commonSprite("clock.png");
  note->add(clock, {.at = size().at(0.5f, 0.8f) - clock->size().at(0.5f, 0), .scale = 0.8f});

  MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
  label->mapDigits(path(""));
  label->mapTextWithImageName('+', path(kPlus));
  label->mapTextWithImageName('-', path(kMinus));
  label->mapTextWithImageName('s', path("s.png"));
  // The `+` flag writes the sign of positive numbers too, giving "+5s" or "-5s", so both signs and
  // the letter need pictures.
  label->setText(format("%+ds", kind().seconds));
  note->add(label, {.at = size().at(0.45f, 0.8f) - Picture(path(kPlus)).size().at(0, 0.5f)});
  return note;
}

/*
 * Turns a memory card by chaining timed actions with callbacks that swap the picture and set the
 * state. The card turned second compares itself with the first, reports a mismatch and sends both
 * back.
 */
#include "minigames/card_memory/card_item.h"

#include "engine/engine.h"
#include "minigames/frame/util.h"

using namespace engine;

namespace {

/// The back follows the faces.
constexpr int kBack = 18;

// File numbers start at 1, so the back, index 18, is p19.png.
Picture side(int index) { return MiniGameUtil::getCardMemoryPath(format("p%d.png", index + 1)); }

}  // namespace

MiniGameCardItem::MiniGameCardItem(Callback onMismatch)
    : MenuItem(side(kBack), {}, {}), onMismatch_(std::move(onMismatch)) {}

void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* previous) {
  state_ = State::Turning;
  run(sequence(turn(&MiniGameCardItem::turnFrontCallBack), delay(0.5f),
               call(this, &MiniGameCardItem::turnFrontCallBackEnd, previous)));
}

void MiniGameCardItem::turnFrontCallBackEnd(MiniGameCardItem* previous) {
  state_ = State::FaceUp;
  // Without a previous card this is the first of two, so it just stays face up.
  if (!previous || isPair(*previous)) return;
  onMismatch_();
  previous->turnBack();
  turnBack();
}

void MiniGameCardItem::turnBack() {
  state_ = State::Turning;
  run(sequence(turn(&MiniGameCardItem::turnBackCallBack),
               call(this, &MiniGameCardItem::turnBackCallBackEnd)));
}

void MiniGameCardItem::turnFrontCallBack() { setPictures(side(face_), {}); }

void MiniGameCardItem::turnBackCallBack() { setPictures(side(kBack), {}); }

ActionPtr MiniGameCardItem::turn(void (MiniGameCardItem::*changeSide)()) {
  // The picture changes at a fifth of the width, where the swap shows least.
  return sequence(scaleTo(0.3f, 0.2f, 1), call(this, changeSide), scaleTo(0.3f, 1, 1));
}

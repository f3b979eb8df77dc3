#pragma once

#include "engine/widgets/menu.h"

/// One card of the memory game, which turns over and back.
class MiniGameCardItem : public engine::MenuItem {
 public:
  enum class State { FaceUp = 0, FaceDown = 1, Turning = 2 };

  /// The card calls `onMismatch` when it is the second of a wrong pair.
  static MiniGameCardItem* createCardItem(engine::Callback onMismatch) {
    return engine::make<MiniGameCardItem>(std::move(onMismatch));
  }

  explicit MiniGameCardItem(engine::Callback onMismatch);

  /// From 0 to 17.
  void initCardPicType(int face) { face_ = face; }

  State state() const { return state_; }
  bool isPair(const MiniGameCardItem& other) const { return face_ == other.face_; }

  /// Turns face up and leaves a moment for a look. If a previous card is given and does not match, both turn
  /// back.
  void turnFrontWithPreItem(MiniGameCardItem* previous);

 private:
  void turnFrontCallBack();
  void turnFrontCallBackEnd(MiniGameCardItem* previous);
  void turnBack();
  void turnBackCallBack();
  void turnBackCallBackEnd() { state_ = State::FaceDown; }
  /// Narrows the card, changes its side, and widens it again.
  engine::ActionPtr turn(void (MiniGameCardItem::*changeSide)());

  int face_ = 0;
  engine::Callback onMismatch_;
  State state_ = State::FaceDown;
};

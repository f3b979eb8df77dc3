#pragma once

#include "engine/widgets/menu.h"

/// One card of the memory game, which turns over and back.
class MiniGameCardItem : public engine::MenuItem {
 public:
  enum class State { FaceUp = 0, FaceDown = 1, Turning = 2 };

  /// `face` is from 0 to 17.
  static MiniGameCardItem* createCardItem(int face) { return engine::make<MiniGameCardItem>(face); }

  explicit MiniGameCardItem(int face);

  State state() const { return state_; }
  bool isPair(const MiniGameCardItem& other) const { return face_ == other.face_; }

  /// Turns face up, and leaves a moment for a look before it counts as face up and calls back.
  void turnFront(engine::Callback onShown = {});
  void turnBack();

 private:
  engine::ActionPtr turnTo(const engine::Picture& picture);
  void setState(State state) { state_ = state; }

  int face_;
  State state_ = State::FaceDown;
};

#pragma once

#include "engine/widgets/menu.h"
#include "minigames/whack/whack_waves.h"

/// What a type of item looks like, and what hitting it brings.
struct WhackKind {
  const char* picture;
  const char* sound;
  int points;
  int seconds = 0;  // given to the clock, or taken from it
};

const WhackKind& whackKind(whackType type);

/// What lives in one hole of the whack game: it rises as one type or another, waits, and sinks unless it is
/// hit.
class MiniGameWhackItem : public engine::MenuItem {
 public:
  /// `home` is its place while it is down.
  static MiniGameWhackItem* createCardItem(engine::Vec2 home) {
    return engine::make<MiniGameWhackItem>(home);
  }

  explicit MiniGameWhackItem(engine::Vec2 home);

  /// Its distances are measured on the pictures, in pixels.
  static constexpr float dynamicValue(float pixels) { return pixels * 0.5f; }

  bool isDown() const { return state_ == State::Down; }
  /// Fully risen, and not hit yet.
  bool isUp() const { return state_ == State::Up; }
  bool isPair(const MiniGameWhackItem& other) const { return type_ == other.type_; }
  const WhackKind& kind() const { return whackKind(type_); }

  void setInitPosition(engine::Vec2 home) { home_ = home; }
  /// Also puts the shield on, where the type has one.
  void initCardPicType(whackType type);
  /// Late in the game, and as a clock or a bomb, it stays up for less long.
  void goOut(whackType type, int secondsPlayed);
  /// False when it has none.
  bool loseShield();
  /// Bursts or bounces, shows what it was worth, and is down again.
  void hit();

 private:
  enum class State { Up = 0, Down = 1, Moving = 2 };

  void show(const char* picture);
  void goOutCallBackEnd() { state_ = State::Up; }
  void goIn();
  void goInCallBack() { reset(); }
  void bSelectedAndFadeOut();
  void displayBoomAction();
  void displayScore();
  void displayScoreEndCallBack() { reset(); }
  Node* pointsNote() const;
  Node* secondsNote() const;
  void reset();

  engine::Vec2 home_;
  State state_ = State::Down;
  whackType type_ = whackType::ShieldedCoin;
  bool shielded_ = false;
};

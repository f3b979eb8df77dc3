#pragma once

#include <functional>
#include <string_view>

#include "drive/game.h"

class Tool;

/// Plays a care room through touches alone, as a child who follows its prompts would. Each room has one
/// function that takes a player and plays until Next shows, or only until so many tasks are ticked:
/// `playBedtime(game)`.
///
/// Whatever does not go as it should throws, with a line that says what was expected.
class RoomPlayer {
 public:
  using Target = std::function<engine::Vec2()>;

  /// `interlude` runs after each gesture and each awaited tick, with no finger down: tests interrupt there.
  RoomPlayer(drive::Game& game, std::function<void()> interlude = {})
      : game(game), interlude_(std::move(interlude)) {}

  /// Of a room's tasks, does those that are not ticked yet, up to the first `count`, and awaits each one's
  /// tick.
  void play(int count, const std::vector<void (*)(RoomPlayer&)>& tasks);

  /// The visible tool whose tray picture this is, whatever it shows now.
  Tool& tool(std::string_view picture) const;
  /// Waits until the tool can be dragged, and puts a finger on it.
  void grab(std::string_view picture);
  /// Moves the finger so that the anchor of the tool in hand arrives at a point of the window.
  void bringTo(engine::Vec2 point);
  void letGo();
  /// All three. The target is asked for with the tool in hand, when its arrow shows.
  void carry(std::string_view picture, const Target& target);
  void carry(std::string_view picture, engine::Vec2 point);
  /// Carries the tool into the box of the frontmost arrow.
  void carryToArrow(std::string_view picture);
  /// Watches the prompting finger swipe once, and does as it did.
  void followFinger();
  void tap(engine::Vec2 point);

  /// Pays for the tool or box with this picture, if a lock is on it.
  void buy(std::string_view picture);

  /// The ticks in the task book.
  int ticks() const;
  void awaitTicks(int count);
  void await(std::string_view what, const std::function<bool()>& condition);
  /// For a player that makes a gesture of its own.
  void pause() const;

  void openBook();
  void closeBook();
  /// Taps the gift, and comes back from the mini-games' page.
  void visitMiniGames();
  /// Takes Next, or else Skip, and goes through the tally to the hall. Answers the coins that the tally paid.
  int leave();

  drive::Game& game;

 private:
  std::function<void()> interlude_;
  Tool* held_ = nullptr;
  engine::Vec2 finger_;
};

/// The middle of where a tool can be grabbed, in the window.
engine::Vec2 gripOf(const Tool& tool);

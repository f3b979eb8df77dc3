#pragma once

#include "kit/app/shared_service.h"
#include "tests/care/room_player.h"
#include "tests/support/test_game.h"

struct RoomVisit {
  drive::Shape shape;
  int look = 1;
  int coins = 200;
  /// How many clinic visits came before.
  int clinicCase = 0;
};

/// A game that has just opened a care room, with a player for it.
class RoomGame : public TestGame {
 public:
  explicit RoomGame(std::string_view room, const RoomVisit& first = {})
      : TestGame({.size = first.shape, .store = {{"My_Coins", std::to_string(first.coins)}}}) {
    visit(room, first.look, first.clinicCase);
  }

  void visit(std::string_view room, int look = 1, int clinicCase = 0) {
    GameSharedService::getGameInstance()->babyLook = look;
    GameSharedService::getGameInstance()->clinicCase = clinicCase;
    open(room);
  }

  RoomPlayer player{*this};
};

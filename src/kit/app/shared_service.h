#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

class YRTouchableSprite;

/// What screens that replace one another hand on during a visit. Nothing here is saved.
class GameSharedService {
 public:
  static GameSharedService* getGameInstance();

  /// After a care room: forgets the look, the tools and the room that a level-up opened.
  void resetAll();
  /// After the display scene, which leaves nothing behind that any screen reads.
  void resetPart() {}

  /// An index outside the slots gives none, or does nothing.
  engine::Node* getFigerWithIndex(int index) const;
  void setFirgerWithinDex(int index, engine::Node* node);

  bool musicOn = true;
  /// Counts the clinic's visits, so that its cases take turns.
  int clinicCase = 0;
  /// 1 to 4, drawn by the hall; 0 is none.
  int babyLook = 0;
  /// The tools of the room that has just ended, for the tally.
  std::vector<engine::Ref<YRTouchableSprite>> toolResults;
  /// The room, 1 to 5, that a level-up has just opened; 0 is none.
  int levelUpRoom = 0;

 private:
  bool isSlot(int index) const { return index >= 0 && index < std::ssize(nodeSlots_); }

  std::array<engine::Ref<engine::Node>, 5> nodeSlots_;
};

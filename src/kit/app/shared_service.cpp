/*
 * Holds the one object through which screens pass state, with bounds-checked node slots.
 */
#include "kit/app/shared_service.h"

GameSharedService* GameSharedService::getGameInstance() {
  static auto* instance = new GameSharedService;
  return instance;
}

// The node slots, the music flag and the clinic's count outlast this.
void GameSharedService::resetAll() {
  babyLook = 0;
  levelUpRoom = 0;
  toolResults.clear();
}

engine::Node* GameSharedService::getFigerWithIndex(int index) const {
  return isSlot(index) ? nodeSlots_[index].get() : nullptr;
}

void GameSharedService::setFirgerWithinDex(int index, engine::Node* node) {
  if (isSlot(index)) nodeSlots_[index] = node;
}

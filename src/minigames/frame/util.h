#pragma once

#include <string>

#include "kit/ui/utilities.h"

/// The mini-games' layout functions, which are the kit's, and the folders of their pictures.
class MiniGameUtil : public PZLayout {
 public:
  static std::string getUICommonPath(const std::string& name) { return "MiniGames/UICommon/" + name; }
  static std::string getFindDiffPath(const std::string& name) { return "MiniGames/FindDifferences/" + name; }
  static std::string getCardMemoryPath(const std::string& name) { return "MiniGames/CardMemory/" + name; }
  static std::string getSortingPath(const std::string& name) { return "MiniGames/Sorting/" + name; }
  static std::string getWhackBooPath(const std::string& name) { return "MiniGames/WhackBoo/" + name; }
  static std::string getJumpPath(const std::string& name) { return "MiniGames/Jump/" + name; }
  static std::string getBirdFlyPath(const std::string& name) { return "MiniGames/BirdFly/" + name; }
  static std::string getFishingPath(const std::string& name) { return "MiniGames/Fishing/" + name; }
  static std::string getBreakOutPath(const std::string& name) { return "MiniGames/BreakOut/" + name; }
  static std::string getGetThingPath(const std::string& name) { return "MiniGames/GetThing/" + name; }

  static constexpr bool isIpad() { return false; }
  static constexpr bool isPhoneRetina() { return false; }

  /// A purse of the mini-games' own. It is not the player's balance, for which see `progress::coins`.
  static int getTotalCoins();
  static void setTotalCoins(int coins);
};

/// A distance of the design in points; the two are the same on every device that the game runs on.
constexpr float dynamicValue(float distance) { return distance; }

/// Uniform from `least` to `most`, both included and either of any sign; `least` when the range is empty.
int createRandomInt(int least, int most);

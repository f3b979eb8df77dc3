#pragma once

#include <string>

namespace drive {

class Game;

/// Carries out one line of the driver's language, and gives its answer as one line of JSON.
std::string answer(Game& game, const std::string& line);

}  // namespace drive

#pragma once
// Abandoning a scenario start or a saved-game load that failed part-way.

#include <string_view>

namespace game {

// Reports why a load failed, in a message box, and empties every table of the game
// (units, sides, map, objectives) and closes the work files, so that nothing of a
// half-loaded game can be played or saved.
void AbandonLoad(std::string_view message);

// True when a game is loaded: a map and a unit table are in memory.
bool GameLoaded();

}  // namespace game

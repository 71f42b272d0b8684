#pragma once
// Abandoning a scenario start or a saved-game load that failed part-way.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/setup/options_file.h"

namespace game {

// Reports why a load failed, in a message box, and empties every table of the game
// (units, sides, map, objectives) and closes the work files, so that nothing of a
// half-loaded game can be played or saved.
void AbandonLoad(std::string_view message);

// What a load or a scenario start writes that outlives the game it would open: every
// option (the person's, and the rules a saved game or a campaign holds), the campaign,
// the equipment set and the names of the game. Taken before the attempt; a refused
// attempt gives them back once the game's tables are discarded, so that the program
// stands as before it: the title's options window shows and saves the person's options,
// not the refused file's, and the next game opens as it would have.
class StateBeforeLoad {
 public:
  StateBeforeLoad();
  // AbandonLoad, then what stood before the attempt put back.
  void Refuse(std::string_view message) const;

 private:
  std::vector<double> options_;
  GameOptions rules_;
  int16_t campaignMode_, scenarioType_;
  std::string campaignFile_, dataSet_, scenario_, map_, strategicMap_, description_;
};

// True when a game is loaded: a map and a unit table are in memory.
bool GameLoaded();

}  // namespace game

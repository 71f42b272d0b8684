#pragma once
// Loading a scenario's map file into the per-hex tables of the game, and the
// scenario's political modifiers (.pol) with the opening wars and alliances.

#include <string>

#include "game/world/equipment_value_limits.h"

namespace game {

// Reads the map file MapFileName of ScenarioFolder (switching to the other scenario
// folder when the map's hex-name index is not in this one) into the per-hex tables,
// re-created in the map's size unless MapReloadInPlace is set, and opens the map's hex-name
// pair as files 11 and 12. In a campaign the map's deployment markings give unowned
// hexes their owner. Returns false, with error naming the file, when the map is
// missing, short or malformed; the tables may then be half filled and the caller
// abandons the load.
bool load_map(std::string& error);

// Set by the debug window around its reload of a running game's map: the map is read
// into the tables in play and must have their size. A flag of its own, since the
// question and help windows leave their codes in DialogMode.
extern bool MapReloadInPlace;

// Re-creates NationalMod and reads the scenario's political modifiers file (always in
// the folder "scenario"); at turn 0 a value of -100 puts two nations at war and 100
// makes them allies. Without politics the sides decide: nations on different sides
// are at war, nations on one side allied (each with itself too). Entries of AtWar and
// Allied are only ever set. Returns false, with error, when the modifiers file does
// not match the nations of the equipment set.
bool load_nMod(std::string& error);

}  // namespace game

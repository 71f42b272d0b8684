#pragma once
// Starting a scenario: the settings file, the nations, the map, the order of battle,
// the per-hex tables, the bomb-damage work file, the political modifiers, the
// airfield and carrier lists and the objective table.

#include <string_view>

namespace game {

struct GameOptions;

// Starts the scenario named by its settings file (a name without folder, found in
// ScenarioFolder or "\scenario\kwlq\"). A missing settings file shows "File Not
// found"; a malformed or missing scenario file shows a message naming it (in a world
// of sectors, scenario type 2, also world\world.dat and the sector or window files).
// In every failure the game's tables are left empty and the result is false. A world
// scenario ends with window (0, 0) loaded and every unit in world coordinates.
// The scenario is played by the person's options, or by the rules given (a campaign's
// next scenario goes on by the campaign's); either way the scenario's settings and its
// type then decide what they decide (its weather zone, politics, the rules its type
// forces).
bool Start_Scenario(std::string_view file, const GameOptions* rules = nullptr);

// Creates the bomb-damage work file bomb.dat afresh as file 15.
void BombFile();
// Completes the objective table (from the map's features for maps before version
// 545), counts objectives per side and builds the airfield table; under production
// turns each nation's production into a rate per point of its home cities and ports.
void ObjectiveTable();
// Puts on the map the due units of computer-controlled sides (side 0 counts as one).
void PlaceDueUnits();
// Takes nations without objectives or units out of play (side 0) and re-sorts the
// nation names.
void PurgeNations();

}  // namespace game

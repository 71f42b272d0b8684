#pragma once
// The order-of-battle file (.oob) of a scenario: its sides, the nations in play with
// their side and production, every starting unit, the per-side limits, the start date
// and length of a turn, the prestige and transport allowances and the first-turn
// multiplier. Every label item is read and dropped, whatever it holds.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The naval transport count of a side that has none. A count of 0 gives the side the
// rail points of its nation as its naval transports, as the files of older scenarios
// expect; a count below 0 (-1 aside, which ends the list early) says the side truly
// has none, and the scenario writer writes this one for a side with none left.
constexpr int16_t kNoNavalTransports = -2;

// Reads OobFile of ScenarioFolder and creates the per-side, per-nation and per-unit
// tables afresh from it; writes the units' names into unitnames.dat (file 16, left
// open); derives alliances, wars (without politics), default human or computer
// control, reserves, transport records and counts, rail points and the hangar table.
// Returns false, with error naming the file and what is wrong, when the file is
// missing, ends early, or holds a count, number or value out of range; the caller
// then abandons the load.
bool load_ob(std::string& error);

// The rail points a nation of the given production has under the rail-point rule: a
// tenth of the production, rounded, at least 1.
int16_t RailPointsOfProduction(double rate);

// A nation as the order of battle lists it: its production and side (0 when the file
// does not list the nation).
struct ScenarioNation {
  double production = 0;
  int side = 0;
};

// Every nation (index 0 to NationCount) as the order-of-battle file of ScenarioFolder
// gives it at a scenario's start, read without changing the game. False, with every
// nation unlisted, when the file is missing or damaged before its nation records end.
bool ReadOrderOfBattleNations(const std::string& file, std::vector<ScenarioNation>& nations);

// The highest nation number a map's owner layer (a byte) can name.
constexpr int kMaxNationNumber = 255;
// The side the order-of-battle file `file` of the program folder `folder` gives each
// nation 0 to kMaxNationNumber (0 for a nation it does not list), whatever equipment set
// is loaded, read without changing the game. False, with every nation of no side, when
// the file is missing or damaged before its nation records end.
bool ReadOrderOfBattleSides(const std::string& folder, const std::string& file, std::vector<uint8_t>& sides);

// Fills the unit fields that follow from the unit's equipment record (EqpRec holds
// it on entry) and from the rules: maximum strength, fuel, ammunition, map presence,
// facing, fields 31 to 63, and the organic transport record. Fields 1 to 4, 7, 9 to
// 12, 30 and 55 are set by the caller.
void CompleteUnitFromEquipment(int unit);

}  // namespace game

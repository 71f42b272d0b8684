/*
 * Holds the storage of the shared rule tables, whose arrays get no dimensions here, and works out
 * one class bound from them.
 */
#include "game/world/rule_tables.h"

#include <algorithm>

#include "game/world/unit_state.h"

namespace game {

uint8_t ClassMax = 0;
basic::Array<uint8_t> ClassAttackTable;
basic::Array<std::string> TerrainNames;
basic::Array<uint8_t> TerrainEntrenchment;
basic::Array<uint8_t> TerrainInitiativeCap;
basic::Array<uint8_t> TerrainBlockTable;
basic::Array<uint8_t> MoveCostTable;
basic::Array<std::string> MoveModeNames;
basic::Array<uint8_t> MoveModeUsesFuel;
uint8_t FlagOffsetX = 20;
uint8_t FlagOffsetY = 30;
basic::Array<std::string> MonthNames;
basic::Array<std::string> WeatherNames;
basic::Array<uint8_t> WeatherTable;
basic::Array<int16_t> FireTypeTable;
basic::Array<int16_t> CombatModTable;
basic::Array<int16_t> TechTable;

// Taking the larger value keeps the bound at kHighestUnitClass or above even while ClassMax is
// still 0.
int ClassTableMax() { return std::max<int>(ClassMax, kHighestUnitClass); }

}  // namespace game

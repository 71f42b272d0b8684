#pragma once
// The rule tables of the data folder, read once at start-up and unchanged afterwards
// (C = ClassMax, T = the highest terrain code, M = the highest movement mode).

#include <cstdint>
#include <string>

#include "platform/basic/array.h"

namespace game {

namespace basic = platform::basic;

extern uint8_t ClassMax;
// (attacker class 0..C, target class 0..C): 255 cannot attack, else the attack range.
extern basic::Array<uint8_t> ClassAttackTable;
extern basic::Array<std::string> TerrainNames;        // 0..T
extern basic::Array<uint8_t> TerrainEntrenchment;     // (terrain, 0 step / 1 maximum)
extern basic::Array<uint8_t> TerrainInitiativeCap;    // 0..T
extern basic::Array<uint8_t> TerrainBlockTable;       // 0..T
// (terrain 0..T, move mode 0..M, ground 0 dry / 1 muddy / 2 frozen): 255 impassable,
// 254 the whole move rate.
extern basic::Array<uint8_t> MoveCostTable;
extern basic::Array<std::string> MoveModeNames;
extern basic::Array<uint8_t> MoveModeUsesFuel;
extern uint8_t FlagOffsetX;
extern uint8_t FlagOffsetY;
extern basic::Array<std::string> MonthNames;          // 1..12
extern basic::Array<std::string> WeatherNames;        // 0..23
extern basic::Array<uint8_t> WeatherTable;            // (code 0..23, cloud 0..2, cold 0..1)
extern basic::Array<int16_t> FireTypeTable;           // (firing class, target class): -1 bombardment
extern basic::Array<int16_t> CombatModTable;          // (terrain, class): tenths
extern basic::Array<int16_t> TechTable;               // (class, column 0..14)

// True when a unit class lies inside the tables sized by ClassMax. Supply (18) and
// factory (19) units lie outside them when the class list ends at 17.
inline bool ClassInTables(int unit_class) { return unit_class >= 0 && unit_class <= ClassMax; }
// Upper bound of the per-class purchase counts: every class a unit can have.
int ClassTableMax();

}  // namespace game

#pragma once
// The unit table and the records around it. Every unit is one row of UnitData:
// signed 16-bit fields 0 to UnitFieldMax, rows 1 to UnitCount (row 0 is a scratch
// row used as a probe record). Fields are addressed by number, as the saved games,
// the unit editor and every rule do.

#include <cstdint>
#include <string>

#include "game/world/transport_fields.h"
#include "game/world/unit_fields.h"
#include "platform/basic/array.h"

namespace game {

namespace basic = platform::basic;

// Unit classes (unit field 31, equipment field 1).
constexpr int kClassInfantry = 0;
constexpr int kClassTank = 1;
constexpr int kClassRecon = 2;
constexpr int kClassAntiTank = 3;
constexpr int kClassArtillery = 4;
constexpr int kClassAntiAircraft = 5;
constexpr int kClassAirDefense = 6;
constexpr int kClassFortification = 7;
constexpr int kClassFighter = 8;
constexpr int kClassTacticalBomber = 9;
constexpr int kClassLevelBomber = 10;
constexpr int kClassSubmarine = 11;
constexpr int kClassLtCapitalShip = 12;
constexpr int kClassHvCapitalShip = 13;
constexpr int kClassCarrier = 14;
constexpr int kClassGroundTransport = 15;
constexpr int kClassAirTransport = 16;
constexpr int kClassNavalTransport = 17;
constexpr int kClassSupply = 18;
constexpr int kClassFactory = 19;
// The highest class a unit can have (supply and factory units lie above the class table).
constexpr int kHighestUnitClass = 19;

extern int16_t UnitFieldMax;  // 67
extern int16_t UnitCount;
// A unit of the table: 1 to UnitCount (row 0 is the scratch row, not a unit).
inline bool IsUnit(int u) { return u >= 1 && u <= UnitCount; }
// True when the unit's column and row name a hex of the loaded map: in a world game only
// for a unit on the map, since one off it may lie outside the loaded window with world
// coordinates; in other games also for a carried unit, at the hex it last stood on.
bool UnitHexInPlay(int u);
// True when (col, row) is a hex of the loaded map that a unit may be put on: any hex of
// a single map; in a world game a hex of the window but its column 0 and row 0, which
// show no hex of the world (a unit there would belong to the sector beside the window).
bool MapHexInPlay(int col, int row);
// (unit 0..UnitCount, field 0..UnitFieldMax).
extern basic::Array<int16_t> UnitData;
// (unit 0..UnitCount, 0..30): element k is field k of the organic transport's record.
extern basic::Array<int16_t> UnitTransport;
// (unit 0..UnitCount): the funds paid into the unit and not yet given back from it: its
// purchase with its vehicle, its replacements and upgrades, less every give-back. No
// give-back of a unit returns more than it holds, so no cycle of buying, replacing,
// upgrading and giving back ends with more funds than it began. Never negative. Units
// of the scenario start with what the refund rule gives for them; units the game makes
// for free during play start with nothing. Sized with UnitData.
extern basic::Array<int32_t> UnitPaid;
// True when the unit has spent move points this turn (field 14). The computer
// opponent frees a unit from a hold mark only when it has not: a mark written over a
// unit that moved is never released into a second move.
inline bool SpentMovePoints(int u) { return IsUnit(u) && UnitData(u, UnitField::MovesUsed) > 0; }
// The computer opponent's hold marks (field 5 above 1: done without a goal, left to a
// person, cannot move, held by a phase...) stop a unit for a while; a unit that has
// moved keeps its moved mark through all of them. The phases write a hold mark over a
// unit, and free held units in the middle of a turn, by these two only (a mark turned
// into another never meets a moved unit; the ends of a turn and of a side clear them
// all), so that no mark ever turns a moved unit into one free to move.
// HoldUnmovedUnit marks the unit when it has not moved (field 5 = 0) and leaves any
// other mark as it is; true when the unit carries the mark afterwards.
inline bool HoldUnmovedUnit(int u, int mark) {
  if (!IsUnit(u)) return false;
  int16_t& moved = UnitData(u, UnitField::Moved);
  if (moved == kNotMoved) moved = static_cast<int16_t>(mark);
  return moved == mark;
}
// FreeHeldUnit frees the unit from a hold mark only when it has spent no move points
// this turn: a unit marked after it moved stays held. A moved mark (1) is never freed.
// True when the unit is free to move (field 5 = 0) afterwards.
inline bool FreeHeldUnit(int u) {
  if (!IsUnit(u)) return false;
  int16_t& moved = UnitData(u, UnitField::Moved);
  if (moved > kMovedThisTurn && !SpentMovePoints(u)) moved = kNotMoved;
  return moved == kNotMoved;
}
// The same for one hold mark (a unit with another mark keeps it); true when the unit
// carried the mark and is freed.
inline bool FreeHeldUnit(int u, int mark) {
  return IsUnit(u) && UnitData(u, UnitField::Moved) == mark && FreeHeldUnit(u);
}

// The unit being created and its organic transport (0..UnitFieldMax), its name, and
// -1 while a created unit waits for its placement.
extern basic::Array<int16_t> NewUnit;
extern basic::Array<int16_t> NewTransport;
extern std::string NewUnitName;
extern int16_t NewUnitPending;
// What the unit being created was paid for: the price a purchase charged for it, 0 for a
// unit the game makes for free. The unit's placement takes it into UnitPaid.
extern int32_t NewUnitPaid;

// (0..1, unit): 0 the strength-figure row of the unit's nation, 1 equipment field 38.
extern basic::Array<uint8_t> UnitStrengthTile;
// Core and auxiliary units in play per side.
extern basic::Array<uint8_t> CoreUsed;
extern basic::Array<uint8_t> AuxUsed;
// Fuel and ammunition reserves per nation (per side in scenario type 0).
extern basic::Array<int32_t> FuelReserve;
extern basic::Array<int32_t> AmmoReserve;

// Re-dimensions UnitData, UnitTransport and UnitPaid to 0..count rows, all 0, and sets
// UnitCount. The order-of-battle and saved-game loaders and the tests use it.
void RedimUnitTables(int count);
// Appends one empty row to UnitData, UnitTransport, UnitPaid and UnitStrengthTile, keeping the
// others, and returns its number (the new UnitCount).
int AppendUnitRow();

}  // namespace game

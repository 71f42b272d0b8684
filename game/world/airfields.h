#pragma once
// Airfields and air range. AirfieldTable (rows 0..AirfieldCount, columns 0..3): row 0
// empty; each row one airfield hex (terrain 6): 0 the owning side, 1 column, 2 row,
// 3 the value 3 when built from the map. OwnAirfieldList: element 0 the count n,
// 1..n AirfieldTable rows usable by the acting side.

#include <cstdint>

#include "game/world/airfield_fields.h"
#include "platform/basic/array.h"

namespace game {

extern platform::basic::Array<int16_t> AirfieldTable;
extern int16_t AirfieldCount;
extern platform::basic::Array<int16_t> OwnAirfieldList;

// Rebuilds AirfieldTable from the map, column by column.
void BuildAirfieldTable();
// Empties AirfieldTable and OwnAirfieldList, as a program holds them before any game:
// the airfields of one game's map are never another game's.
void ForgetAirfields();
// Refreshes the owning side of every row from the hex owners.
void UpdateAirfieldSides();
// Sets the owning side of the airfield at (col, row), then rebuilds the own list.
void SetAirfieldOwner(int col, int row, int side);
// Rebuilds OwnAirfieldList for CurSide (or, when CurSide is 0, for CurNation).
void BuildOwnAirfieldList();
// Distance to the nearest own airfield and its row (1000 and 0 when none).
int NearestOwnAirfield(int col, int row, int& entry);
// 1 the aircraft can fly to the hex and come back; 0 it cannot come back or cannot
// get there; -1 its landing place is out of reach even with the fuel it has now.
int AirRangeCheck(int col, int row, int unit);

}  // namespace game

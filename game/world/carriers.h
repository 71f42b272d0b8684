#pragma once
// Aircraft carriers and their hangars. HangarTable (field 0..2, slot 0..n): element
// (0, 0) the slot count n; slot s: 0 the carrier (0 free), 1 the first aircraft
// aboard, 2 the capacity in strength points. Aircraft aboard are chained through unit
// field 0, have field 27 = -1 and fields 30 and 56 = the carrier.

#include <cstdint>

#include "game/world/hangar_fields.h"
#include "platform/basic/array.h"

namespace game {

extern platform::basic::Array<int16_t> HangarTable;
// Element 0 the count m, 1..m the carriers of nations allied with CurNation.
extern platform::basic::Array<int16_t> AlliedCarrierList;

// Rebuilds HangarTable with one empty slot per carrier (class 14, strength above 0).
void BuildHangarTable();
// Rebuilds HangarTable as above, with each slot holding the aircraft that name its
// carrier (alive, field 30 the carrier, carried): their own chain through field 0 when
// it runs through all of them once, else a chain in unit order. For games whose files
// hold the aircraft aboard but not the hangar table.
void BuildHangarTableFromAircraft();
// Gives a newly placed carrier a slot; EqpRec holds the carrier's record.
void AllocHangarSlot(int carrier);
// Frees a lost carrier's slot; the aircraft aboard are lost too.
void ClearHangar(int carrier);
// The slot's capacity, the strengths aboard and the room left. A carrier without a
// slot has no room (capacity and free 0).
void CarrierCapacity(int carrier, int& capacity, int& used, int& free);
// Lands the aircraft on the carrier when there is room; sets UndoBlocked either way.
// A destroyed aircraft (strength below 1) is left as it is.
void LandAircraftOnCarrier(int aircraft, int carrier);
// Puts every aircraft aboard the carriers of CurSide back on the carrier's hex, each
// where the air stack there takes it (no unit of a nation it is not allied with, room
// for it); an aircraft refused stays aboard in its place.
void ReleaseCarrierAircraft();
// True when the aircraft a carrier takes along as it moves from (fromCol, fromRow) to
// (col, row), those of the air stack of its start hex of nations allied with the
// carrier's, may all join the air stack of (col, row): none of them meets a unit there
// of a nation it is not allied with, and together they fit in that stack as a move
// into it would need. Always true for another unit than a carrier, or on its start hex.
bool CarrierAircraftMayFollow(int carrier, int fromCol, int fromRow, int col, int row);
// Rebuilds AlliedCarrierList for CurNation.
void BuildAlliedCarrierList();
// Distance to the nearest listed carrier with room for CurUnit (1000 and carrier 0
// when none). The side argument is not used.
int NearestCarrierWithRoom(int side, int col, int row, int& carrier);

}  // namespace game

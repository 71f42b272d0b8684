#pragma once
// Procedures of the computer opponent that other parts of it provide and that the air
// and naval phases call, with their least behaviour until they are built.

#include <cstdint>

#include "game/opponent/pending_phases_ground.h"

namespace game {

// A hex for CurUnit to withdraw to; code above 0 when it should move there.
void AIThreatResponse(int16_t& col, int16_t& row, int16_t& code);
// CurUnit, an air unit, moves toward (col, row) within its move range.
void AIAirTargetHex(int col, int row);
// Sends a unit of the class to (col, row), or buys an air-defence unit near it;
// CurUnit is left at the unit sent or bought.
void AILandAirUnit(int col, int row, int16_t& unitClass);
// An objective on the way to (col, row) for a unit whose goal lies far away; 0 none.
void TransportDestination(int16_t& col, int16_t& row, int16_t& objective, int unit);

}  // namespace game

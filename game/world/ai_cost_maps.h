#pragma once
// The computer opponent's cost maps over the world model: a cost-to-target map for
// CurUnit that weighs terrain and enemy zones of control, and the per-unit reach map
// that the threat tests use.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// Lays into MoveCostMap (MoveCostMapMode 3) the cost of going from each hex to the
// target, grown ring by ring from the target (1) until CurUnit's hex is reached: 0
// unreached, -2 blocked. margin 0 or less: the whole map; otherwise the rectangle of the
// unit and the target widened by margin. The blocked layout is kept (with the map) while
// later targets lie within 3 hexes of the one it was laid out for.
void AITargetCostMap(int16_t& targetCol, int16_t& targetRow, int16_t margin);

// What each hex costs the unit to reach this turn, into the caller's array
// (re-dimensioned to the map): 0 at the unit's hex and outside the laid-out frame, -2
// blocked, -1 unreachable (or a full allied stack), n >= 1 the movement points spent.
// OverlayKind receives the unit's allowance; HexMoveData layer 0 the path lengths.
void AIRouteCostMap(int unit, platform::basic::Array<int16_t>& map);

}  // namespace game

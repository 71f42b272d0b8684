#pragma once
// Procedures of the computer opponent that the attack decisions call and that are
// built elsewhere at the same time: transport destinations, landing hexes, disbanding
// and the unit move decision; the carrier hunt and the air sortie hex of the air
// phases; the road advance of the artillery phase.

#include <cstdint>

namespace game {

// An objective to head for on the way to (col, row) for the unit (objective 0 none).
void TransportDestination(int16_t& col, int16_t& row, int16_t& objective, int unit);
// The first hex of the kind in rings 1 to radius around (col, row): col, row := it,
// ring := its ring (-1 when none).
void FindLandingHex(int16_t& col, int16_t& row, int16_t& ring, int radius, int kind);
// Disbands the unit with its refund.
void AIDisbandUnit(int16_t& unit);
// CurUnit chooses its goal and moves toward it.
void AIDecideUnitMove();
// Moves a carrier group toward the nearest enemy surface unit.
void CarrierHuntEnemy(int carrier);
// A hex from which CurUnit can strike (x, y) and return; (-1, -1) when none.
void AIAirSortieHex(int16_t& x, int16_t& y, int16_t& col, int16_t& row, int16_t& value);
// Advances the unit along the roads toward the target unit's hex.
void AIArtilleryAdvance(int16_t& unit, int16_t& target, int16_t& limit);

}  // namespace game

#pragma once
// Spotting (the fog of war) of the side to move: SpotMap and unit field 8.

#include <cstdint>

namespace game {

// 0, or the stamp the move procedures write into field 8 of the units they reveal.
extern int16_t SpotStamp;
// -1 when the last SpotFromUnit revealed a hex not fully seen before, else 0.
extern int16_t SpottedCount;

// Rebuilds the spotting of CurNation's side into the layer of SpotMap.
void UpdateSpotting(int layer);
// Marks what one unit sees in the layer and spots the enemy units there.
void SpotFromUnit(int layer, int unit);
// Marks in the layer what the units of a side see, as the side's view is marked (1
// seen, 2 sighted from afar or own territory out of sight), without spotting any unit:
// for a view shown to people, which must not change the game.
void MarkSideSight(int layer, int side);
// Marks in the layer what one unit standing on the map sees, as MarkSideSight marks each
// unit's sight (1 seen, 2 sighted from afar), without spotting any unit.
void MarkUnitSight(int layer, int unit);

}  // namespace game

#pragma once
// Zones of control of enemy units (ZOCMap, layer 0 surface, layer 1 air) and the road
// distance map of the current unit.

namespace game {

// Re-dimensions ZOCMap and marks the zones of every surface stack whose first unit is
// at war with CurNation (layer 0 only, spotting not considered).
void BuildEnemyZOC();
// Re-dimensions ZOCMap and marks the zones of the first spotted enemy unit of every
// seen hex's surface (layer 0) and air (layer 1) stacks.
void BuildSpottedZOC();
// Adds the zones of enemy units in the square of two hexes around a hex.
void BuildLocalZOC(int col, int row);
// Clears the layer's marks of the hex and its neighbours on the map.
void RecomputeZOCAround(int layer, int col, int row);
// Marks the unit's zone: its hex and the neighbours its move mode can enter when dry.
void MarkUnitZOC(int layer, int col, int row, int unit);
// Fills MoveCostMap with road distances from CurUnit within radius + 1 rings:
// 0 unreached, 1 the unit's hex, n + 1 n road steps away, -1 (65535) blocked.
void BuildUnitDistanceMap(int radius);

}  // namespace game

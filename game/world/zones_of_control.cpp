/*
 * Marks the hexes that enemy units control and measures road distance from the current unit. The
 * three Build...ZOC functions choose which enemies of CurNation count, and MarkUnitZOC spreads
 * each chosen unit's mark over its hex and neighbours in the shared ZOCMap. BuildUnitDistanceMap
 * then reads layer 0 of that map as a barrier, so the zones must be built for the same CurNation
 * before it is called.
 */
#include "game/world/zones_of_control.h"

#include <algorithm>
#include <utility>

#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/stack_check.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

void ClearZOCMap() { ZOCMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow)); }

bool SeenBySideToMove(int c, int r) { return SpotMap.InBounds(1, c, r) && SpotMap(1, c, r) == 1; }

}  // namespace

void BuildEnemyZOC() {
  ClearZOCMap();
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      const int u = HexGroundUnit(c, r);
      // Only the unit that HexGroundUnit returns is tested, so one unit marks for the whole stack.
      if (u > 0 && IsAtWar(UnitData(u, UnitField::Nation), CurNation)) MarkUnitZOC(0, c, r, u);
    }
}

void BuildSpottedZOC() {
  ClearZOCMap();
  // A hex without a stack marks nothing: the hexes with one are visited, in map order.
  for (const std::pair<int, int>& hex : HexesWithStacks()) {
    // Plain variables, not a structured binding: the walk's lambda below uses them.
    const int c = hex.first, r = hex.second;
    if (!SeenBySideToMove(c, r)) continue;
    for (int layer = 0; layer <= 1; ++layer) {
      WalkStack(FirstUnitInStack(layer, c, r), [&](int u) {
        // The first enemy that passes marks the zone and ends the walk, so later units of the
        // stack add nothing, even with another move mode.
        if (IsAtWar(UnitData(u, UnitField::Nation), CurNation) && UnitData(u, UnitField::Spotted) > kNotSpotted) {
          MarkUnitZOC(layer, c, r, u);
          return false;
        }
        return true;
      });
    }
  }
}

void BuildLocalZOC(int col, int row) {
  // Existing marks are kept when the map already has the right size, so calls for several hexes
  // add up.
  if (!ZOCMap.InBounds(1, MapMaxCol, MapMaxRow)) ClearZOCMap();
  // Two hexes are enough: a zone reaches one hex, so a unit further away cannot touch the centre
  // or its neighbours.
  for (int c = std::max(0, col - 2); c <= std::min<int>(MapMaxCol, col + 2); ++c)
    for (int r = std::max(0, row - 2); r <= std::min<int>(MapMaxRow, row + 2); ++r) {
      if (!SeenBySideToMove(c, r)) continue;
      for (int layer = 0; layer <= 1; ++layer) {
        const int u = FirstUnitInStack(layer, c, r);
        if (u > 0 && IsAtWar(UnitData(u, UnitField::Nation), CurNation)) MarkUnitZOC(layer, c, r, u);
      }
    }
}

// Marks are cleared whichever unit made them, and none is set again here; BuildLocalZOC can put
// back those of units still near.
void RecomputeZOCAround(int layer, int col, int row) {
  if (OnMap(col, row)) ZOCMap(layer, col, row) = 0;
  WalkRing(col, row, 1, [&](int c, int r) {
    if (OnMap(c, r)) ZOCMap(layer, c, r) = 0;
  });
}

void MarkUnitZOC(int layer, int col, int row, int unit) {
  // The unit's own hex is marked whatever its terrain, and without a map test, so the caller must
  // pass a hex on the map.
  ZOCMap(layer, col, row) = 1;
  const int mode = UnitData(unit, UnitField::MoveMode);
  WalkRing(col, row, 1, [&](int c, int r) {
    if (!OnMap(c, r)) return;
    const int t = HexLayers(c, r, 0);
    // The bounds test keeps a terrain or move mode outside the table from being read; such a
    // neighbour stays unmarked.
    if (MoveCostTable.InBounds(t, mode, 0) && MoveCostTable(t, mode, 0) < 255) ZOCMap(layer, c, r) = 1;
  });
}

// Sweeps the rings outwards again and again, lowering each hex to its best neighbour plus one,
// until a sweep changes nothing. Values only go from 0 to a distance or from a distance to a
// smaller one, so the sweeps end. Repeating them lets a road that bends back towards the unit
// still get its shortest distance.
void BuildUnitDistanceMap(int radius) {
  constexpr int16_t kBlocked = -1;  // 65535
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  const int c0 = UnitData(CurUnit, UnitField::Col), r0 = UnitData(CurUnit, UnitField::Row);
  if (!OnMap(c0, r0)) return;
  // Distances start at 1 because 0 means unreached.
  MoveCostMap(c0, r0) = 1;
  // Without a zone map of this map's size, zones are left out of the test.
  const bool zoc = ZOCMap.InBounds(0, MapMaxCol, MapMaxRow);
  const int rings = RingsReachingMap(c0, r0, radius + 1);
  bool changed = true;
  while (changed) {
    changed = false;
    for (int d = 1; d <= rings; ++d) {
      WalkRing(c0, r0, d, [&](int c, int r) {
        if (!OnMap(c, r) || MoveCostMap(c, r) == kBlocked) return;
        if (HexRoadAccess(c, r) == 0 || !IsAllied(HexOwner(c, r, 0), CurNation) || (zoc && ZOCMap(0, c, r) != 0)) {
          MoveCostMap(c, r) = kBlocked;
          return;
        }
        for (int dir = 1; dir <= 6; ++dir) {
          int nc = c, nr = r;
          HexStep(nc, nr, dir);
          if (!OnMap(nc, nr) || MoveCostMap(nc, nr) == kBlocked) continue;
          if (HexRoadAccess(nc, nr) == 0) {
            MoveCostMap(nc, nr) = kBlocked;
            continue;
          }
          const int v = MoveCostMap(nc, nr);
          // A road step needs a reached neighbour and a link on both sides of the shared edge. A
          // neighbour holding 3 offers this hex 4.
          if (v > 0 && HexLayers(c, r, dir) != 0 && HexLayers(nc, nr, OppositeDirection(dir)) != 0) {
            const int here = MoveCostMap(c, r);
            if (here == 0 || here > v + 1) {
              MoveCostMap(c, r) = static_cast<int16_t>(v + 1);
              changed = true;
            }
          }
        }
      });
    }
  }
}

}  // namespace game

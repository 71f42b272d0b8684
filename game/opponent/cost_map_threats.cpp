/*
 * Closes hexes under enemy fire to the computer's routes. ListEnemyUnitsForCostMap walks the unit
 * table, drops enemies that are out of play, out of ammunition or unseen, lets Qualifies judge the
 * rest by kind, and writes -1 into MoveCostMap around each one left. It adds marks and clears
 * none, so calls for several kinds add up on the same map.
 */
#include "game/opponent/cost_map_threats.h"

#include <algorithm>

#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

bool Qualifies(int unit, int kind) {
  const int cls = UnitData(unit, UnitField::Class);
  switch (kind) {
    case 0:
      return true;
    case 6: {
      // The transport's class counts whether or not the unit is mounted; with no transport row the
      // value is -1, meant to match neither class.
      const int carrier = UnitTransport.InBounds(unit, TransportField::Class) ? UnitTransport(unit, TransportField::Class) : -1;
      return cls == kClassAntiAircraft || cls == kClassAirDefense || carrier == kClassAntiAircraft ||
             carrier == kClassAirDefense;
    }
    case 7:
      return cls == kClassFortification && UnitData(unit, UnitField::WeaponRange) > 1;
    default:
      return false;
  }
}

}  // namespace

void ListEnemyUnitsForCostMap(int16_t kind) {
  if (kind != 0 && kind != 6 && kind != 7) return;
  for (int u = 1; u <= UnitCount; ++u) {
    if (!IsAtWar(UnitData(u, UnitField::Nation), CurNation)) continue;
    if (UnitData(u, UnitField::Strength) < 1 || UnitData(u, UnitField::EntryTurn) > TurnNumber || UnitData(u, UnitField::MapPresence) < kOnMap) continue;
    if (!Qualifies(u, kind) || UnitData(u, UnitField::Ammo) <= 0) continue;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (!OnMap(col, row) || !SpotMap.InBounds(1, col, row) || SpotMap(1, col, row) != 1) continue;
    const int range = UnitData(u, UnitField::Mounted) != 0 && UnitTransport.InBounds(u, TransportField::WeaponRange) ? UnitTransport(u, TransportField::WeaponRange) : UnitData(u, UnitField::WeaponRange);
    // The box is clipped to the map: a unit at column 2 with range 3 scans columns 0 to 5, and
    // HexDistance then leaves out the corners.
    const int c0 = std::max(col - range, 0), c1 = std::min<int>(col + range, MapMaxCol);
    const int r0 = std::max(row - range, 0), r1 = std::min<int>(row + range, MapMaxRow);
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r)
        if (HexDistance(col, row, c, r) <= range) MoveCostMap(c, r) = -1;
  }
}

}  // namespace game

// The supply bases of an aircraft: an own airfield chosen by one of three criteria
// (the nearest of the list, the nearest usable one of the current nation, the safest
// allied one within the fuel), and an allied carrier that lies nearer than the bound
// the airfield sets.

#include "game/rules/strategic_rules.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/threat_tests.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"

namespace game {

namespace {

constexpr int kNoAirfield = 65535;
constexpr int kThreatBound = 1000;
constexpr int kAirThreatMode = 3;

int ListCount() { return OwnAirfieldList.InBounds(0) ? OwnAirfieldList(0) : 0; }

// The AirfieldTable row of list entry j, 0 when the entry names no row.
int ListedAirfield(int j) {
  if (!OwnAirfieldList.InBounds(j)) return 0;
  const int e = OwnAirfieldList(j);
  return AirfieldTable.InBounds(e, FieldNumber(AirfieldField::Last)) && e >= 1 ? e : 0;
}

int AirfieldCol(int e) { return AirfieldTable(e, AirfieldField::Col); }
int AirfieldRow(int e) { return AirfieldTable(e, AirfieldField::Row); }

int OwnerOf(int col, int row) { return OnMap(col, row) ? HexOwner(col, row, 0) : 0; }

// Kind 1: the nearest airfield of the current nation that is usable and not bombed flat.
int NearestUsableOwnAirfield(int col, int row, int& best) {
  int chosen = kNoAirfield;
  best = MapMaxCol + MapMaxRow;
  for (int j = 1; j <= ListCount(); ++j) {
    const int e = ListedAirfield(j);
    if (e == 0) continue;
    const int ac = AirfieldCol(e), ar = AirfieldRow(e);
    if (OwnerOf(ac, ar) != CurNation || AirfieldTable(e, AirfieldField::Kind) <= 2) continue;
    ReadBombDamage(ac, ar);
    if (BombDamage >= 200) continue;
    const int d = HexDistance(col, row, ac, ar);
    if (d < best) {
      best = d;
      chosen = e;
    }
  }
  return chosen;
}

// Kind 2: among the allied airfields within the fuel, the one the fewest enemy aircraft
// can reach; the later of equal threats wins and an unthreatened one ends the search.
int SafestAlliedAirfield(int col, int row, int reach) {
  int chosen = kNoAirfield, bound = kThreatBound;
  for (int j = 1; j <= ListCount(); ++j) {
    const int e = ListedAirfield(j);
    if (e == 0) continue;
    const int ac = AirfieldCol(e), ar = AirfieldRow(e);
    if (!IsAllied(OwnerOf(ac, ar), CurNation) || HexDistance(col, row, ac, ar) > reach) continue;
    int soft = 0, hard = 0, air = 0, naval = 0;
    EnemyThreatAtHex(ac, ar, soft, hard, air, naval, kAirThreatMode);
    if (air <= bound) {
      bound = air;
      chosen = e;
    }
    if (air == 0) break;
  }
  return chosen;
}

}  // namespace

void NearestSupplyHexDistance(int& col, int& row, int& kind, int& carrier) {
  if (CurUnit > UnitCount) CurUnit = 0;
  int bound = 0;
  switch (kind) {
    case 0: {
      int entry = 0;
      bound = NearestOwnAirfield(col, row, entry);
      kind = entry;
      break;
    }
    case 1: {
      kind = NearestUsableOwnAirfield(col, row, bound);
      if (kind != kNoAirfield) {
        col = AirfieldCol(kind);
        row = AirfieldRow(kind);
      }
      break;
    }
    case 2: {
      bound = IsUnit(CurUnit) ? UnitData(CurUnit, UnitField::Fuel) : 0;
      kind = SafestAlliedAirfield(col, row, bound);
      if (kind != kNoAirfield) {
        col = AirfieldCol(kind);
        row = AirfieldRow(kind);
      }
      break;
    }
    default:
      return;
  }
  if (!IsUnit(CurUnit)) return;
  const int cls = UnitData(CurUnit, UnitField::Class);
  if (cls != kClassFighter && cls != kClassTacticalBomber) return;
  const int uc = UnitData(CurUnit, UnitField::Col), ur = UnitData(CurUnit, UnitField::Row);
  const int count = AlliedCarrierList.InBounds(0) ? AlliedCarrierList(0) : 0;
  for (int j = 1; j <= count && AlliedCarrierList.InBounds(j); ++j) {
    const int k = AlliedCarrierList(j);
    if (!IsUnit(k)) continue;
    const int d = HexDistance(uc, ur, UnitData(k, UnitField::Col), UnitData(k, UnitField::Row));
    if (d < bound) {
      bound = d;
      carrier = k;
    }
  }
}

}  // namespace game

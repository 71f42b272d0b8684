// Whether one unit is in supply under the rule in force, and which supply unit supplies
// it: the unit itself, a supply unit carried by a neighbouring sea transport, or the
// best-stocked supply unit within 24 movement steps. In the factory production mode
// the nearest factory's value becomes the nation's funds.

#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/supply.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/buying.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"

namespace game {

int16_t SupplySourceUnit = 0;

namespace {

constexpr int kProbe = 0;            // the scratch row used as a probe record
constexpr int kGroundReach = 24;     // movement steps to a supply unit
constexpr int kNavalReach = 1;
constexpr int kProbeGroundMode = 2;
constexpr int kEnemyNeighbourLimit = 3;

// The supply unit a naval transport carries, 0 when it carries none.
int CarriedSupplyUnit(int transport) {
  if (UnitData(transport, UnitField::Class) != kClassNavalTransport) return 0;
  const int p = UnitData(transport, UnitField::Passenger);
  return IsUnit(p) && IsSupplyUnit(p) ? p : 0;
}

// Rules 2 and 3: an aircraft next to an own airfield (or a fighter or tactical bomber
// next to an allied carrier with room), a ship while its allies hold a port (its
// supply state becomes the distance to the nearest), and any other unit as the last
// supply phase found it.
int TracedRuleAnswer(int u) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  const int mode = UnitData(u, UnitField::MoveMode);
  if (mode == kMoveModeAir) {
    int entry = 0;
    if (NearestOwnAirfield(col, row, entry) < 2) return 1;
    const int cls = UnitData(u, UnitField::Class);
    if (cls != kClassFighter && cls != kClassTacticalBomber) return 0;
    int carrier = 0;
    return NearestCarrierWithRoom(UnitData(u, UnitField::Side), col, row, carrier) < 2 ? 1 : 0;
  }
  if (mode == kMoveModeNaval) {
    int best = MapMaxCol + MapMaxRow;
    bool any = false;
    for (int i = 1; i <= ObjectiveCount; ++i) {
      const int oc = Objectives(i, ObjectiveField::Col), orow = Objectives(i, ObjectiveField::Row);
      if (!OnMap(oc, orow) || HexLayers(oc, orow, 0) != kTerrainPort) continue;
      if (!IsAllied(Objectives(i, ObjectiveField::OwnerNation), UnitData(u, UnitField::Nation))) continue;
      any = true;
      best = std::min(best, HexDistance(col, row, oc, orow));
    }
    if (!any) return 0;
    UnitData(u, UnitField::SupplyState) = static_cast<int16_t>(best);
    return 1;
  }
  return UnitData(u, UnitField::SupplyState) >= 0 ? 1 : 0;
}

// Fills the probe record for the reach map of a unit; the reach in movement steps.
int PrepareProbe(int u, bool naval) {
  for (int f = 0; f <= UnitFieldMax; ++f) UnitData(kProbe, f) = 0;
  UnitData(kProbe, UnitField::Nation) = UnitData(u, UnitField::Nation);
  UnitData(kProbe, UnitField::Side) = UnitData(u, UnitField::Side);
  UnitData(kProbe, UnitField::Strength) = 10;
  UnitData(kProbe, UnitField::MaxStrength) = 10;
  UnitData(kProbe, UnitField::Fuel) = kGroundReach;
  UnitData(kProbe, UnitField::MoveMode) = static_cast<int16_t>(naval ? kMoveModeNaval : kProbeGroundMode);
  const int reach = naval ? kNavalReach : kGroundReach;
  UnitData(kProbe, UnitField::MoveRate) = static_cast<int16_t>(reach);
  UnitData(kProbe, UnitField::Col) = UnitData(u, UnitField::Col);
  UnitData(kProbe, UnitField::Row) = UnitData(u, UnitField::Row);
  return reach;
}

int ReachAt(int col, int row) { return MoveCostMap.InBounds(col, row) ? MoveCostMap(col, row) : 0; }

}  // namespace

void CheckUnitSupply(int16_t& supplied) {
  supplied = 0;
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  switch (SupplyRule) {
    case 1: {
      int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row), aux = 0, enemies = 0;
      SearchHexRings(col, row, 1, 1, aux, enemies);
      supplied = enemies < kEnemyNeighbourLimit ? 1 : 0;
      break;
    }
    case 2:
    case 3:
      supplied = static_cast<int16_t>(TracedRuleAnswer(u));
      break;
    case 4: {
      int source = 0;
      FindSupplySource(u, source);
      supplied = source > 0 ? 1 : 0;
      break;
    }
    default:
      break;  // rule 0 reports no supply: there is nothing to trace
  }
}

bool SupplySourceServes(int source, int unit) {
  if (!IsUnit(source) || !IsUnit(unit)) return false;
  if (source == unit) return true;
  if (UnitData(source, UnitField::Strength) <= 0 ||
      UnitData(source, UnitField::Side) != UnitData(unit, UnitField::Side))
    return false;
  if (UnitInPlay(source)) return true;
  // A supply unit a ship carries serves from aboard while the ship is in play.
  const int ship = UnitData(source, UnitField::CarriedBy);
  return IsUnit(ship) && ship != source && CarriedSupplyUnit(ship) == source && UnitInPlay(ship) &&
         UnitData(ship, UnitField::Side) == UnitData(unit, UnitField::Side);
}

int FindSupplySource(int unit, int& source) {
  source = 0;
  // The unit found for this search, or none: a source found for another unit (or in
  // another game) is never taken for this one's.
  SupplySourceUnit = 0;
  if (!IsUnit(unit)) return 0;
  const bool naval = UnitData(unit, UnitField::MoveMode) == kMoveModeNaval;
  if (UnitData(unit, UnitField::Class) == kClassSupply) {
    SupplySourceUnit = static_cast<int16_t>(unit);
    source = unit;
    UnitData(unit, UnitField::SupplyState) = kSupplied;
    return source;
  }
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  if (naval) {
    int carried = 0;
    WalkRing(col, row, 1, [&](int c, int r) {
      if (!OnMap(c, r)) return;
      WalkStack(HexGroundUnit(c, r), [&](int k) {
        if (const int s = CarriedSupplyUnit(k); s > 0) carried = s;
      });
    });
    if (carried > 0) {
      SupplySourceUnit = static_cast<int16_t>(carried);
      source = carried;
      UnitData(unit, UnitField::SupplyState) = kSupplied;
    }
    return source;
  }
  if (const int s = CarriedSupplyUnit(unit); s > 0) {
    SupplySourceUnit = static_cast<int16_t>(s);
    source = s;
    UnitData(unit, UnitField::SupplyState) = kSupplied;
  }

  const int16_t savedUnit = CurUnit, savedOverlay = OverlayKind, savedLayer = AirLayerOn;
  const int reach = PrepareProbe(unit, naval);
  CurUnit = kProbe;
  BuildMoveRange(2);
  if (MoveCostMap.InBounds(col, row)) MoveCostMap(col, row) = 1;

  int bestFuel = 0, bestFactory = 0, factory = 0;
  const int c0 = std::max(0, col - reach), c1 = std::min<int>(MapMaxCol, col + reach);
  const int r0 = std::max(0, row - reach), r1 = std::min<int>(MapMaxRow, row + reach);
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      const int value = ReachAt(c, r);
      const int head = HexGroundUnit(c, r);
      if (value < 1 || value > reach || head == 0 || UnitData(head, UnitField::Side) != CurSide) continue;
      WalkStack(head, [&](int k) {
        int candidate = 0;
        if (naval)
          candidate = (k != unit && UnitData(k, UnitField::Class) == kClassSupply) ? k : CarriedSupplyUnit(k);
        else if (k != unit && IsSupplyUnit(k))
          candidate = k;
        if (candidate > 0 && UnitData(candidate, UnitField::Fuel) >= bestFuel) {
          bestFuel = UnitData(candidate, UnitField::Fuel);
          source = candidate;
        }
        if (UnitData(k, UnitField::Class) == kClassFactory && UnitData(k, UnitField::Cost) >= bestFactory) {
          bestFactory = UnitData(k, UnitField::Cost);
          factory = k;
        }
      });
    }
  CurUnit = savedUnit;
  OverlayKind = savedOverlay;
  AirLayerOn = savedLayer;
  if (TurnNumber <= 1) {
    SupplySourceUnit = static_cast<int16_t>(source);
    return source;
  }

  if (source > 0 && UnitData(source, UnitField::Fuel) == 0 && UnitData(source, UnitField::Ammo) == 0) source = 0;
  if (source == 0) {
    UnitData(unit, UnitField::SupplyState) = -1;
  } else {
    UnitData(unit, UnitField::SupplyState) =
        static_cast<int16_t>(ReachAt(UnitData(source, UnitField::Col), UnitData(source, UnitField::Row)));
    SupplySourceUnit = static_cast<int16_t>(source);
  }
  if (PrestigeProduction == 2) {
    const int nation = UnitData(unit, UnitField::Nation);
    PurchasedUnit = static_cast<int16_t>(factory);
    if (Prestige.InBounds(nation)) Prestige(nation) = factory > 0 ? UnitData(factory, UnitField::Cost) : 0;
  }
  return source;
}

}  // namespace game

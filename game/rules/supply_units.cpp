// The supply-unit rule: supply comes from supply units rather than from the map. Each
// supply unit of the side supplies the side's units within 8 movement steps, collects
// points and ammunition from its nation's objectives and oil in that zone and hands
// ammunition to the units it supplied. Uncovered objectives of the side get a new
// supply unit every phase, a unit above 500 points splits, computer-run supply units
// pool the stocks of others within 24 steps, and empty ones disappear.

#include <algorithm>

#include "game/combat/losses.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/rules/calendar.h"
#include "game/rules/supply.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/zones_of_control.h"

namespace game {

namespace {

constexpr int kPointsCeiling = 500;  // maximum points of a supply unit; above it splits
constexpr int kZoneSteps = 8;        // movement steps a supply unit supplies
constexpr int kPoolSteps = 24;       // movement steps over which stocks are pooled
constexpr int kZoneMoveMode = 2;
constexpr int kRestMoveMode = kMoveModeLeg;
constexpr int kOilBonus = 50;
constexpr int kFeatureOil = 3;

int16_t& F(int u, UnitField f) { return UnitData(u, f); }

bool Zoc(int c, int r) { return ZOCMap.InBounds(0, c, r) && ZOCMap(0, c, r) != 0; }

bool ComputerNation(int nation) { return NationAI.InBounds(nation) && NationAI(nation) > 0; }

void SetSupplier(int unit, int supplier) {
  if (UnitSupplyTurns.InBounds(unit)) UnitSupplyTurns(unit) = static_cast<int16_t>(supplier);
}

int SupplierOf(int unit) { return UnitSupplyTurns.InBounds(unit) ? UnitSupplyTurns(unit) : 0; }

// The zone of the supply unit CurUnit up to the given steps in MoveCostMap; the unit is
// left in its resting move mode afterwards.
void BuildZone(int steps) {
  const int u = CurUnit;
  const int16_t fuel = F(u, UnitField::Fuel);
  F(u, UnitField::MoveMode) = kZoneMoveMode;
  F(u, UnitField::MoveRate) = static_cast<int16_t>(steps);
  F(u, UnitField::Fuel) = kPoolSteps;
  ZoneMap();
  F(u, UnitField::Fuel) = fuel;
  const int c = F(u, UnitField::Col), r = F(u, UnitField::Row);
  if (MoveCostMap.InBounds(c, r)) MoveCostMap(c, r) = 1;
}

void EndZone(int u) {
  F(u, UnitField::MoveMode) = kRestMoveMode;
  F(u, UnitField::MoveRate) = 0;
}

template <typename Visit>
void ForZone(int u, int steps, Visit&& visit) {
  const int col = F(u, UnitField::Col), row = F(u, UnitField::Row);
  const int c0 = std::max(0, col - steps), c1 = std::min<int>(MapMaxCol, col + steps);
  const int r0 = std::max(0, row - steps), r1 = std::min<int>(MapMaxRow, row + steps);
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      const int z = MoveCostMap.InBounds(c, r) ? MoveCostMap(c, r) : 0;
      if (z >= 1 && z <= steps && !visit(c, r, z)) return;
    }
}

// Creates a generic supply unit of CurNation on the hex; the new unit, or 0 when none
// could be placed.
int NewSupplyUnit(int col, int row) {
  const int16_t before = CurUnit;
  CurUnit = 0;
  CreateNewUnit(GenericEqp1, 0, col, row);
  const int n = CurUnit;
  if (IsUnit(n) && F(n, UnitField::Equipment) == GenericEqp1 && F(n, UnitField::Strength) > 0) return n;
  CurUnit = before;
  return 0;
}

// Removes the supply unit CurUnit when it holds neither points nor ammunition.
void RemoveIfEmpty() {
  const int u = CurUnit;
  if (F(u, UnitField::Fuel) != 0 || F(u, UnitField::Ammo) != 0) return;
  CurUnit = 0;
  EliminateUnit(u);
}

void ServePorts() {
  for (int i = 1; i <= ObjectiveCount; ++i) {
    if (Objectives(i, ObjectiveField::OwnerSide) != CurSide) continue;
    const int c = Objectives(i, ObjectiveField::Col), r = Objectives(i, ObjectiveField::Row);
    if (!OnMap(c, r) || HexLayers(c, r, 0) != kTerrainPort || HexOwner(c, r, 1) < 2 || SupplyMap(c, r) != 0 || Zoc(c, r))
      continue;
    int found = 0;
    WalkStack(HexGroundUnit(c, r), [&](int k) {
      if (F(k, UnitField::Class) == kClassSupply) found = k;
      return found == 0;
    });
    CurUnit = static_cast<int16_t>(found);
    if (found > 0 && F(found, UnitField::Fuel) < F(found, UnitField::MaxFuel)) SupplyFromUnit();
  }
}

void ServeSupplyUnits() {
  AITurnRunning = -1;
  for (int u = 1; u <= UnitCount; ++u) {
    if (!IsSupplyUnit(u)) continue;
    F(u, UnitField::MaxFuel) = kPointsCeiling;
    if (F(u, UnitField::Side) != CurSide || F(u, UnitField::Strength) <= 0 || F(u, UnitField::MapPresence) <= -1)
      continue;
    if (F(u, UnitField::Mounted) == 1) {
      int16_t unit = static_cast<int16_t>(u);
      MountDismount(unit);
    }
    CurUnit = static_cast<int16_t>(u);
    if (F(u, UnitField::Fuel) >= kPointsCeiling) continue;
    if (ComputerNation(F(u, UnitField::Nation))) SupplyFromSupplyUnits();
    if (CurUnit == u && F(u, UnitField::Fuel) < kPointsCeiling) SupplyFromUnit();
  }
}

// Objectives of the side that no supply unit covers get a new, empty one.
void CoverObjectives() {
  for (int i = 1; i <= ObjectiveCount; ++i) {
    if (Objectives(i, ObjectiveField::OwnerSide) != CurSide) continue;
    const int c = Objectives(i, ObjectiveField::Col), r = Objectives(i, ObjectiveField::Row);
    if (!OnMap(c, r)) continue;
    if (HexLayers(c, r, 0) == kTerrainAirfield) SupplyMap(c, r) = 1;
    if (Zoc(c, r) || SupplyMap(c, r) != 0 || GenericEqp1 < 1 || HexOwner(c, r, 0) == 0) continue;
    ShowActionHex(c, r);
    CurNation = HexOwner(c, r, 0);
    if (NewSupplyUnit(c, r) == 0) continue;
    F(CurUnit, UnitField::Fuel) = 0;
    F(CurUnit, UnitField::Ammo) = 0;
    SupplyFromUnit();
  }
}

// Supply units without points hand their ammunition to the units they supplied.
void HandOutAmmunition() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Side) != CurSide || F(u, UnitField::Class) != kClassSupply ||
        F(u, UnitField::MapPresence) <= -1 || F(u, UnitField::Strength) <= 0 || F(u, UnitField::Fuel) != 0)
      continue;
    if (F(u, UnitField::Ammo) == 0) {
      EliminateUnit(u);
      continue;
    }
    const int before = F(u, UnitField::Ammo);
    const bool computer = ComputerNation(F(u, UnitField::Nation));
    for (int j = 1; j <= UnitCount; ++j) {
      if (SupplierOf(j) != u || F(j, UnitField::Ammo) >= F(j, UnitField::MaxAmmo)) continue;
      const int given = std::min(F(j, UnitField::MaxAmmo) - F(j, UnitField::Ammo), static_cast<int>(F(u, UnitField::Ammo)));
      F(j, UnitField::Ammo) = static_cast<int16_t>(F(j, UnitField::Ammo) + given);
      F(u, UnitField::Ammo) = static_cast<int16_t>(F(u, UnitField::Ammo) - given);
      if (F(u, UnitField::Ammo) == 0) {
        if (computer) EliminateUnit(u);
        break;
      }
    }
    if (F(u, UnitField::Strength) > 0 && F(u, UnitField::DivisionLeader) > 0 && F(u, UnitField::Ammo) == before &&
        computer)
      EliminateUnit(u);
  }
}

// Every supply unit of the side is in supply; one above the ceiling splits off the
// excess as a new supply unit in its hex, with half its ammunition.
void SplitFullUnits() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Side) != CurSide || F(u, UnitField::Class) != kClassSupply ||
        F(u, UnitField::MapPresence) <= -1 || F(u, UnitField::Strength) <= 0)
      continue;
    F(u, UnitField::SupplyState) = kSupplied;
    if (F(u, UnitField::Fuel) <= F(u, UnitField::MaxFuel) || GenericEqp1 < 1) continue;
    const int16_t nation = F(u, UnitField::Nation);
    const int16_t keepNation = CurNation;
    CurNation = nation;
    const int n = NewSupplyUnit(F(u, UnitField::Col), F(u, UnitField::Row));
    CurNation = keepNation;
    if (n == 0 || n == u) continue;
    if (F(u, UnitField::OrganicTransport) > 0) {
      F(n, UnitField::OrganicTransport) = F(u, UnitField::OrganicTransport);
      for (int k = FieldNumber(TransportField::CopyFirst); k <= FieldNumber(TransportField::CopyLast); ++k)
        UnitTransport(n, k) = UnitTransport(u, k);
    }
    F(n, UnitField::Nation) = nation;
    F(n, UnitField::Fuel) = static_cast<int16_t>(F(u, UnitField::Fuel) - kPointsCeiling);
    F(u, UnitField::Fuel) = kPointsCeiling;
    const int half = F(u, UnitField::Ammo) / 2;
    F(n, UnitField::Ammo) = static_cast<int16_t>(half);
    F(u, UnitField::Ammo) = static_cast<int16_t>(F(u, UnitField::Ammo) - half);
    F(n, UnitField::SupplyState) = kSupplied;
  }
}

}  // namespace

void SupplyUnitsRule() {
  // The new supply units belong to their objective's nation; the side's nation to
  // move is the same afterwards (the airfield and carrier lists are built for it).
  const int16_t nationToMove = CurNation;
  if (MapMaxCol < 0 || MapMaxRow < 0) return;
  SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  UnitSupplyTurns.Redim(basic::Dim(0, UnitCount));
  BuildEnemyZOC();
  ServePorts();
  ServeSupplyUnits();
  CoverObjectives();
  HandOutAmmunition();
  SplitFullUnits();
  AITurnRunning = 0;
  CurNation = nationToMove;
}

void SupplyFromUnit() {
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  const int16_t saved = F(u, UnitField::Fuel);
  BuildZone(kZoneSteps);
  const int nation = F(u, UnitField::Nation);
  int points = 0, ammo = 0;
  ForZone(u, kZoneSteps, [&](int c, int r, int z) {
    const int owner = HexOwner(c, r, 0), feature = HexOwner(c, r, 1);
    if (owner != 0 && feature != 0) {
      if (HexLayers(c, r, 0) == kTerrainAirfield) SupplyMap(c, r) = 1;
      if (SupplyMap(c, r) == 0 && owner == nation) {
        points += feature + (feature == kFeatureOil ? kOilBonus : 0);
        ammo += feature;
        SupplyMap(c, r) = 1;
      }
    }
    const int head = HexGroundUnit(c, r);
    if (head > 0 && F(head, UnitField::Side) == CurSide) {
      const int state = F(head, UnitField::SupplyState);
      if (!(state >= 1 && state <= z))
        WalkStack(head, [&](int k) {
          if (k == u) return;
          F(k, UnitField::SupplyState) = static_cast<int16_t>(z);
          SetSupplier(k, u);
        });
    }
    return true;
  });
  EndZone(u);
  F(u, UnitField::Fuel) = static_cast<int16_t>(std::min(saved + points, 32767));
  F(u, UnitField::Ammo) = static_cast<int16_t>(std::min(F(u, UnitField::Ammo) + ammo / 4, 32767));
  RemoveIfEmpty();
}

void SupplyFromSupplyUnits() {
  const int u = CurUnit;
  if (!IsUnit(u) || F(u, UnitField::Fuel) >= F(u, UnitField::MaxFuel)) return;
  BuildZone(kPoolSteps);
  int emptied = 0;
  ForZone(u, kPoolSteps, [&](int c, int r, int) {
    const int head = HexGroundUnit(c, r);
    if (head > 0 && F(head, UnitField::Side) == CurSide) {
      WalkStack(head, [&](int k) {
        if (k == u || F(k, UnitField::Class) != kClassSupply) return;
        const int fuelRoom = F(u, UnitField::MaxFuel) - F(u, UnitField::Fuel);
        if (fuelRoom > 0) {
          const int moved = std::min<int>(F(k, UnitField::Fuel), fuelRoom);
          F(k, UnitField::Fuel) = static_cast<int16_t>(F(k, UnitField::Fuel) - moved);
          F(u, UnitField::Fuel) = static_cast<int16_t>(F(u, UnitField::Fuel) + moved);
        }
        const int ammoRoom = F(u, UnitField::MaxAmmo) - F(u, UnitField::Ammo);
        if (ammoRoom > 0) {
          const int moved = std::min<int>(F(k, UnitField::Ammo), ammoRoom);
          F(k, UnitField::Ammo) = static_cast<int16_t>(F(k, UnitField::Ammo) - moved);
          F(u, UnitField::Ammo) = static_cast<int16_t>(F(u, UnitField::Ammo) + moved);
        }
        if (F(k, UnitField::Fuel) == 0 && F(k, UnitField::Ammo) == 0) emptied = k;
      });
    }
    return F(u, UnitField::Fuel) < F(u, UnitField::MaxFuel);
  });
  EndZone(u);
  if (emptied > 0) EliminateUnit(emptied);
  RemoveIfEmpty();
}

}  // namespace game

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
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_entry.h"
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
  const int16_t fuel = UnitData(u, UnitField::Fuel);
  UnitData(u, UnitField::MoveMode) = kZoneMoveMode;
  UnitData(u, UnitField::MoveRate) = static_cast<int16_t>(steps);
  UnitData(u, UnitField::Fuel) = kPoolSteps;
  ZoneMap();
  UnitData(u, UnitField::Fuel) = fuel;
  const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
  if (MoveCostMap.InBounds(c, r)) MoveCostMap(c, r) = 1;
}

// True when the unit's own equipment moves by sea: a supply ship.
bool ShipOfSupply(int u) {
  ReadEquipmentRecord(UnitData(u, UnitField::Equipment));
  return EqpRec(EquipmentField::MoveMode) == kMoveModeNaval;
}

// A supply unit rests where it stands: a column in the resting ground mode, a supply ship
// in the naval mode, never a land unit on the sea.
void EndZone(int u) {
  UnitData(u, UnitField::MoveMode) =
      static_cast<int16_t>(ShipOfSupply(u) ? kMoveModeNaval : kRestMoveMode);
  UnitData(u, UnitField::MoveRate) = 0;
}

template <typename Visit>
void ForZone(int u, int steps, Visit&& visit) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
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
  // A supply ship's split or an objective on the sea gets no column.
  if (!GenericSupplyMayStand(col, row)) return 0;
  const int16_t before = CurUnit;
  CurUnit = 0;
  CreateNewUnit(GenericEqp1, 0, col, row);
  const int n = CurUnit;
  if (IsUnit(n) && UnitData(n, UnitField::Equipment) == GenericEqp1 &&
      UnitData(n, UnitField::Strength) > 0) {
    // Its points are counted against the rule's ceiling from the start, not against the
    // fuel its equipment carries.
    UnitData(n, UnitField::MaxFuel) = kPointsCeiling;
    return n;
  }
  CurUnit = before;
  return 0;
}

// Removes the supply unit CurUnit when it holds neither points nor ammunition.
void RemoveIfEmpty() {
  const int u = CurUnit;
  if (UnitData(u, UnitField::Fuel) != 0 || UnitData(u, UnitField::Ammo) != 0) return;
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
      if (UnitData(k, UnitField::Class) == kClassSupply) found = k;
      return found == 0;
    });
    CurUnit = static_cast<int16_t>(found);
    if (found > 0 && UnitData(found, UnitField::Fuel) < UnitData(found, UnitField::MaxFuel)) SupplyFromUnit();
  }
}

void ServeSupplyUnits() {
  AITurnRunning = -1;
  for (int u = 1; u <= UnitCount; ++u) {
    // A supply unit yet to enter play (waiting for its deployment, or not yet due) is
    // not in play: it is neither served nor given the points ceiling.
    if (!IsSupplyUnit(u) || UnitYetToEnter(u)) continue;
    UnitData(u, UnitField::MaxFuel) = kPointsCeiling;
    if (UnitData(u, UnitField::Side) != CurSide || UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) <= -1)
      continue;
    if (UnitData(u, UnitField::Mounted) == 1) {
      int16_t unit = static_cast<int16_t>(u);
      MountDismount(unit);
    }
    CurUnit = static_cast<int16_t>(u);
    if (UnitData(u, UnitField::Fuel) >= kPointsCeiling) continue;
    if (ComputerNation(UnitData(u, UnitField::Nation))) SupplyFromSupplyUnits();
    if (CurUnit == u && UnitData(u, UnitField::Fuel) < kPointsCeiling) SupplyFromUnit();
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
    CurNation = HexOwner(c, r, 0);
    // The new unit joins the stack on the objective: only one whose every unit is of the
    // owner's nation or an allied one.
    if (!StackAdmitsNation(kLayerSurface, c, r, CurNation)) continue;
    ShowActionHex(c, r);
    if (NewSupplyUnit(c, r) == 0) continue;
    UnitData(CurUnit, UnitField::Fuel) = 0;
    UnitData(CurUnit, UnitField::Ammo) = 0;
    SupplyFromUnit();
  }
}

// Supply units without points hand their ammunition to the units they supplied.
void HandOutAmmunition() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != CurSide || UnitData(u, UnitField::Class) != kClassSupply ||
        UnitData(u, UnitField::MapPresence) <= -1 || UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::Fuel) != 0)
      continue;
    if (UnitData(u, UnitField::Ammo) == 0) {
      EliminateUnit(u);
      continue;
    }
    const int before = UnitData(u, UnitField::Ammo);
    const bool computer = ComputerNation(UnitData(u, UnitField::Nation));
    for (int j = 1; j <= UnitCount; ++j) {
      if (SupplierOf(j) != u || UnitData(j, UnitField::Ammo) >= UnitData(j, UnitField::MaxAmmo)) continue;
      const int given = std::min(UnitData(j, UnitField::MaxAmmo) - UnitData(j, UnitField::Ammo), static_cast<int>(UnitData(u, UnitField::Ammo)));
      UnitData(j, UnitField::Ammo) = static_cast<int16_t>(UnitData(j, UnitField::Ammo) + given);
      UnitData(u, UnitField::Ammo) = static_cast<int16_t>(UnitData(u, UnitField::Ammo) - given);
      if (UnitData(u, UnitField::Ammo) == 0) {
        if (computer) EliminateUnit(u);
        break;
      }
    }
    if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::DivisionLeader) > 0 && UnitData(u, UnitField::Ammo) == before &&
        computer)
      EliminateUnit(u);
  }
}

// Every supply unit of the side is in supply; one above the ceiling splits off the
// excess as a new supply unit in its hex, with half its ammunition.
void SplitFullUnits() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != CurSide || UnitData(u, UnitField::Class) != kClassSupply ||
        UnitData(u, UnitField::MapPresence) <= -1 || UnitData(u, UnitField::Strength) <= 0)
      continue;
    UnitData(u, UnitField::SupplyState) = kSupplied;
    if (UnitData(u, UnitField::Fuel) <= kPointsCeiling || GenericEqp1 < 1) continue;
    const int16_t nation = UnitData(u, UnitField::Nation);
    const int16_t keepNation = CurNation;
    CurNation = nation;
    const int n = NewSupplyUnit(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
    CurNation = keepNation;
    if (n == 0 || n == u) continue;
    if (UnitData(u, UnitField::OrganicTransport) > 0) {
      UnitData(n, UnitField::OrganicTransport) = UnitData(u, UnitField::OrganicTransport);
      for (int k = FieldNumber(TransportField::CopyFirst); k <= FieldNumber(TransportField::CopyLast); ++k)
        UnitTransport(n, k) = UnitTransport(u, k);
    }
    UnitData(n, UnitField::Nation) = nation;
    UnitData(n, UnitField::Fuel) = static_cast<int16_t>(UnitData(u, UnitField::Fuel) - kPointsCeiling);
    UnitData(u, UnitField::Fuel) = kPointsCeiling;
    const int half = UnitData(u, UnitField::Ammo) / 2;
    UnitData(n, UnitField::Ammo) = static_cast<int16_t>(half);
    UnitData(u, UnitField::Ammo) = static_cast<int16_t>(UnitData(u, UnitField::Ammo) - half);
    UnitData(n, UnitField::SupplyState) = kSupplied;
  }
}

}  // namespace

bool GenericSupplyMayStand(int col, int row) {
  // A hex of the world: in a world game a window's first row and column hold none.
  if (!MapHexInPlay(col, row) || GenericEqp1 < 1) return false;
  ReadEquipmentRecord(GenericEqp1);
  const int mode = EqpRec(EquipmentField::MoveMode), terrain = HexLayers(col, row, 0);
  if (!MoveCostTable.InBounds(terrain, mode, 0)) return terrain != kTerrainSea;
  return MoveCostTable(terrain, mode, 0) < 255;
}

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
  const int16_t saved = UnitData(u, UnitField::Fuel);
  BuildZone(kZoneSteps);
  const int nation = UnitData(u, UnitField::Nation);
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
    if (head > 0 && UnitData(head, UnitField::Side) == CurSide) {
      const int state = UnitData(head, UnitField::SupplyState);
      if (!(state >= 1 && state <= z))
        WalkStack(head, [&](int k) {
          if (k == u) return;
          UnitData(k, UnitField::SupplyState) = static_cast<int16_t>(z);
          SetSupplier(k, u);
        });
    }
    return true;
  });
  EndZone(u);
  UnitData(u, UnitField::Fuel) = static_cast<int16_t>(std::min(saved + points, 32767));
  UnitData(u, UnitField::Ammo) = static_cast<int16_t>(std::min(UnitData(u, UnitField::Ammo) + ammo / 4, 32767));
  RemoveIfEmpty();
}

void SupplyFromSupplyUnits() {
  const int u = CurUnit;
  if (!IsUnit(u) || UnitData(u, UnitField::Fuel) >= UnitData(u, UnitField::MaxFuel)) return;
  BuildZone(kPoolSteps);
  int emptied = 0;
  ForZone(u, kPoolSteps, [&](int c, int r, int) {
    const int head = HexGroundUnit(c, r);
    if (head > 0 && UnitData(head, UnitField::Side) == CurSide) {
      WalkStack(head, [&](int k) {
        if (k == u || UnitData(k, UnitField::Class) != kClassSupply) return;
        const int fuelRoom = UnitData(u, UnitField::MaxFuel) - UnitData(u, UnitField::Fuel);
        if (fuelRoom > 0) {
          const int moved = std::min<int>(UnitData(k, UnitField::Fuel), fuelRoom);
          UnitData(k, UnitField::Fuel) = static_cast<int16_t>(UnitData(k, UnitField::Fuel) - moved);
          UnitData(u, UnitField::Fuel) = static_cast<int16_t>(UnitData(u, UnitField::Fuel) + moved);
        }
        const int ammoRoom = UnitData(u, UnitField::MaxAmmo) - UnitData(u, UnitField::Ammo);
        if (ammoRoom > 0) {
          const int moved = std::min<int>(UnitData(k, UnitField::Ammo), ammoRoom);
          UnitData(k, UnitField::Ammo) = static_cast<int16_t>(UnitData(k, UnitField::Ammo) - moved);
          UnitData(u, UnitField::Ammo) = static_cast<int16_t>(UnitData(u, UnitField::Ammo) + moved);
        }
        if (UnitData(k, UnitField::Fuel) == 0 && UnitData(k, UnitField::Ammo) == 0) emptied = k;
      });
    }
    return UnitData(u, UnitField::Fuel) < UnitData(u, UnitField::MaxFuel);
  });
  EndZone(u);
  if (emptied > 0) EliminateUnit(emptied);
  RemoveIfEmpty();
}

}  // namespace game

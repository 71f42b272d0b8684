// The supply units of a side under the advanced supply rule: supply ships are kept up
// and sent to naval units and ports out of supply (or bought at safe source ports),
// land supply units go to the edge of the supply net (or are raised at source
// objectives), and stray supply ships come back into supply.

#include <algorithm>
#include <vector>

#include "game/opponent/funds_in_use.h"
#include "game/opponent/ground_phase_support.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/rules/supply.h"
#include "game/setup/scenario_state.h"
#include "game/world/engine.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/naval_route.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_records.h"
#include "platform/ui/program.h"

namespace game {

using namespace phases;

namespace {

constexpr int kBlock = 20;        // naval coverage grid: one cell per 20 x 20 hexes
constexpr int kShipAttempts = 3;  // supply ships sent to one naval unit
constexpr int kSpreadFrom = 20;   // a moved ship spreads supply above this value
constexpr int kSupplyRuleAdvanced = 3;
constexpr int kSupplyShipPhase = 607;
// The funds a nation buys a supply ship for a port with, at least.
constexpr int32_t kSupplyShipFundsFloor = 6;

int SupplyAt(int col, int row) {
  return SupplyMap.InBounds(col, row) ? SupplyMap(col, row) : 0;
}
bool InSupplyValue(int v) {
  return v >= 1 && v <= SupplyRange;
}
bool SupplyShip(int u) {
  return F(u, UnitField::Class) == kClassSupply && F(u, UnitField::TargetType) == kTargetNaval;
}
bool LandSupplyUnit(int u) {
  return F(u, UnitField::Class) == kClassSupply && GroundUnit(u);
}
bool OfSide(int u) {
  return F(u, UnitField::Side) == CurSide;
}
bool SourceObjective(int o) {
  if (!ObjectiveSupplied.InBounds(o)) return false;
  const int s = ObjectiveSupplied(o);
  return s != 0 && s != 255;
}
int ObjCol(int o) {
  return Objectives(o, ObjectiveField::Col);
}
int ObjRow(int o) {
  return Objectives(o, ObjectiveField::Row);
}
int StartBound() {
  return MapMaxCol + MapMaxRow;
}

// The ship sails for the hex by the sea route when there is one.
void SailTo(int ship, int col, int row) {
  CurUnit = static_cast<int16_t>(ship);
  int16_t tc = static_cast<int16_t>(col), tr = static_cast<int16_t>(row), result = 0;
  Solve_Naval(tc, tr, result);
  if (result > 0) AIMoveUnitTo(ship, col, row);
}
void SpreadFromShip(int ship) {
  int16_t c = static_cast<int16_t>(Col(ship)), r = static_cast<int16_t>(Row(ship));
  SpreadSupply(c, r, SupplyRange);
}

// A supply ship in supply is refuelled. Its maximum strength stays as it is: lowered to
// a damaged ship's strength it would be lost for good, and the ship's losses could never
// be replaced (the supply phase keeps it likewise).
void UpkeepOfShips() {
  for (int u = 1; u <= UnitCount; ++u) {
    // Only a ship in play: one yet to enter play is refuelled by no phase.
    if (!SupplyShip(u) || !OfSide(u) || !UnitInPlay(u)) continue;
    if (OnMap(Col(u), Row(u)) && SupplyAt(Col(u), Row(u)) > 0 &&
        F(u, UnitField::Fuel) < F(u, UnitField::MoveRate))
      F(u, UnitField::Fuel) = F(u, UnitField::MaxFuel);
  }
}

void ShipsToNavalUnits() {
  std::vector<std::vector<int>> served(MapMaxCol / kBlock + 1,
                                       std::vector<int>(MapMaxRow / kBlock + 1, 0));
  for (int u = 1; u <= UnitCount; ++u) {
    if (!OfSide(u) || F(u, UnitField::TargetType) != kTargetNaval || !OnTheMap(u)) continue;
    if (F(u, UnitField::SupplyState) >= 0 || !OnMap(Col(u), Row(u))) continue;
    int& cell = served[Col(u) / kBlock][Row(u) / kBlock];
    if (cell != 0 && F(u, UnitField::Class) != kClassCarrier) continue;
    cell = 1;
    for (int attempt = 0; attempt < kShipAttempts; ++attempt) {
      int best = 0, bestDist = StartBound();
      for (int s = 1; s <= UnitCount; ++s) {
        if (!SupplyShip(s) || !OfSide(s) || !OnTheMap(s) || !Alive(s) ||
            F(s, UnitField::Moved) != kNotMoved)
          continue;
        if (!OnMap(Col(s), Row(s))) continue;
        const int v = SupplyAt(Col(s), Row(s));
        if (F(s, UnitField::SupplyState) <= 0 || v <= 0 || v >= SupplyRange) continue;
        if (HexesLinkedBySea(Col(s), Row(s), Col(u), Row(u)) != 1) continue;
        const int d = UnitDistance(s, u);
        if (d <= bestDist) {  // equal distances: the later ship
          bestDist = d;
          best = s;
        }
      }
      if (best == 0) continue;
      SailTo(best, Col(u), Row(u));
      const int v = SupplyAt(Col(best), Row(best));
      if (F(best, UnitField::Moved) == kMovedThisTurn && v > kSpreadFrom && v <= SupplyRange)
        SpreadFromShip(best);
    }
  }
}

// A source port is unsafe when an enemy aircraft stands within half its fuel of it,
// unless an air-defence unit of the side stands beside it.
bool SafeSourcePort(int col, int row) {
  int count = 0, last = 0;
  CountFriendlyUnitsNear(col, row, 1, kClassAirDefense, count, last);
  if (last > 0) return true;
  for (int e = 1; e <= UnitCount; ++e) {
    if (!IsAtWar(F(e, UnitField::Nation), CurNation) || F(e, UnitField::TargetType) != kTargetAir)
      continue;
    if (Distance(Col(e), Row(e), col, row) <= F(e, UnitField::MaxFuel) / 2.0) return false;
  }
  return true;
}
bool HoldsOwnSupplyShip(int col, int row) {
  bool found = false;
  WalkStack(TopGroundUnit(col, row), [&](int u) {
    if (SupplyShip(u) && OfSide(u)) found = true;
  });
  return found;
}
bool ShareWater(int c1, int r1, int c2, int r2) {
  for (int d1 = 1; d1 <= 6; ++d1) {
    int a = 0, b = 0;
    if (!Neighbour(c1, r1, d1, a, b)) continue;
    for (int d2 = 1; d2 <= 6; ++d2) {
      int x = 0, y = 0;
      if (Neighbour(c2, r2, d2, x, y) && HexLandmass(a, b) == HexLandmass(x, y)) return true;
    }
  }
  return false;
}

void PortsOutOfSupply(int shipEntry) {
  for (int p = 1; p <= ObjectiveCount; ++p) {
    if (Objectives(p, ObjectiveField::OwnerSide) != CurSide) continue;
    const int pc = ObjCol(p), pr = ObjRow(p);
    if (!OnMap(pc, pr) || Terrain(pc, pr) != kTerrainPort || InSupplyValue(SupplyAt(pc, pr)))
      continue;

    int ship = 0, shipDist = StartBound();
    for (int s = 1; s <= UnitCount; ++s) {
      if (!SupplyShip(s) || !OfSide(s) || F(s, UnitField::MapPresence) < kCarried || !Alive(s))
        continue;
      if (F(s, UnitField::MoveMode) != kMoveModeNaval ||
          F(s, UnitField::Fuel) < F(s, UnitField::MoveRate))
        continue;
      if (F(s, UnitField::Moved) != kNotMoved || !OnMap(Col(s), Row(s))) continue;
      const int v = SupplyAt(Col(s), Row(s));
      if (v <= 0 || v >= SupplyRange || HexesLinkedBySea(pc, pr, Col(s), Row(s)) != 1) continue;
      const int d = Distance(pc, pr, Col(s), Row(s));
      if (d < shipDist) {
        shipDist = d;
        ship = s;
      }
    }

    int source = 0, sourceDist = StartBound();
    for (int o = 1; o <= ObjectiveCount; ++o) {
      if (Objectives(o, ObjectiveField::OwnerSide) != CurSide || !SourceObjective(o)) continue;
      const int oc = ObjCol(o), orow = ObjRow(o);
      if (!OnMap(oc, orow) || SupplyAt(oc, orow) != 1 || Terrain(oc, orow) != kTerrainPort)
        continue;
      if (!SafeSourcePort(oc, orow)) continue;
      if (HoldsOwnSupplyShip(oc, orow)) continue;
      if (!ShareWater(oc, orow, pc, pr)) continue;
      const int d = Distance(oc, orow, pc, pr);
      if (d < sourceDist) {
        sourceDist = d;
        source = o;
      }
    }

    if (ship > 0 && shipDist < sourceDist) {
      CurUnit = static_cast<int16_t>(ship);
      int16_t tc = static_cast<int16_t>(pc), tr = static_cast<int16_t>(pr), result = 0;
      Solve_Naval(tc, tr, result);
      if (result > 0) {
        AIMoveUnitTo(ship, pc, pr);
        if (F(ship, UnitField::Moved) == kMovedThisTurn) SpreadFromShip(ship);
        F(ship, UnitField::Moved) = kMovedThisTurn;
        continue;
      }
    }
    if (source == 0) continue;
    const int16_t savedMode = PurchaseMode;
    PlannedBuyEntry = static_cast<int16_t>(shipEntry);
    PurchaseMode = 3;
    AIBuyClass = kClassSupply;
    // A poor nation's supply ship is subsidised: its funds are raised to the floor for
    // the purchase, and the subsidy pays only what the nation could not of the ship's
    // price; none of it stays with the nation.
    int16_t bc = static_cast<int16_t>(ObjCol(source)), br = static_cast<int16_t>(ObjRow(source)),
            result = 0;
    {
      const FundsSubsidy subsidy(CurNation, std::max<int32_t>(0, kSupplyShipFundsFloor - Prestige(CurNation)));
      AIBuyUnitAt(bc, br, result);
    }
    if (result == 1 && IsUnit(CurUnit) && F(CurUnit, UnitField::Class) == kClassSupply)
      F(CurUnit, UnitField::Nation) = Objectives(source, ObjectiveField::OwnerNation);
    BuyEngineer = 0;
    PurchaseMode = savedMode;
  }
}

void LandUnitsToTheEdge(int transportEquipment) {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (SupplyAt(c, r) != SupplyRange || SideOfNation(HexOwner(c, r, 0)) != CurSide) continue;
      int unit = 0, unitDist = StartBound();
      for (int s = 1; s <= UnitCount; ++s) {
        if (!LandSupplyUnit(s) || !OfSide(s) || !Alive(s) ||
            F(s, UnitField::MapPresence) < kCarried)
          continue;
        if (F(s, UnitField::Moved) != kNotMoved || !OnMap(Col(s), Row(s))) continue;
        if (HexLandmass(Col(s), Row(s)) != HexLandmass(c, r) || SupplyAt(Col(s), Row(s)) <= 0)
          continue;
        const int d = Distance(Col(s), Row(s), c, r);
        if (d < unitDist) {
          unitDist = d;
          unit = s;
        }
      }
      int source = 0, sourceDist = StartBound();
      for (int o = 1; o <= ObjectiveCount; ++o) {
        if (Objectives(o, ObjectiveField::OwnerSide) != CurSide || !SourceObjective(o)) continue;
        const int oc = ObjCol(o), orow = ObjRow(o);
        if (!OnMap(oc, orow) || HexRoadAccess(oc, orow) != 1 || SupplyAt(oc, orow) <= 0) continue;
        bool holdsSupply = false;
        WalkStack(TopGroundUnit(oc, orow), [&](int u) {
          if (F(u, UnitField::Class) == kClassSupply) holdsSupply = true;
        });
        if (holdsSupply) continue;
        // The new unit would join the stack there: only one whose every unit is of the
        // owner's nation or an allied one.
        if (!StackAdmitsNation(kLayerSurface, oc, orow, Objectives(o, ObjectiveField::OwnerNation)))
          continue;
        const int d = Distance(oc, orow, c, r);
        if (d < sourceDist) {
          sourceDist = d;
          source = o;
        }
      }
      if (unit > 0 && unitDist <= sourceDist) {
        if (unitDist > 0) {
          CurUnit = static_cast<int16_t>(unit);
          int16_t mover = static_cast<int16_t>(unit);
          MoveUnitToTarget(mover, static_cast<int16_t>(c), static_cast<int16_t>(r));
        }
      } else if (source > 0 && GenericEqp1 > 0) {
        CurNation = Objectives(source, ObjectiveField::OwnerNation);
        CreateNewUnit(GenericEqp1, transportEquipment, ObjCol(source), ObjRow(source));
        if (!ComputerRun(CurNation)) {
          ShowActionHex(ObjCol(source), ObjRow(source));
          LetEventsRun();
        }
      }
    }
}

void ShipsBackIntoSupply() {
  for (int s = 1; s <= UnitCount; ++s) {
    if (!SupplyShip(s) || !OfSide(s) || !Alive(s) || !OnTheMap(s) || !OnMap(Col(s), Row(s)))
      continue;
    if (InSupplyValue(SupplyAt(Col(s), Row(s)))) continue;
    bool done = false;
    for (int dir = 1; dir <= 6 && !done; ++dir) {
      int c = Col(s), r = Row(s);
      for (int step = 1; step <= SupplyRange; ++step) {
        HexStep(c, r, dir);
        if (!OnMap(c, r)) continue;
        // The last hex that still counts as in supply.
        if (Terrain(c, r) != kTerrainSea || SupplyAt(c, r) != SupplyRange) continue;
        AIPhaseCode = kSupplyShipPhase;
        SailTo(s, c, r);
        AIPhaseCode = 0;
        if (F(s, UnitField::Moved) > 0) {
          done = true;
          break;
        }
      }
    }
  }
}

}  // namespace

void AISupplyUnits() {
  if (SupplyRule != kSupplyRuleAdvanced || SideAIPhasesDone != 0) return;
  const int16_t savedNation = CurNation;

  int shipEntry = 0;
  for (int k = 1;
       k <= EquipAvailCount && EquipAvail.InBounds(FieldNumber(EquipmentField::MoveMode), k); ++k)
    if (EquipAvail(FieldNumber(EquipmentField::Class), k) == kClassSupply &&
        EquipAvail(FieldNumber(EquipmentField::MoveMode), k) == kMoveModeNaval) {
      shipEntry = k;
      break;
    }
  int16_t transportClass = kClassGroundTransport, transportIndex = 0, transportCost = 0;
  CheapestAllowedEquipment(transportClass, transportIndex, transportCost);
  const int column = FieldNumber(PurchaseColumn::Equipment);
  const int transportEquipment =
      EquipAvail.InBounds(column, transportIndex) ? EquipAvail(column, transportIndex) : 0;

  UpkeepOfShips();
  ShipsToNavalUnits();
  PortsOutOfSupply(shipEntry);
  LandUnitsToTheEdge(transportEquipment);
  ShipsBackIntoSupply();

  CurNation = savedNation;
}

}  // namespace game

// Moves of the computer's aircraft and of the carriers that serve them: the fallback
// toward a target out of reach, the bombers' move, rebasing out of crowded airfields,
// the move to the reachable hex nearest a target, and bringing air defence to a hex.

#include <algorithm>

#include "game/opponent/ai_searches.h"
#include "game/opponent/funds_in_use.h"
#include "game/opponent/move_decision_helpers.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/map_predicates.h"
#include "game/world/move_range.h"
#include "game/world/movement_globals.h"
#include "game/world/naval_route.h"
#include "game/world/options_state.h"

namespace game {

using namespace movedecide;

namespace {

constexpr int kCrowdedAirfield = 50;
// The own-objective kind of a port linked by sea to the search's hex.
constexpr int kObjectivePortBySea = 5;

// A carrier of the side, fit and unmoved, nearest to (col, row); 0 when none.
int CarrierToMeet(int col, int row) {
  int best = 1000, carrier = 0;
  for (int k = 1; k <= UnitCount; ++k) {
    if (F(k, UnitField::Class) != kClassCarrier || !ComputerNation(F(k, UnitField::Nation)) ||
        F(k, UnitField::Side) != CurSide ||
        !(F(k, UnitField::Strength) == 10 ||
          F(k, UnitField::Strength) == F(k, UnitField::MaxStrength)) ||
        F(k, UnitField::Strength) <= 0 || F(k, UnitField::MapPresence) < kOnMap ||
        !(F(k, UnitField::Fuel) > F(k, UnitField::MaxFuel) / 4.0) || Moved(k) != kNotMoved)
      continue;
    const int d = DistTo(k, col, row);
    if (d < best) {
      best = d;
      carrier = k;
    }
  }
  return carrier;
}

bool CarrierHasRoomFor(int carrier, int aircraft) {
  int group = 0;
  for (int k = 1; k <= UnitCount; ++k)
    if (F(k, UnitField::DivisionLeader) == carrier && F(k, UnitField::TargetType) == kTargetAir &&
        F(k, UnitField::Strength) > 0 && DistUnits(k, carrier) <= F(k, UnitField::Fuel))
      group += F(k, UnitField::Strength);
  int capacity = 0, used = 0, free = 0;
  CarrierCapacity(carrier, capacity, used, free);
  return group < capacity && free > F(aircraft, UnitField::Strength);
}

// Buys a carrier from the naval budget at the own port nearest the target that is
// linked by sea to (seaCol, seaRow).
void BuyCarrier(int u, int tc, int tr, int seaCol, int seaRow, int maxFuel) {
  int16_t index = 0, equipment = 0, bestMove = 0, price = 0;
  BestEquipmentForClass(index, kClassCarrier, equipment, bestMove, price);
  if (!NavalBudget.InBounds(CurNation) || !Prestige.InBounds(CurNation) ||
      NavalBudget(CurNation) <= price)
    return;
  // The carrier is bought from the naval budget.
  const BudgetAsFunds budget(NavalBudget, CurNation);
  int best = MapMaxCol, port = 0;
  for (int i = 1; i <= OwnObjCount; ++i) {
    const int o = At(OwnObjList, i);
    if (!IsObjective(o) || Objectives(o, ObjectiveField::HomeNation) != CurNation) continue;
    const int oc = ObjCol(o), orow = ObjRow(o);
    if (Terrain(oc, orow) != kTerrainPort || HexesLinkedBySea(oc, orow, seaCol, seaRow) != 1)
      continue;
    if ((ZOCMap.InBounds(0, oc, orow) && ZOCMap(0, oc, orow) != 0) ||
        GroundStrength(oc, orow) > StackLimit)
      continue;
    const int d = HexDistance(oc, orow, tc, tr);
    if (d < best) {
      best = d;
      port = o;
    }
  }
  if (port > 0 && DistTo(u, ObjCol(port), ObjRow(port)) < maxFuel) {
    AIBuyClass = kClassCarrier;
    int16_t result = 0;
    int16_t bc = static_cast<int16_t>(ObjCol(port)), br = static_cast<int16_t>(ObjRow(port));
    AIBuyUnitAt(bc, br, result);
  }
}

// An aircraft bound for an airfield across the water gathers at a port to be shipped:
// when a sea route leads from the own port nearest the aircraft to the own port nearest
// the airfield (another port), the aircraft flies to the first unless it is beside it.
void GatherAtPort(int u, int tc, int tr) {
  int from = 0, to = 0;
  FindNearestOwnObjective(Col(u), Row(u), kObjectivePortBySea, from);
  FindNearestOwnObjective(tc, tr, kObjectivePortBySea, to);
  if (!IsObjective(from) || !IsObjective(to) || from == to) return;
  const int fc = ObjCol(from), fr = ObjRow(from);
  // The route is asked as if the aircraft were at the first port already; the
  // question leaves the aircraft and the caller's map mode as they were.
  const int16_t keptCol = F(u, UnitField::Col), keptRow = F(u, UnitField::Row);
  const int16_t keptMode = MoveCostMapMode;
  F(u, UnitField::Col) = static_cast<int16_t>(fc);
  F(u, UnitField::Row) = static_cast<int16_t>(fr);
  CurUnit = static_cast<int16_t>(u);
  int16_t pc = static_cast<int16_t>(ObjCol(to)), pr = static_cast<int16_t>(ObjRow(to)), route = 0;
  Solve_Naval(pc, pr, route);
  F(u, UnitField::Col) = keptCol;
  F(u, UnitField::Row) = keptRow;
  MoveCostMapMode = keptMode;
  if (route <= 0 || DistTo(u, fc, fr) <= 1) return;
  // The flight is a move of its own, not along the sea route just laid out.
  MoveCostMapMode = 0;
  AIMoveUnitTo(u, fc, fr);
  CurUnit = static_cast<int16_t>(u);
}

// The clear hex of the box between the unit and the target nearest to the target
// (an airfield site); -1 when none.
void AirfieldSite(int x, int y, int tc, int tr, int maxFuel, int& siteCol, int& siteRow) {
  siteCol = siteRow = -1;
  int c0 = x < tc ? x : x - maxFuel, c1 = x < tc ? x + maxFuel : x;
  int r0 = y < tr ? y : y - maxFuel, r1 = y < tr ? y + maxFuel : y;
  c0 = std::max(0, c0);
  r0 = std::max(0, r0);
  c1 = std::min<int>(MapMaxCol, c1);
  r1 = std::min<int>(MapMaxRow, r1);
  int best = maxFuel;
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      if (HexLayers(c, r, 0) != kTerrainClear) continue;
      const int d = HexDistance(c, r, tc, tr);
      if (d >= best) continue;
      best = d;
      siteCol = c;
      siteRow = r;
      // The scan goes on down the box's last column and then ends.
      c = c1;
    }
}

}  // namespace

void AIMoveCarrierOrAir(int col, int row) {
  const int u = CurUnit;
  if (!IsUnit(u) || !OnMap(col, row)) return;
  const int maxFuel = F(u, UnitField::MaxFuel);
  int tc = col, tr = row;
  const int d = DistTo(u, tc, tr);
  int entry = 0;
  const int a = NearestOwnAirfield(tc, tr, entry);
  if (a <= maxFuel / 2 && a < d && AirfieldTable.InBounds(entry, AirfieldField::Row) && entry > 0) {
    tc = AirfieldTable(entry, AirfieldField::Col);
    tr = AirfieldTable(entry, AirfieldField::Row);
    GatherAtPort(u, tc, tr);
  }
  // The rest starts from where the aircraft now stands.
  const int x = Col(u), y = Row(u);
  // The line toward the target, one fuel's length.
  const int dir = HexDirection(x, y, tc, tr);
  int c = x, r = y, seaCol = -1, seaRow = -1, seaNumber = 0;
  bool reachedLand = false;
  for (int i = 0; i < maxFuel && dir != 0; ++i) {
    HexStep(c, r, dir);
    ClampToMap(c, r);
    if (HexLayers(c, r, 0) == kTerrainSea) {
      seaCol = c;
      seaRow = r;
      seaNumber = HexLandmass(c, r);
    } else if (seaNumber > 0) {
      reachedLand = true;
      break;
    }
  }
  if (!reachedLand && seaNumber > 0) {
    const int ec = c, er = r;
    const int carrier = CarrierToMeet(ec, er);
    const bool fit = carrier > 0 && CarrierHasRoomFor(carrier, u);
    if (fit && Moved(carrier) == kNotMoved && !(x == ec && y == er)) {
      if (HexGroundUnit(ec, er) != 0) {
        int remaining = 0;
        MoveTowardHex(ec, er, 0, 0, remaining);
      }
      if (HexesLinkedBySea(Col(carrier), Row(carrier), seaCol, seaRow) == 1) {
        CurUnit = static_cast<int16_t>(carrier);
        int16_t sc = static_cast<int16_t>(ec), sr = static_cast<int16_t>(er), result = 0;
        Solve_Naval(sc, sr, result);
        if (result <= 0) MoveCostMapMode = 0;
        AIMoveUnitTo(carrier, ec, er);
        CurUnit = static_cast<int16_t>(u);
      }
    }
    if (!fit && At(AIClassTotals3, kClassSubmarine) >= At(AIClassTotals2, kClassSubmarine) &&
        F(u, UnitField::Nation) == CurNation &&
        ClassPermission.InBounds(CurNation, kClassCarrier) &&
        ClassPermission(CurNation, kClassCarrier) > 0) {
      BuyCarrier(u, tc, tr, seaCol, seaRow, maxFuel);
      CurUnit = static_cast<int16_t>(u);
    }
  }
  int siteCol = -1, siteRow = -1;
  AirfieldSite(x, y, tc, tr, maxFuel, siteCol, siteRow);
  if (siteCol >= 0 && siteCol != x && siteRow != y) {
    int16_t sc = static_cast<int16_t>(siteCol), sr = static_cast<int16_t>(siteRow),
            kind = kTerrainAirfield;
    SendEngineerToHex(sc, sr, kind);
  }
  CurUnit = static_cast<int16_t>(u);
}

void AIBomberMove() {
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  int16_t col = -1, row = -1, ownLoss = 0, enemyLoss = 0, code = 0;
  double value = 0;
  AIFindTarget(AITargetUnit, col, row, ownLoss, enemyLoss, value, code);
  if (AITargetUnit > 0) {
    if (OnMap(col, row)) AIMoveUnitTo(u, col, row);
    return;
  }
  const int reserveIndex = PrestigeProduction != 0 ? CurNation : CurSide;
  if (FuelShortfall >= At(FuelReserve, reserveIndex)) return;
  int t = 0;
  FindNearestTargetObjective(Col(u), Row(u), 1, t);
  if (!IsObjective(t)) return;
  int16_t tc = static_cast<int16_t>(ObjCol(t)), tr = static_cast<int16_t>(ObjRow(t)), o = 0;
  TransportDestination(tc, tr, o, u);
  if (IsObjective(o) && AirRangeCheck(ObjCol(o), ObjRow(o), u) == 1)
    AIMoveUnitTo(u, ObjCol(o), ObjRow(o));
}

void AIRebaseAirUnit() {
  for (int u = 1; u <= UnitCount; ++u) {
    CurUnit = static_cast<int16_t>(u);
    if (F(u, UnitField::StackLayer) != kLayerAir || F(u, UnitField::Nation) != CurNation ||
        Moved(u) == kMovedThisTurn || F(u, UnitField::MapPresence) < kOnMap ||
        F(u, UnitField::Strength) <= 0)
      continue;
    int entry = 0;
    if (NearestOwnAirfield(Col(u), Row(u), entry) > 1 ||
        AirStackLength(Col(u), Row(u)) <= kCrowdedAirfield)
      continue;
    bool moved = false;
    for (int i = 1; i <= OwnObjCount && !moved; ++i) {
      const int o = At(OwnObjList, i);
      if (!IsObjective(o) || Terrain(ObjCol(o), ObjRow(o)) != kTerrainAirfield ||
          DistTo(u, ObjCol(o), ObjRow(o)) > F(u, UnitField::Fuel))
        continue;
      for (int d = 2; d <= 6 && !moved; ++d) {
        int c = ObjCol(o), r = ObjRow(o);
        HexStep(c, r, d);
        if (!OnMap(c, r) || AirStackLength(c, r) >= kCrowdedAirfield ||
            DistTo(u, c, r) > F(u, UnitField::Fuel))
          continue;
        AIMoveUnitTo(u, c, r);
        moved = true;
      }
    }
  }
  CurUnit = static_cast<int16_t>(UnitCount + 1);
}

void AIAirTargetHex(int col, int row) {
  const int u = CurUnit;
  if (!IsUnit(u) || !OnMap(col, row)) return;
  const int x = Col(u), y = Row(u);
  const int d0 = HexDistance(x, y, col, row);
  BuildMoveRange(0);
  const int reach = OverlayKind;
  int best = d0, pc = -1, pr = -1;
  for (const bool water : {false, true}) {
    const int c0 = std::max(0, x - reach), c1 = std::min<int>(MapMaxCol, x + reach);
    const int r0 = std::max(0, y - reach), r1 = std::min<int>(MapMaxRow, y + reach);
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) {
        const int cost = MoveCostMap(c, r);
        if (cost < 1 || cost > reach || IsWaterTerrain(HexLayers(c, r, 0)) != water) continue;
        const int d = HexDistance(c, r, col, row);
        if (d < best) {
          best = d;
          pc = c;
          pr = r;
        }
      }
    if (pc >= 0) break;
  }
  if (pc < 0 || d0 - best < 2) return;
  const int away = HexDistance(x, y, pc, pr);
  if (F(u, UnitField::MoveMode) == kMoveModeRail) {
    if (away > 1 && (away > 12 || AIPhaseCode == kPhaseTransport)) MoveUnitTo(u, pc, pr);
  } else if (AIPhaseCode != kPhaseTransport) {
    MoveCostMapMode = 0;
    AIMoveUnitTo(u, pc, pr);
  }
}

void AILandAirUnit(int col, int row, int16_t& unitClass) {
  int limit = 100, u = 0;
  FindRefitCandidate(col, row, limit, unitClass, u);
  if (IsUnit(u)) {
    if (Moved(u) != kNotMoved) return;
    CurUnit = static_cast<int16_t>(u);
    if (DistTo(u, col, row) <= 24) {
      AIMoveUnitTo(u, col, row);
    } else {
      int16_t mover = static_cast<int16_t>(u);
      MoveUnitToTarget(mover, static_cast<int16_t>(col), static_cast<int16_t>(row));
    }
    return;
  }
  int o = 0;
  FindNearestOwnObjective(col, row, 7, o);
  if (!IsObjective(o)) return;
  const int16_t savedMode = PurchaseMode;
  AIBuyClass = kClassAirDefense;
  PurchaseMode = 0;
  int16_t result = 0;
  int16_t bc = static_cast<int16_t>(ObjCol(o)), br = static_cast<int16_t>(ObjRow(o));
  AIBuyUnitAt(bc, br, result);
  PurchaseMode = savedMode;
}

}  // namespace game

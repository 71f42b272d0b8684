// The move executor's walk: one hex per cycle along the route map, with the stop rules
// of the game (threats, neutral territory, ports and coasts, water crossings, rail
// links, zones of control), embarking and landing, the step cost and fuel, the drawing
// of visible steps, and at the end the stacking fall-back and the marks of the unit.

#include <algorithm>

#include "game/combat/attack.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/opponent/funds_in_use.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/move_executor_pass.h"
#include "game/opponent/move_executor_searches.h"
#include "game/opponent/opponent.h"
#include "game/opponent/turn_driver.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/supply.h"
#include "game/view/battle_effects.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/cost_map_steps.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/spotting.h"
#include "game/world/terrain_codes.h"
#include "game/world/threat_tests.h"
#include "game/world/transports.h"
#include "game/world/unit_state.h"

namespace game::executor {

namespace {

// The stop sentinel of the used points.
constexpr int kStop = 999;
// MoveCostMap's unreached value (65535).
constexpr int16_t kUnreached = -1;
// The pause of a visible step.
constexpr int kStepPause = 75;

int16_t& F(int unit, UnitField f) { return UnitData(unit, f); }
int16_t Short(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

bool BurnsFuel(int mode) { return MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 1; }
bool IsWater(int terrain) { return terrain == kTerrainRiver || terrain == kTerrainLake || terrain == kTerrainCanal; }
int ZocMark(int layer, int col, int row) { return ZOCMap.InBounds(layer, col, row) ? ZOCMap(layer, col, row) : 0; }
int Reverse(int d) { return d > 3 ? d - 3 : d + 3; }

int TableCost(int terrain, int mode) {
  return MoveCostTable.InBounds(terrain, mode, GroundCondition) ? MoveCostTable(terrain, mode, GroundCondition) : 255;
}

int StackHead(int layer, int col, int row) { return layer == kLayerAir ? HexAirUnit(col, row) : HexGroundUnit(col, row); }

int StackStrength(int col, int row) {
  int total = 0;
  HexStackStrength(col, row, total);
  return total;
}

// A hex side is linked when its value is 1; a step is linked when the side of next that
// faces cur is, and so is cur's side toward next unless cur is a city or a port.
bool LinkedStep(int col, int row, int d, int nc, int nr) {
  const int here = HexLayers(col, row, 0);
  return HexLayers(nc, nr, Reverse(d)) == 1 &&
         (HexLayers(col, row, d) == 1 || here == kTerrainCity || here == kTerrainPort);
}

// A bridging engineer of the side to move in the hex's ground stack.
bool BridgingEngineerAt(int col, int row) {
  bool found = false;
  WalkStack(HexGroundUnit(col, row), [&](int k) {
    if (F(k, UnitField::Side) == CurSide && IsBridgingEng(k) == 1) {
      found = true;
      return false;
    }
    return true;
  });
  return found;
}

bool OnView(int col, int row) {
  return col >= ScrollCol - 1 && col <= ScrollCol + ViewCols + 1 && row >= ScrollRow - 1 && row <= ScrollRow + ViewRows + 1;
}

// Moves the unit onto the hex, drawing the step when a person can see it.
void PutDown(Pass& p, int oldCol, int oldRow, int col, int row) {
  const int u = p.unit;
  RemoveUnitFromHex(u);
  const bool watched = MainWindowLoaded() && OnView(col, row);
  if (watched && HumanSide()) {
    Print_hex(oldCol, oldRow, 0);
    PutUnitInHex(col, row, u);
    Print_hex(col, row, 0);
    BlitPic1();
    Pause(kStepPause);
  } else if (watched && SpottedBySideZero(oldCol, oldRow)) {
    if (!p.centred) {
      Center_Hex(oldCol, oldRow);
      RedrawBuffers();
      p.centred = true;
    }
    Print_Hex2(oldCol, oldRow);
    PutUnitInHex(col, row, u);
    Print_Hex2(col, row);
    BlitPic1();
    Pause(kStepPause);
  } else {
    PutUnitInHex(col, row, u);
  }
}

// True when every aircraft that a carrier takes along from its start hex (the air stack
// there of nations allied with the carrier's) may join the air stack of (col, row).
bool CarriedAircraftMayJoin(const Pass& p, int col, int row) {
  return CarrierAircraftMayFollow(p.unit, p.startCol, p.startRow, col, row);
}

// True when the unit may stay on (col, row): no unit of its stack there is of a nation
// it is not allied with, and a carrier's aircraft meet no such unit in the air stack.
bool MayStay(const Pass& p, int col, int row) {
  const int u = p.unit;
  return StackAdmitsUnit(u, col, row) && CarriedAircraftMayJoin(p, col, row);
}

// Puts the unit back on the last hex where it could stay.
void FallBack(Pass& p) {
  const int u = p.unit;
  const int col = F(u, UnitField::Col), row = F(u, UnitField::Row);
  RemoveUnitFromHex(u);
  if (SpottedBySideZero(col, row)) Print_hex(col, row, 0);
  PutUnitInHex(p.lastFreeCol, p.lastFreeRow, u);
  if (HumanSide() || SpottedBySideZero(p.lastFreeCol, p.lastFreeRow)) Print_hex(p.lastFreeCol, p.lastFreeRow, 0);
  BlitPic1();
}

// A unit never ends its move in a stack that holds a unit of a nation it is not allied
// with: it goes back to the last hex where it could stay, and to its start hex when
// that one no longer takes it either.
void LeaveStrangers(Pass& p) {
  const int u = p.unit;
  if (F(u, UnitField::Strength) < 1 || F(u, UnitField::MapPresence) < 0) return;
  const auto at = [&](int col, int row) { return F(u, UnitField::Col) == col && F(u, UnitField::Row) == row; };
  const auto mayStayHere = [&] { return MayStay(p, F(u, UnitField::Col), F(u, UnitField::Row)); };
  if (mayStayHere()) return;
  if (!at(p.lastFreeCol, p.lastFreeRow)) FallBack(p);
  if (mayStayHere() || at(p.startCol, p.startRow)) return;
  p.lastFreeCol = p.startCol;
  p.lastFreeRow = p.startRow;
  FallBack(p);
}

// The end of the walk: stacking fall-back and the marks of the unit.
void FinishWalk(Pass& p) {
  const int u = p.unit;
  const bool surface = F(u, UnitField::StackLayer) == kLayerSurface;
  auto onStart = [&] { return F(u, UnitField::Col) == p.startCol && F(u, UnitField::Row) == p.startRow; };
  if ((surface || NavalAirRules == 0) && !onStart() &&
      StackStrength(F(u, UnitField::Col), F(u, UnitField::Row)) > StackLimit)
    FallBack(p);
  // An aircraft that flew over a stranger's stack under the naval and air rules, or a
  // carrier whose aircraft would meet one, does not stay there.
  if (!onStart()) LeaveStrangers(p);

  if (onStart()) {
    F(u, UnitField::MovesUsed) = Short(p.movesUsedAtStart);
    if (F(u, UnitField::Mounted) == 1 && F(u, UnitField::Class) != kClassNavalTransport) {
      int16_t unit = Short(u);
      MountDismount(unit);
    }
    if (UndoBlocked > 0) F(u, UnitField::Moved) = kMovedThisTurn;
    return;
  }
  const int cls = F(u, UnitField::Class);
  if (cls == kClassCarrier) {
    int next = HexAirUnit(p.startCol, p.startRow);
    int guard = UnitCount + 1;
    while (IsUnit(next) && guard-- > 0) {
      const int a = next;
      next = F(a, UnitField::NextInStack);
      if (!NationsAllied(F(a, UnitField::Nation), F(u, UnitField::Nation))) continue;
      RemoveUnitFromHex(a);
      PutUnitInHex(F(u, UnitField::Col), F(u, UnitField::Row), a);
    }
    Print_hex(p.startCol, p.startRow, 0);
    F(u, UnitField::Moved) = kMovedThisTurn;
  }
  if (F(u, UnitField::Mounted) == 1 && cls < kClassAirTransport &&
      HexDistance(p.startCol, p.startRow, F(u, UnitField::Col), F(u, UnitField::Row)) == 1 &&
      F(u, UnitField::GroundDefence) < UnitTransport(u, TransportField::GroundDefence)) {
    int16_t unit = Short(u);
    MountDismount(unit);
  }
  const bool flyAgain = F(u, UnitField::TargetType) == kTargetAir && NavalAirRules == 1 &&
                        F(u, UnitField::Class) != kClassAirTransport;
  F(u, UnitField::Moved) = flyAgain ? kNotMoved : kMovedThisTurn;
  F(u, UnitField::Spotted) = 0;
  const int after = F(u, UnitField::Class);
  if (after == kClassArtillery || after == kClassAirDefense ||
      (F(u, UnitField::MoveMode) == kMoveModeTowed && F(u, UnitField::MovesUsed) > 1))
    F(u, UnitField::Fired) = kFiredThisTurn;
}

// What a cycle's checks decided.
enum class Cycle { kGoOn, kNext, kEnd, kRetry, kTurnBack };

// A transport's passenger lands only on a hex its move table lets it enter (never a
// river, lake or canal beside the sea) and where every unit of the stack is of its
// nation or allied with it.
bool PassengerMayLand(int passenger, int col, int row) {
  return IsUnit(passenger) && MoveTableAdmits(passenger, col, row) &&
         StackAdmitsUnit(passenger, col, row);
}

// The naval rules of the next hex: ports and coasts, landings.
Cycle NavalStep(Pass& p, int nc, int nr) {
  const int u = p.unit;
  const int cls = F(u, UnitField::Class);
  const int passenger = F(u, UnitField::Passenger);
  const bool freshTransport = cls == kClassNavalTransport && F(u, UnitField::MovesUsed) == 0;
  const int top = HexGroundUnit(nc, nr);
  if (HexLayers(nc, nr, 0) == kTerrainPort) {
    if (AIPhaseCode != 22 && EnemyUnitsBeside(nc, nr) > 0) {
      p.used = p.allow + 1;
      return Cycle::kNext;
    }
    if (ZocMark(0, nc, nr) != 0 && top == 0) {
      p.used = kStop;
      return Cycle::kNext;
    }
    if (freshTransport && passenger > 0 && PassengerMayLand(passenger, nc, nr)) {
      if (top != 0 && F(u, UnitField::Strength) + StackStrength(nc, nr) > StackLimit)
        MoveBlockingUnit = Short(top);
      else
        DisembarkPassenger(u, nc, nr);
      return Cycle::kEnd;
    }
    return Cycle::kGoOn;
  }
  if (TableCost(HexLayers(nc, nr, 0), kMoveModeNaval) != 255) return Cycle::kGoOn;
  // The coast: a ship goes no farther. A passenger that may not land there stays
  // aboard: put down on the transport's own hex it would stand on the sea.
  if (freshTransport && passenger > 0) {
    if (!PassengerMayLand(passenger, nc, nr)) return Cycle::kEnd;
    if (F(u, UnitField::Strength) + StackStrength(nc, nr) > StackLimit) return Cycle::kEnd;
    DisembarkPassenger(u, nc, nr);
    if (HumanSide()) RedrawBuffers();
    return Cycle::kEnd;
  }
  // Every other ship stops before the land, an empty transport too (it would walk onto
  // the land otherwise).
  p.used = kStop;
  if (F(u, UnitField::MovesUsed) > 0) F(u, UnitField::Moved) = kMovedThisTurn;
  return Cycle::kGoOn;
}

// Boarding a naval transport for a crossing. kRetry when the unit is aboard.
Cycle Embark(Pass& p, int nc, int nr) {
  const int u = p.unit;
  // The new transport would join the sea hex's stack: the unit boards only where that
  // stack holds no unit of a nation it is not allied with and has room for it;
  // otherwise it stops here.
  if (!NavalEmbarkAdmits(u, nc, nr)) {
    p.used = kStop;
    return Cycle::kNext;
  }
  int exposure = 6;
  UnitExposureRoll(exposure);
  if (exposure != 0) return Cycle::kGoOn;
  if (!NavalTransportInUse.InBounds(CurSide) || !NavalTransportAvailable.InBounds(CurSide)) return Cycle::kGoOn;
  if (NavalTransportInUse(CurSide) == NavalTransportAvailable(CurSide) && Prestige.InBounds(CurNation) &&
      NavalBudget.InBounds(CurNation)) {
    const bool ownFunds = !StrategicAI.InBounds(CurNation) || StrategicAI(CurNation) == 0 || ScenarioType == 0;
    const int budget = ownFunds ? Prestige(CurNation) : NavalBudget(CurNation);
    const int price = SideNavalTransport.InBounds(CurSide, 22) ? SideNavalTransport(CurSide, 22) : 0;
    if (budget > price) {
      int cls = kClassNavalTransport;
      {
        const BudgetAsFunds naval(NavalBudget, CurNation);
        CandidatesCheapest(cls);
      }
      CurUnit = Short(u);
      if (cls < 1) {
        p.used = kStop;
        return Cycle::kNext;
      }
    }
  }
  if (NavalTransportInUse(CurSide) < NavalTransportAvailable(CurSide)) {
    AirTransportUnit(u, nc, nr);
    if (F(u, UnitField::MapPresence) == kCarried) {
      F(u, UnitField::Moved) = kMovedThisTurn;
      if (HumanSide()) RedrawBuffers();
      return Cycle::kRetry;
    }
    if (IsUnit(CurUnit) && F(CurUnit, UnitField::Class) == kClassNavalTransport) return Cycle::kRetry;
  }
  return Cycle::kGoOn;
}

// A fight with the unit on the next hex while the mover stands in an enemy zone of
// control. next becomes the anchor hex when the mover fought or was held.
Cycle ZoneFight(Pass& p, int& nc, int& nr) {
  const int u = p.unit;
  const bool airMode = F(u, UnitField::MoveMode) == kMoveModeAir;
  int top = airMode ? HexAirUnit(nc, nr) : HexGroundUnit(nc, nr);
  if (!IsUnit(top) || F(top, UnitField::Side) == F(u, UnitField::Side)) return Cycle::kGoOn;
  const EncounterOnTheMoveScope encounter;
  int kind = F(top, UnitField::Spotted) == u + 10 ? 2 : 0;
  int attacker = u;
  const bool mayEngage = F(u, UnitField::Class) == kClassFighter ||
                         (F(top, UnitField::Class) == kClassFighter && F(top, UnitField::Ammo) > 0);
  Cycle result = Cycle::kGoOn;
  if (F(top, UnitField::StackLayer) == kLayerSurface) {
    const int tc = F(top, UnitField::Col), tr = F(top, UnitField::Row);
    if (OnMap(tc, tr) && HexOwner(tc, tr, 0) != 0) kind = 0;
    if (kind == 2) {
      DoAttack(attacker, top, kind);
      if (F(u, UnitField::Strength) < 1) result = Cycle::kEnd;
    }
    nc = p.anchorCol;
    nr = p.anchorRow;
    p.used = kStop;
  } else if (NavalAirRules == 0) {
    if (mayEngage) {
      if (kind == 2 && F(top, UnitField::Class) != kClassFighter) kind = 0;
      DoAttack(attacker, top, kind);
      if (F(u, UnitField::Strength) < 1) result = Cycle::kEnd;
    }
    nc = p.anchorCol;
    nr = p.anchorRow;
  } else {
    int c = nc, r = nr;
    if (RingSearch(c, r, 1, kSelectorAirfieldNear) > 0) kind = 0;
    if (kind == 2 && mayEngage) {
      if (F(top, UnitField::Class) != kClassFighter) kind = 0;
      const int before = F(u, UnitField::Strength);
      DoAttack(attacker, top, kind);
      if (F(u, UnitField::Strength) < 1) {
        result = Cycle::kEnd;
      } else {
        nc = p.anchorCol;
        nr = p.anchorRow;
        if (IsUnit(top)) F(top, UnitField::Spotted) = 1;
        if (F(u, UnitField::Strength) < before) {
          // Damaged: back toward the least threatened allied airfield within its fuel,
          // or its own hex when there is none.
          int hc = F(u, UnitField::Col), hr = F(u, UnitField::Row);
          int kind = 2, carrier = 0;
          NearestSupplyHexDistance(hc, hr, kind, carrier);
          p.tc = hc;
          p.tr = hr;
          MoveCostMapMode = 0;
          result = Cycle::kTurnBack;
        }
      }
    }
  }
  MoveBlockingUnit = -98;
  return result;
}

// Step 21: the cost of the step from cur in direction d into next.
int StepCost(Pass& p, int col, int row, int d, int nc, int nr, bool& endNow) {
  const int u = p.unit;
  const int mode = F(u, UnitField::MoveMode);
  endNow = false;
  if (mode == kMoveModeNaval || mode == kMoveModeAir) return 1;
  int terrain = HexLayers(nc, nr, 0);
  const bool linked = LinkedStep(col, row, d, nc, nr);
  if (linked || (mode == kMoveModeRail && HexRoadAccess(nc, nr) == 1 && HexRoadAccess(col, row) == 1)) {
    terrain = kTerrainCity;
  } else if (mode == kMoveModeRail) {
    if (p.used == 0) {
      endNow = true;
      return 0;
    }
    p.used = kStop;
    F(u, UnitField::Moved) = kMovedThisTurn;
  }
  if (IsWater(terrain) && GroundCondition != 2 && BridgingEngineerAt(nc, nr)) terrain = kTerrainClear;
  int cost = TableCost(terrain, mode);
  if (cost == 254) {
    if (p.used == 0 && F(u, UnitField::Mounted) == 1 &&
        F(u, UnitField::GroundDefence) < UnitTransport(u, TransportField::GroundDefence)) {
      int16_t unit = Short(u);
      MountDismount(unit);
      // On foot now: its own rate less the points the turn's moves have used.
      p.allow = F(u, UnitField::MoveRate) - F(u, UnitField::MovesUsed);
      const int m = F(u, UnitField::MoveMode);
      if (F(u, UnitField::Fuel) < p.allow && m != kMoveModeLeg && m != kMoveModeTowed) p.allow = F(u, UnitField::Fuel);
    }
    cost = F(u, UnitField::MoveRate);
  }
  if (p.used == 0 && cost > p.allow && cost < 255) cost = F(u, UnitField::MoveRate);
  return cost;
}

// Steps 1 to 8 of the threat checks on the next hex.
void ThreatChecks(Pass& p, int nc, int nr) {
  const int u = p.unit;
  const int targetType = F(u, UnitField::TargetType);
  const int cls = F(u, UnitField::Class);
  const double half = F(u, UnitField::Strength) / 2.0;
  if ((targetType == kTargetSoft || targetType == kTargetHard) && AIPhaseCode == 0) {
    const int r = TestUnitAtHex(nc, nr, u, 4);
    if (r > p.baseline && half < r) p.used = kStop;
  }
  if (cls > kClassSubmarine && targetType == kTargetNaval && F(u, UnitField::Strength) < F(u, UnitField::MaxStrength)) {
    const int r = TestUnitAtHex(nc, nr, u, -1);
    if (r > p.baseline && half < r) p.used = kStop;
  }
  if (targetType == kTargetNaval && cls == kClassSupply && AIPhaseCode != 607) {
    ShowActionHex(nc, nr);
    if (SupplyMap.InBounds(nc, nr) && (SupplyMap(nc, nr) < 0 || SupplyMap(nc, nr) > SupplyRange)) p.used = kStop;
  }
}

}  // namespace

WalkExit WalkRoute(Pass& p) {
  const int u = p.unit;
  const int layer = F(u, UnitField::StackLayer) == kLayerAir ? kLayerAir : kLayerSurface;
  const bool surface = layer == kLayerSurface;
  // Every cycle either takes a step, which costs at least one point or ends on the
  // target, or ends the walk; the guard bounds maps that would lead in circles.
  int guard = 4 * (MapMaxCol + 1) * (MapMaxRow + 1) + 16;
  while (guard-- > 0) {
    if (p.used >= p.allow) break;
    if (MoveCostMapMode != 5 && MoveCostMap.InBounds(p.prevCol, p.prevRow)) MoveCostMap(p.prevCol, p.prevRow) = kUnreached;
    const int col = F(u, UnitField::Col), row = F(u, UnitField::Row);
    p.prevCol = col;
    p.prevRow = row;

    int d = p.direction;
    int16_t c16 = Short(col), r16 = Short(row), best = 0, found = 0;
    if (p.dist <= 1 || MoveCostMapMode == 1) {
      d = HexDirection(col, row, p.tc, p.tr);
    } else if (MoveCostMapMode == 2) {
      if (p.allow == 1)
        LowestCostNeighbour(c16, r16, best, found);
      else
        PickLowestDirection(c16, r16, best, found);
      d = found;
    } else if (MoveCostMapMode == 3 || MoveCostMapMode == 4 || MoveCostMapMode == 5 || MoveCostMapMode == 7) {
      LowestCostNeighbour(c16, r16, best, found);
      d = found;
    }
    p.direction = d;

    if (p.reverse != 0 && d == p.reverse) {
      p.used = p.allow;
      continue;
    }
    p.reverse = d > 0 ? Reverse(d) : 0;
    if (p.used == 0 && d > 0 &&
        (HumanSide() || SpottedBySideZero(col, row) || (SpottedBySideZero(p.tc, p.tr) && p.dist <= p.allow)))
      PlayUnitMoveSound(u);
    if (d == 0) {
      p.used = p.allow;
      continue;
    }
    int nc = col, nr = row;
    HexStep(nc, nr, d);
    if (!MapHexInPlay(nc, nr)) {
      // A kept direction that runs off the map, or off the world in a world game (a
      // window's column 0 and row 0), ends the walk.
      p.used = p.allow;
      continue;
    }

    ThreatChecks(p, nc, nr);
    if (WeatherRules == 1 && WeatherMap.InBounds(nc, nr)) {
      CurWeather = WeatherMap(nc, nr);
      GroundCondition = static_cast<uint8_t>(CurWeather / 8);
    }
    if (F(u, UnitField::Class) == kClassArtillery && ZocMark(layer, col, row) != 1 && ZocMark(layer, nc, nr) == 1)
      p.used = kStop;
    if (DebugLevel == 13 && HumanSide() &&
        (nc < ScrollCol || nc > ScrollCol + ViewCols || nr < ScrollRow || nr > ScrollRow + ViewRows)) {
      Center_Hex(nc, nr);
      RedrawBuffers();
    }
    const int owner = HexOwner(nc, nr, 0);
    if (owner != 0 && !IsAllied(owner, CurNation) && !IsAtWar(owner, CurNation) && surface) {
      const int nation = F(u, UnitField::Nation);
      const bool truce = TruceTurn.InBounds(nation, owner) && TruceTurn(nation, owner) != 0 &&
                         TurnNumber <= TruceTurn(nation, owner);
      if (!truce) p.used = kStop;
    }
    if (d == 6 || d == 1) F(u, UnitField::Facing) = 1;
    if (d == 3 || d == 4) F(u, UnitField::Facing) = 0;

    const int mode = F(u, UnitField::MoveMode);
    if (mode == kMoveModeNaval) {
      const Cycle c = NavalStep(p, nc, nr);
      if (c == Cycle::kNext) continue;
      if (c == Cycle::kEnd) return WalkExit::kEnd;
    }
    if (p.used == 0 && surface && F(u, UnitField::TargetType) != kTargetNaval && NavalTransport == 0 &&
        HexLayers(nc, nr, 0) == kTerrainSea &&
        (HexLayers(p.tc, p.tr, 0) == kTerrainSea || HexLandmass(p.tc, p.tr) != HexLandmass(nc, nr))) {
      const Cycle c = Embark(p, nc, nr);
      if (c == Cycle::kNext) continue;
      if (c == Cycle::kRetry) return WalkExit::kRetry;
    }
    if (surface && (nc != p.tc || nr != p.tr) && GroundCondition != 2 && IsWater(HexLayers(nc, nr, 0))) {
      if (ZocMark(0, nc, nr) != 0) {
        p.used = kStop;
      } else if (!IsWater(HexLayers(col, row, 0))) {
        const bool bridged = (p.used < p.allow && LinkedStep(col, row, d, nc, nr)) || BridgingEngineerAt(nc, nr);
        if (!bridged && AIPhaseCode != 13 && TestUnitAtHex(nc, nr, u, -1) > 0) p.used = kStop;
      }
    }
    if (mode == kMoveModeRail && !IsAllied(owner, F(u, UnitField::Nation))) {
      if (p.used == 0) return WalkExit::kEnd;
      p.used = kStop;
      F(u, UnitField::Moved) = kMovedThisTurn;
    }

    if (p.zone) {
      const Cycle c = ZoneFight(p, nc, nr);
      // A fight may end the move on a hex the unit only flew over.
      if (c == Cycle::kEnd || c == Cycle::kTurnBack) LeaveStrangers(p);
      if (c == Cycle::kEnd) return WalkExit::kEnd;
      if (c == Cycle::kTurnBack) return WalkExit::kTurnBack;
      if (p.used < 1)
        p.zone = false;
      else if (surface || NavalAirRules == 0)
        p.used = p.allow + 1;
    }
    if (!surface && NavalAirRules == 1) p.zone = false;

    if (!p.zone) {
      bool endNow = false;
      const int cost = StepCost(p, col, row, d, nc, nr, endNow);
      if (endNow) return WalkExit::kEnd;
      p.used += cost;
      if (p.used <= p.allow) {
        const int top = StackHead(layer, nc, nr);
        bool enter = true;
        if (!StackAdmitsNation(layer, nc, nr, F(u, UnitField::Nation))) {
          // A unit never joins a stack that holds a unit of a nation it is not allied
          // with; an aircraft under the naval and air rules may fly over one but not
          // stay there.
          const bool last = (nc == p.tc && nr == p.tr) || p.used >= p.allow;
          if (surface || NavalAirRules == 0 || last) {
            enter = false;
            p.used = kStop;
          }
        } else if (top == 0) {
          if (CarriedAircraftMayJoin(p, nc, nr)) {
            p.lastFreeCol = nc;
            p.lastFreeRow = nr;
          }
        } else if (top != u) {
          const int s = (!surface && NavalAirRules == 1) ? 0 : StackStrength(nc, nr);
          if (F(u, UnitField::Strength) + s > StackLimit) {
            MoveBlockingUnit = Short(top);
            ActionHexCol = Short(nc);
            ActionHexRow = Short(nr);
            if (F(top, UnitField::Moved) == 0) {
              SelectedCol = Short(nc);
              SelectedRow = Short(nr);
            }
          } else if (CarriedAircraftMayJoin(p, nc, nr)) {
            p.lastFreeCol = nc;
            p.lastFreeRow = nr;
          }
        }
        if (enter) {
          if (BurnsFuel(mode)) F(u, UnitField::Fuel) = Short(F(u, UnitField::Fuel) - cost);
          PutDown(p, col, row, nc, nr);
          F(u, UnitField::MovesUsed) = Short(F(u, UnitField::MovesUsed) + cost);
          if (nc == p.tc && nr == p.tr) p.used = p.allow;
          UnitRecon(1, u);
        }
      }
    }
    const int hc = F(u, UnitField::Col), hr = F(u, UnitField::Row);
    if (ZocMark(layer, hc, hr) == 1) {
      p.zone = true;
      p.anchorCol = hc;
      p.anchorRow = hr;
    }
  }
  FinishWalk(p);
  return WalkExit::kClose;
}

}  // namespace game::executor

// The move executor: the checks before a move (air range, escort, danger), the attack
// before moving, the allowance, the route map, the attack and the passenger landing
// after the move, and the one retry around a blocking stack. The walk itself is in
// move_executor_walk.cpp.

#include <algorithm>
#include <string>

#include "game/combat/combat_records.h"
#include "game/commands/main_window_services.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/stopwatch.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/move_executor_pass.h"
#include "game/opponent/opponent.h"
#include "game/opponent/move_executor_searches.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/solver_labels.h"
#include "game/world/ai_cost_maps.h"
#include "game/world/ai_move_cost_map.h"
#include "game/world/airfields.h"
#include "game/world/amphibious_route.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/naval_route.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/range_solver.h"
#include "game/world/route_toward_hex.h"
#include "game/world/rule_tables.h"
#include "game/world/spotting.h"
#include "game/world/terrain_codes.h"
#include "game/world/threat_tests.h"
#include "game/world/transports.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/ui/program.h"

namespace game {

int16_t MoveBlockingUnit = 0;
MoveHooks MoveWatcher;

namespace executor {

namespace {

// The mark DoAttack leaves when a surface attacker took a hex with a feature.
constexpr int kAttackTookFeatureHex = 200;
// A naval supply unit sent this far moves four times as fast.
constexpr int kFarSupplyVoyage = 100;
// A naval move this long that the allowance cannot cover gets a sea route.
constexpr int kLongVoyage = 50;
// Beyond this distance (and the move rate + 1) the route map is a range search.
constexpr int kRangeSearchDistance = 19;
// The margin of the cost-to-target map when the route solver finds no route.
constexpr int kTargetMapMargin = 20;
// Artillery this near its target watches the air threat there.
constexpr int kArtilleryWatchDistance = 12;
// Below this distance a blocked move is not retried.
constexpr int kRetryDistance = 4;

int16_t& F(int unit, UnitField f) { return UnitData(unit, f); }
int16_t Short(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

bool BurnsFuel(int mode) { return MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 1; }

int ZocMark(int layer, int col, int row) { return ZOCMap.InBounds(layer, col, row) ? ZOCMap(layer, col, row) : 0; }

int CostAt(int col, int row) { return MoveCostMap.InBounds(col, row) ? MoveCostMap(col, row) : 0; }

// Phases in which the unit does not attack before it moves.
bool NoAttackBeforePhase() { return AIPhaseCode == 8 || AIPhaseCode == 2 || AIPhaseCode == 22 || AIPhaseCode == 10; }

// Where a pass goes next.
enum class Step { kSetUp, kMoveProper, kClose, kEnd, kRetry, kFinish, kQuit };

// Set-up steps 2 to 11: trace, air range, air targets, attack before moving.
Step SetUpBeforeMove(Pass& p) {
  const int u = p.unit;
  SetTraceLabelCaption("unit " + std::to_string(u) + " -> (" + std::to_string(p.tc) + "," + std::to_string(p.tr) +
                       ") " + std::to_string(p.dist));
  if (F(u, UnitField::TargetType) == kTargetNaval && F(u, UnitField::Class) == kClassSupply && p.dist > kFarSupplyVoyage) {
    F(u, UnitField::MoveRate) = Short(F(u, UnitField::MoveRate) * 4);
    F(u, UnitField::Fired) = 1;
  }
  if (StrategicViewOn == -1) ShowActionHex(p.startCol, p.startRow);
  const int mode = F(u, UnitField::MoveMode);
  const bool air = mode == kMoveModeAir;
  AirLayerOn = air ? -1 : 0;
  if (air) p.fuelAtStart = F(u, UnitField::Fuel);
  const int targetType = F(u, UnitField::TargetType);
  if ((targetType == kTargetSoft || targetType == kTargetHard) && AIPhaseCode == 0)
    p.baseline = TestUnitAtHex(p.startCol, p.startRow, u, -1);
  if (BurnsFuel(mode) && F(u, UnitField::Fuel) == 0) return Step::kEnd;

  if (air && AIPhaseCode != 13) {
    bool ok = true;
    const int fuel = F(u, UnitField::Fuel);
    const int base = F(u, UnitField::DivisionLeader);
    int entry = 0;
    if (IsUnit(base) && F(base, UnitField::Class) == kClassCarrier) {
      if (F(base, UnitField::Strength) > 0 && F(base, UnitField::MapPresence) >= 0)
        p.carrierBack = HexDistance(p.tc, p.tr, F(base, UnitField::Col), F(base, UnitField::Row));
      const int need = std::max(F(u, UnitField::MoveRate) / 2, p.dist);
      if (fuel - need < p.carrierBack && NearestOwnAirfield(p.tc, p.tr, entry) > 1 && AirRangeCheck(p.tc, p.tr, u) == 0) ok = false;
    } else {
      const int d = NearestOwnAirfield(p.tc, p.tr, entry);
      const bool ownAirfield = OnMap(p.tc, p.tr) && HexLayers(p.tc, p.tr, 0) == kTerrainAirfield &&
                               SideOfNation(HexOwner(p.tc, p.tr, 0)) == CurSide && CurSide != 0;
      if (fuel - p.dist < d - 1 && !ownAirfield) ok = false;
    }
    if (!ok) return Step::kEnd;
  }

  if (!OnMap(p.tc, p.tr)) {
    // Only a solver of an earlier pass can have moved the target off the map; the
    // player is not bothered with it.
    if (DebugLevel == 13) SetTraceLabelCaption("debug me");
    return Step::kRetry;
  }

  if (air && AIPhaseCode != 8 && AIPhaseCode != 2 && HexLayers(p.tc, p.tr, 0) == kTerrainAirfield &&
      SideOfNation(HexOwner(p.tc, p.tr, 0)) == CurSide && ZocMark(0, p.tc, p.tr) != 0) {
    int c = p.tc, r = p.tr;
    if (RingSearch(c, r, 1, kSelectorEnemyGroundBeside) > 0 && OnMap(c, r) && AirRangeCheck(c, r, u) == 1) {
      p.tc = c;
      p.tr = r;
    }
  }

  if (!NoAttackBeforePhase() && F(u, UnitField::Moved) == 0 && F(u, UnitField::MovesUsed) == 0 && PendingUnitAction == 0) {
    if (F(u, UnitField::Strength) < 1) return Step::kQuit;
    if (ZocMark(F(u, UnitField::StackLayer) == kLayerAir ? 1 : 0, p.tc, p.tr) == 0) NewsKind = 5;
    AIDelay = 0;
    if (F(u, UnitField::Fired) == 0) AIAttackTarget();
    if (F(u, UnitField::Class) == kClassLevelBomber && F(u, UnitField::Fired) == 0 &&
        F(u, UnitField::Strength) > 0 && F(u, UnitField::Ammo) > 0) {
      const int c = F(u, UnitField::Col), r = F(u, UnitField::Row);
      if (OnMap(c, r) && IsAtWar(HexOwner(c, r, 0), CurNation) && HexOwner(c, r, 1) != 0) {
        int16_t mode0 = 0, loss = 0, damage = 0;
        StrategicBombing(mode0, loss, damage);
      }
    }
    if (ScenarioType == 0 && AIDelay == kAttackTookFeatureHex) return Step::kRetry;
    NewsKind = 0;
    if (F(u, UnitField::Strength) < 1) return Step::kRetry;
  } else if (ScenarioType == 0 && AIDelay == kAttackTookFeatureHex) {
    AIDelay = 0;
    return Step::kRetry;
  }
  return Step::kMoveProper;
}

// Set-up steps 12 to 27: allowance, danger checks, the view and the route map. Returns
// true when the walk is to run.
Step SetUpMove(Pass& p) {
  const int u = p.unit;
  StartTimer();
  if (F(u, UnitField::Moved) > 0) return Step::kEnd;
  if (ScenarioType == 2) {
    p.sectorCol = SectorCol;
    p.sectorRow = SectorRow;
  }
  const int mode = F(u, UnitField::MoveMode);
  const bool surface = F(u, UnitField::StackLayer) == kLayerSurface;
  const int rate = F(u, UnitField::MoveRate);
  const int strength = F(u, UnitField::Strength);
  // The allowance is what is left of the turn's move points: a unit moved before in
  // the turn (by clicks, by an earlier order, or freed to move on after an overrun)
  // goes only as far as its points left take it.
  if (NavalAirRules == 1 && !surface) MoveCostMapMode = 1;
  p.allow = MovePointsLeft(u);
  if (mode == kMoveModeNaval && p.allow > 1 && strength < F(u, UnitField::MaxStrength) && strength < 10)
    p.allow = std::max(1, p.allow - 10 + strength);
  if (p.allow <= 0) return Step::kEnd;

  if (MoveCostMapMode == 0 && p.dist > kLongVoyage && p.allow < p.dist && mode == kMoveModeNaval) {
    int16_t c = Short(p.tc), r = Short(p.tr), result = Short(p.cost);
    Solve_Naval(c, r, result);
    p.tc = c;
    p.tr = r;
    p.cost = result;
  }
  if (p.dist == 0) return Step::kEnd;

  // Showing the move.
  ViewMode = 0;
  const int scrollCol = ScrollCol, scrollRow = ScrollRow;
  // The map goes to the move's start; where the person in front of the map does not see
  // that hex, to its target instead, which they see when the move is shown at all.
  int viewCol = p.startCol, viewRow = p.startRow;
  if ((HumanSide() || SpottedBySideZero(p.startCol, p.startRow) ||
       (SpottedBySideZero(p.tc, p.tr) && p.dist <= p.allow)) &&
      ChooseHexShownToThePerson(viewCol, viewRow, p.tc, p.tr)) {
    Center_Hex(viewCol, viewRow);
    if (ScrollCol != scrollCol || ScrollRow != scrollRow) RedrawBuffers();
  }
  if (ScenarioType == 2 && (SectorCol != p.sectorCol || SectorRow != p.sectorRow)) {
    p.tc = std::clamp(p.tc + (p.sectorCol - SectorCol) * SectorWidth, 0, static_cast<int>(MapMaxCol));
    p.tr = std::clamp(p.tr + (p.sectorRow - SectorRow) * SectorHeight, 0, static_cast<int>(MapMaxRow));
    // The new window placed the unit anew: its start hex is where it stands now.
    p.startCol = p.prevCol = F(u, UnitField::Col);
    p.startRow = p.prevRow = F(u, UnitField::Row);
  }

  p.savedMapMode = MoveCostMapMode;
  SpotStamp = Short(u + 10);
  SpottedCount = 0;
  ViewMode = 0;

  const int cls = F(u, UnitField::Class);
  const int targetType = F(u, UnitField::TargetType);
  if ((cls == kClassTacticalBomber || cls == kClassLevelBomber) && AIPhaseCode != 10 &&
      FriendlyUnitsNear(p.tc, p.tr, 1, kClassFighter) == 0) {
    const int a = TestUnitAtHex(p.startCol, p.startRow, u, 8);
    int b = TestUnitAtHex(p.tc, p.tr, u, 8);
    const int roll = static_cast<int>(10.0 * platform::basic::Rnd()) + 1;
    if (b < roll) b = 0;
    if (a < b) {
      HoldUnmovedUnit(u, kMovedBomberHeld);
      return Step::kEnd;
    }
  }
  if (AIPhaseCode != 4 && targetType != kTargetAir) {
    p.baseline = AIPhaseCode == 13 ? 0 : TestUnitAtHex(p.startCol, p.startRow, u, 4);
    const int artillery = targetType == kTargetHard ? FriendlyUnitsNear(p.tc, p.tr, 1, kClassArtillery) : 0;
    if (artillery == 0 && p.dist <= p.allow && TestUnitAtHex(p.tc, p.tr, u, 4) > p.baseline + 1) {
      HoldUnmovedUnit(u, kMovedNoGoal);
      return Step::kEnd;
    }
  }
  const bool artilleryUnit =
      cls == kClassArtillery || (F(u, UnitField::Mounted) == 1 && UnitTransport(u, TransportField::Class) == kClassArtillery);
  if (mode != kMoveModeRail && artilleryUnit && AIPhaseCode != 4 && p.dist < kArtilleryWatchDistance) {
    const int a = TestUnitAtHex(p.startCol, p.startRow, u, -1);
    const int b = TestUnitAtHex(p.tc, p.tr, u, -1);
    if (a < b && strength / 2.0 < b) {
      HoldUnmovedUnit(u, kMovedNoGoal);
      return Step::kEnd;
    }
  }
  if (targetType == kTargetNaval) p.baseline = TestUnitAtHex(p.startCol, p.startRow, u, -1);
  const int layer = F(u, UnitField::StackLayer) == kLayerAir ? 1 : 0;
  if (ZocMark(layer, p.startCol, p.startRow) == 1) {
    p.zone = true;
    p.anchorCol = p.startCol;
    p.anchorRow = p.startRow;
  }
  p.lastFreeCol = p.startCol;
  p.lastFreeRow = p.startRow;
  p.movesUsedAtStart = F(u, UnitField::MovesUsed);
  ActionHexCol = Short(p.tc);
  ActionHexRow = Short(p.tr);
  ClearUndoBlock();
  p.centred = false;
  if (F(u, UnitField::Orders) == 6) MoveCostMapMode = 1;

  if (MoveCostMapMode == 0) {
    int16_t tc = Short(p.tc), tr = Short(p.tr);
    if (p.dist > rate + 1 && p.dist > kRangeSearchDistance) {
      // The range search gives a ring distance only; the distance of the pass stays the
      // hex distance to the target. A unit it cannot serve (it then leaves the last
      // map in place) gets the cost-to-target map instead.
      int16_t reach = 0;
      SolveRange(tc, tr, reach);
      if (reach < 0 || CostAt(p.startCol, p.startRow) == 0) AITargetCostMap(tc, tr, 0);
      p.cost = CostAt(p.startCol, p.startRow);
    } else if (p.dist == 1) {
      p.cost = 0;
      MoveCostMapMode = 1;
    } else {
      int16_t uc = Short(p.startCol), ur = Short(p.startRow), mover = Short(u), cost = 0, step = 0;
      MoveCost(uc, ur, tc, tr, mover, cost, step);
      p.cost = CostAt(p.startCol, p.startRow);
      if (p.cost < 0) {
        tc = Short(p.tc);
        tr = Short(p.tr);
        AITargetCostMap(tc, tr, kTargetMapMargin);
        if (CostAt(p.startCol, p.startRow) == 0) {
          int16_t reach = 0;
          SolveRange(tc, tr, reach);
        }
        if (CostAt(p.startCol, p.startRow) == 0 && F(u, UnitField::PassengerType) > 0) {
          // An amphibious route toward the target (a route toward the unit's own hex
          // would only lead it one hex astray).
          int16_t result = 0;
          Solve_Amphib(tc, tr, result);
        }
        p.cost = CostAt(p.startCol, p.startRow);
      }
    }
    p.tc = tc;
    p.tr = tr;
  }
  if (p.cost < 0) return Step::kClose;
  switch (WalkRoute(p)) {
    case WalkExit::kClose: return Step::kClose;
    case WalkExit::kEnd: return Step::kEnd;
    case WalkExit::kRetry: return Step::kRetry;
    case WalkExit::kTurnBack: return Step::kMoveProper;
  }
  return Step::kClose;
}

// Closing of a move that reached the walk.
void CloseMove(Pass& p) {
  const int u = p.unit;
  if (NavalTransport == 1 && F(u, UnitField::Class) == kClassNavalTransport && IsUnit(F(u, UnitField::Passenger))) {
    const int passenger = F(u, UnitField::Passenger);
    F(passenger, UnitField::Col) = F(u, UnitField::Col);
    F(passenger, UnitField::Row) = F(u, UnitField::Row);
  }
  if (F(u, UnitField::MoveMode) == kMoveModeAir) {
    // An air move always costs at least half the move rate in fuel.
    p.fuelAtStart -= F(u, UnitField::MoveRate) / 2;
    if (p.fuelAtStart < F(u, UnitField::Fuel)) F(u, UnitField::Fuel) = Short(std::max(0, p.fuelAtStart));
  }
  MoveCostMapMode = Short(p.savedMapMode);
  LetEventsRun();
  HaltTimer();
}

// End of the move: the attack after moving and the landing of a transport's passenger.
void EndMove(Pass& p) {
  const int u = p.unit;
  const bool left = F(u, UnitField::Col) != p.startCol || F(u, UnitField::Row) != p.startRow;
  if (AIPhaseCode != 22 && AIPhaseCode != 10 && (F(u, UnitField::Moved) == 1 || left) && F(u, UnitField::Strength) > 0 &&
      F(u, UnitField::MapPresence) >= 0 && F(u, UnitField::Fired) == 0) {
    const int cls = F(u, UnitField::Class);
    if (cls == kClassArtillery || cls == kClassAirDefense) F(u, UnitField::Fired) = 1;
    if (F(u, UnitField::Fired) == 0) AIAttackTarget();
  }
  if (F(u, UnitField::Class) == kClassNavalTransport && F(u, UnitField::Strength) > 0 && NavalTransport == 0) {
    const int passenger = F(u, UnitField::Passenger);
    if (IsUnit(passenger)) {
      F(passenger, UnitField::Col) = F(u, UnitField::Col);
      F(passenger, UnitField::Row) = F(u, UnitField::Row);
      if (F(u, UnitField::Moved) == 0) {
        int c = F(u, UnitField::Col), r = F(u, UnitField::Row);
        if (RingSearch(c, r, 1, kSelectorLandingBeside) > 0 && OnMap(c, r) && HexDistance(c, r, p.tc, p.tr) <= p.dist) {
          DisembarkPassenger(u, c, r);
          RedrawBuffers();
        }
      }
    }
  }
}

// The executor's move ends through the watch that every move of T and the computer ends
// through.
void ShowWhereTheMoveEnded(const Pass& p) {
  ShowWhereAMoveEnded(p.unit, p.startCol, p.startRow);
}

// The retry test: true when another pass is to run.
bool RetryAroundBlock(Pass& p) {
  const int cur = CurUnit;
  if (!IsUnit(cur)) return false;
  if (F(cur, UnitField::Moved) != 0 || MoveBlockingUnit < 1) return false;
  if (p.retried || p.dist < kRetryDistance) {
    HoldUnmovedUnit(cur, kMovedNoGoal);
    return false;
  }
  p.retried = true;
  int16_t cost = Short(p.cost);
  AIMoveCostMap(Short(p.tc), Short(p.tr), cost);
  p.cost = cost;
  if (p.cost > 0) return true;
  HoldUnmovedUnit(cur, kMovedNoGoal);
  return false;
}

}  // namespace

bool HumanSide() { return !SideIsAI.InBounds(CurSide) || SideIsAI(CurSide) == 0; }

bool SpottedBySideZero(int col, int row) { return SpotMap.InBounds(0, col, row) && SpotMap(0, col, row) == 1; }

int MovePointsLeft(int unit) {
  if (NavalAirRules == 1 && F(unit, UnitField::StackLayer) != kLayerSurface) return F(unit, UnitField::Fuel);
  int left = F(unit, UnitField::MoveRate) - F(unit, UnitField::MovesUsed);
  if (BurnsFuel(F(unit, UnitField::MoveMode)) && F(unit, UnitField::Fuel) < left) left = F(unit, UnitField::Fuel);
  return left;
}

}  // namespace executor

void ExecuteUnitMove(int unit, int col, int row) {
  using namespace executor;
  // The unit itself decides whether it may still move (the caller's current unit may
  // be another one); a unit not in play (destroyed, aboard a transport, waiting for its
  // deployment or its arrival, in no stack) is not walked.
  if (!IsUnit(unit) || F(unit, UnitField::Moved) > 0) return;
  const int16_t caller = CurUnit;
  if (!UnitInPlay(unit)) return;

  if (MoveWatcher.moving) MoveWatcher.moving(unit);
  Pass p;
  p.unit = unit;
  p.tc = col;
  p.tr = row;
  CurUnit = static_cast<int16_t>(unit);
  Step step = Step::kSetUp;
  if (!OnMap(col, row)) {
    p.dist = 0;
    step = Step::kRetry;
  } else {
    MoveBlockingUnit = 0;
    uLabel4(unit);
  }
  // Two passes at most (one retry); a damaged aircraft turns back only after losing
  // strength. The guard bounds the sequence whatever happens.
  int guard = 64;
  while (step != Step::kFinish && step != Step::kQuit && guard-- > 0) {
    switch (step) {
      case Step::kSetUp:
        SelectedCol = SelectedRow = 0;
        p.used = 0;
        p.startCol = F(unit, UnitField::Col);
        p.startRow = F(unit, UnitField::Row);
        p.prevCol = p.startCol;
        p.prevRow = p.startRow;
        p.direction = 0;
        p.reverse = 0;
        p.zone = false;
        p.dist = HexDistance(p.startCol, p.startRow, p.tc, p.tr);
        step = SetUpBeforeMove(p);
        break;
      case Step::kMoveProper: step = SetUpMove(p); break;
      case Step::kClose:
        CloseMove(p);
        step = Step::kEnd;
        break;
      case Step::kEnd:
        EndMove(p);
        step = Step::kRetry;
        break;
      case Step::kRetry: step = RetryAroundBlock(p) ? Step::kSetUp : Step::kFinish; break;
      default: step = Step::kFinish; break;
    }
  }
  if (step != Step::kQuit && IsUnit(CurUnit) && F(CurUnit, UnitField::Moved) == 1 && StrategicViewOn == -1)
    ShowActionHex(F(CurUnit, UnitField::Col), F(CurUnit, UnitField::Row));
  if (step != Step::kQuit) ShowWhereTheMoveEnded(p);
  CurUnit = caller;
  if (MoveWatcher.moved) MoveWatcher.moved(unit);
}

void AIMoveUnitTo(int unit, int col, int row) { ExecuteUnitMove(unit, col, row); }

// The watch of a move ends on the unit: a unit of the people's side to move (T, a
// standing order), or one of the computer's that a person watches end on a hex their
// side sees, that walked out of the view brings the view to its hex. The set-up showed
// the move's start; the walk draws only the steps inside the view. The centring stays
// inside the loaded window, as the game's own centrings do.
void ShowWhereAMoveEnded(int u, int startCol, int startRow) {
  using executor::HumanSide;
  using executor::SpottedBySideZero;
  const bool persons = HumanSide();
  if (!MainWindowLoaded() || !(persons || PersonWatches())) return;
  // Only a unit that stands in its stack holds a hex of the map (one aboard, or outside
  // a world game's window, holds none).
  if (!UnitInPlay(u)) return;
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (!OnMap(col, row) || (col == startCol && row == startRow)) return;
  if (!(persons || SpottedBySideZero(col, row)) || !MapShowsHexToThePerson(col, row)) return;
  if (HexInView(col, row)) return;
  Center_Hex(col, row);
  RedrawBuffers();
}

}  // namespace game

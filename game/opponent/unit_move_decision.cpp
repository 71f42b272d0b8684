// The computer opponent's general move decision for one unit (AIDecideUnitMove): hold,
// embark, intercept, attack an enemy it can beat, or head for a goal objective chosen
// by its class; aircraft, bombers, carriers' aircraft and ships take their own ways.

#include <algorithm>

#include "game/combat/attack.h"
#include "game/commands/orders.h"
#include "game/commands/standing_orders.h"
#include "game/opponent/ai_searches.h"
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
#include "game/opponent/turn_driver.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/ai_cost_maps.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_predicates.h"
#include "game/world/movement_globals.h"
#include "game/world/naval_route.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/threat_tests.h"
#include "game/world/transports.h"
#include "platform/basic/numbers.h"

namespace game {

using namespace movedecide;

namespace {

// An enemy whose OpponentMark has reached this number is passed over by AttackSearch. Each choice
// adds one to the mark, so marks 0, 1 and 2 still admit an enemy and 3 shuts it out.
constexpr int kTimesChosenLimit = 3;

// Tells AIDecideUnitMove where to go on. B runs Infantry, C runs embarkation, the fighter way and
// the attack search before the goal, G goes straight to the goal, and Return ends the decision.
enum class Stage { Return, B, C, G };

// A target off the map is dropped without a move, so callers that need to know whether the unit
// went anywhere test Moved or its position afterwards.
void MoveTo(int u, int col, int row) {
  if (OnMap(col, row)) AIMoveUnitTo(u, col, row);
}
void MoveToObjective(int u, int o) {
  if (IsObjective(o)) MoveTo(u, ObjCol(o), ObjRow(o));
}
// Unlike MoveTo, this does not check the map bounds. The callers pass the hex of an objective they
// have already found valid.
void FarMove(int u, int col, int row) {
  int16_t mover = static_cast<int16_t>(u);
  MoveUnitToTarget(mover, static_cast<int16_t>(col), static_cast<int16_t>(row));
}
// Whatever the search leaves in o, the result is either a valid objective or 0. Callers rely on
// this when they test the result against 0 and then read the objective's column and row.
int TargetObj(int x, int y, int kind) {
  int o = 0;
  FindNearestTargetObjective(x, y, kind, o);
  return IsObjective(o) ? o : 0;
}
int OwnObj(int x, int y, int kind) {
  int o = 0;
  FindNearestOwnObjective(x, y, kind, o);
  return IsObjective(o) ? o : 0;
}
// The objective must be valid, so callers rule out 0 first.
int DistToObj(int u, int o) {
  return DistTo(u, ObjCol(o), ObjRow(o));
}
bool On(int u, int col, int row) {
  return Col(u) == col && Row(u) == row;
}

// Ends in Return when the unit is held or has moved, and otherwise in C, so that a unit that found
// nothing to do here still gets the embarkation, attack and goal steps.
Stage Infantry(int u) {
  const int x = Col(u), y = Row(u);
  const bool onFeature = Feature(x, y) != 0;
  // Held on the feature hex for the rest of the turn; a unit that has moved keeps its
  // moved mark, which no release of the held units turns into a second move.
  const auto hold = [u] { HoldUnmovedUnit(u, kMovedLeftToPlayer); };
  // This comes before the enemy search: a unit on an objective whose home nation is not on the
  // moving side stays there whether or not an enemy is near.
  if (onFeature) {
    const int o = ObjectiveAtHex(x, y);
    if (IsObjective(o) && SideOfNation(Objectives(o, ObjectiveField::HomeNation)) != CurSide) {
      hold();
      return Stage::Return;
    }
  }
  int dist = -1, enemy = 0;
  FindNearestEnemyUnit(x, y, dist, 24, enemy);
  // A distance still at -1 means that no enemy was found. With an enemy found, the unit holds its
  // feature hex or falls back on an own objective, and the transport steps further down are
  // skipped either way.
  if (dist > -1) {
    if (onFeature) {
      hold();
      return Stage::Return;
    }
    const int o = OwnObj(x, y, 1);
    if (o > 0) {
      // The mode is shared state, so it is set right before the move instead of relying on what an
      // earlier unit's move left in it.
      MoveCostMapMode = 0;
      MoveToObjective(u, o);
      if (Moved(u) > 0) return Stage::Return;
    }
    return Stage::C;
  }
  const int ptype = F(u, UnitField::PassengerType);
  if (ptype != 2 && ptype != 3) return Stage::C;
  // Without transport of its own the unit first tries MoveToDestination, and is considered for an
  // air transport if its moved mark is still zero.
  if (F(u, UnitField::OrganicTransport) == 0) {
    MoveToDestination();
    CurUnit = static_cast<int16_t>(u);
    if (Moved(u) > 0) return Stage::Return;
    // Positive marks have already returned, so this sends on a unit with a negative mark, before
    // anything is spent on a transport for it.
    if (Moved(u) != 0) return Stage::C;
    // An air transport is bought when the side has none free.
    const int side = CurSide;
    // The division drops the remainder: a cost of 125 gives a price of 12. A side outside the
    // table gets price 0, but the bounds test in the purchase condition then has its own say.
    const int price = SideAirTransport.InBounds(side, FieldNumber(TransportField::Cost))
                          ? SideAirTransport(side, TransportField::Cost) / 10
                          : 0;
    // The purchase needs all transports in use, a mark not yet set, and enough budget. With 2
    // available, 2 in use, a budget of 30 and a price of 12, the budget falls to 18 and 3 become
    // available. The mark set to 1 blocks another purchase here for the side as long as it stays
    // set. The budget belongs to the nation, but the counts and the mark belong to the side.
    if (At(AirTransportAvailable, side) == At(AirTransportInUse, side) &&
        SideAirTransport.InBounds(side, FieldNumber(TransportField::Reserved21)) &&
        SideAirTransport(side, TransportField::Reserved21) == 0 &&
        At(AirBudget, CurNation) >= price) {
      AirBudget(CurNation) = static_cast<int16_t>(AirBudget(CurNation) - price);
      AirTransportAvailable(side) += 1;
      SideAirTransport(side, TransportField::Reserved21) = 1;
    }
    if (At(AirTransportAvailable, side) - At(AirTransportInUse, side) > 0) {
      AIAirTransportMove(u);
      CurUnit = static_cast<int16_t>(u);
      if (Moved(u) > 0) return Stage::Return;
    }
    return Stage::C;
  }
  // A unit with its own transport goes on from a port whose home nation is on its side, heading
  // for a target if there is one. In a port without such an objective it is held and the decision
  // ends.
  if (Terrain(x, y) == kTerrainPort) {
    const int o = ObjectiveAtHex(x, y);
    if (IsObjective(o) && SideOfNation(Objectives(o, ObjectiveField::HomeNation)) == CurSide) {
      const int t = TargetObj(x, y, 10);
      if (t > 0) {
        MoveCostMapMode = 0;
        MoveToObjective(u, t);
      }
      return Stage::C;
    }
    // Held in port for the rest of the phase; a unit that has moved keeps its mark, which
    // no release of the held units turns into a second move.
    HoldUnmovedUnit(u, kMovedCannotMove);
    return Stage::Return;
  }
  const int t = TargetObj(x, y, 10);
  if (t > 0) {
    ShowActionHex(ObjCol(t), ObjRow(t));
    const int d1 = DistToObj(u, t);
    // The own objective is searched from the target's hex, not from the unit's, so it is the one
    // nearest the target. Without one the unit makes no move here.
    const int w = OwnObj(ObjCol(t), ObjRow(t), 0);
    if (w > 0) {
      const int d2 = DistToObj(u, w);
      MoveCostMapMode = 0;
      // The nearer of the two is taken, and a tie goes to the own objective: with the target at 8,
      // an own objective at 12 loses and one at 8 wins.
      MoveToObjective(u, d2 > d1 ? t : w);
    }
  }
  return Stage::C;
}

// Embarkation from a port on a new naval transport. True when the unit is done.
bool Embark(int u) {
  // Set before the checks below, so the layer flag matches this unit for the later steps even when
  // embarkation is refused.
  AirLayerOn = F(u, UnitField::StackLayer) != 0 ? -1 : 0;
  const int x = Col(u), y = Row(u);
  if (F(u, UnitField::MoveMode) == kMoveModeNaval || F(u, UnitField::PassengerType) <= 1 ||
      Terrain(x, y) != kTerrainPort || NavalTransport != 0)
    return false;
  const int o = TargetObj(x, y, 9);
  const int side = CurSide;
  // A range of 0 for a side outside the table makes the distance test below refuse the
  // embarkation, since no distance is less than 0.
  const int range = SideNavalTransport.InBounds(side, FieldNumber(TransportField::MoveRate))
                        ? SideNavalTransport(side, TransportField::MoveRate)
                        : 0;
  // The landing objective must have no ground unit on it and lie strictly inside the range: with a
  // range of 10, distance 9 passes and 10 does not.
  if (o == 0 || GroundTop(ObjCol(o), ObjRow(o)) != 0 || DistToObj(u, o) >= range) return false;
  if (At(NavalTransportInUse, side) == At(NavalTransportAvailable, side)) {
    int cls = kClassNavalTransport;
    CandidatesCheapest(cls);
    CurUnit = static_cast<int16_t>(u);
  }
  // The counts are read afresh here because the call above may have added a transport. If none is
  // free the unit falls through and goes on with its other steps.
  if (At(NavalTransportInUse, side) < At(NavalTransportAvailable, side)) {
    AirTransportUnit(u, x, y);
    CurUnit = static_cast<int16_t>(u);
    if (Moved(u) > 0) return true;
  }
  return false;
}

// Finds the nearest enemy aircraft at war with the current nation. If it is already in range the
// fighter keeps its base, unless a threat makes it run away. Otherwise it moves its base closer:
// first to an objective from TransportDestination, then to a carrier with room, and last by the
// general air move.
void Fighter(int u) {
  const int x = Col(u), y = Row(u);
  if (F(u, UnitField::Strength) < F(u, UnitField::MaxStrength)) return;
  int best = 1000, enemy = 0;
  for (int i = 1; i <= UnitCount; ++i) {
    const int cls = F(i, UnitField::Class);
    if ((cls != kClassFighter && cls != kClassTacticalBomber && cls != kClassLevelBomber) ||
        F(i, UnitField::Strength) <= 0 || F(i, UnitField::MapPresence) <= kCarried ||
        !IsAtWar(F(i, UnitField::Nation), CurNation))
      continue;
    const int d = DistUnits(u, i);
    // The strict comparison keeps the lower-numbered unit on a tie. An enemy still at 0 after the
    // loop means none was found.
    if (d < best) {
      best = d;
      enemy = i;
    }
  }
  if (enemy == 0) return;
  const int tx = Col(enemy), ty = Row(enemy);
  // Fuel must exceed the distance: an enemy at 5 is out of reach with 5 fuel, even before the
  // range check is made.
  if (best < F(u, UnitField::Fuel) && AirRangeCheck(tx, ty, u) == 1) {
    if (AirThreat == 1 && TestUnitAtHex(x, y, u, 8) >= F(u, UnitField::Strength)) RunAway();
    return;
  }
  int16_t c = static_cast<int16_t>(tx), r = static_cast<int16_t>(ty), o = 0;
  TransportDestination(c, r, o, u);
  if (IsObjective(o)) {
    MoveToObjective(u, o);
    // The test is on position and not on the moved mark, so a fighter that already stood on the
    // objective is also marked as moved.
    if (On(u, ObjCol(o), ObjRow(o))) {
      CurUnit = static_cast<int16_t>(u);
      MoveSelectedAlongPath();
      F(u, UnitField::Moved) = kMovedThisTurn;
    }
    return;
  }
  int carrier = 0;
  FindNearestCarrierWithRoom(tx, ty, carrier);
  if (IsUnit(carrier)) {
    // For an aircraft this field names its carrier, which AIDecideUnitMove later reads to leave
    // carrier aircraft alone. It is set before the flight and stays set even if the aircraft stops
    // short.
    F(u, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
    MoveTo(u, Col(carrier), Row(carrier));
    if (On(u, Col(carrier), Row(carrier))) {
      if (F(carrier, UnitField::Nation) == F(u, UnitField::Nation))
        F(u, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
      LandAircraftOnCarrier(u, carrier);
    }
    return;
  }
  AIMoveCarrierOrAir(tx, ty);
}

// The attack search. True when the procedure ends here.
bool AttackSearch(int u) {
  // Estimates a fight against each eligible enemy, keeps the lowest exchange value, and then
  // attacks or closes in. A false result lets GoalStage run, but that stage returns at once for a
  // unit whose moved mark is no longer zero.
  const int mode = F(u, UnitField::MoveMode);
  const int fuel = F(u, UnitField::Fuel);
  int reach = F(u, UnitField::MoveRate);
  if (UsesFuel(mode) && fuel < reach) reach = fuel;
  const bool air = mode == kMoveModeAir;
  if (air) {
    if (NavalAirRules == 1) reach = fuel;
  } else {
    // Ground units look well beyond one move: a rate of 6 gives 25 and a rate of 8 gives 32. Naval
    // targets get 1000 instead, while aircraft keep their rate capped by fuel, or their whole fuel
    // when NavalAirRules is 1.
    reach = std::max(4 * reach, 25);
    if (F(u, UnitField::TargetType) == kTargetNaval) reach = 1000;
  }
  const int nation = F(u, UnitField::Nation), cls = F(u, UnitField::Class);
  // Lower values are better, and the start value of 1 is also the worst one accepted: 1.4 rounds
  // to 1 and passes, 1.6 rounds to 2 and fails. If no enemy passes, chosen stays 0.
  double best = 1;
  int chosen = 0;
  for (int i = 1; i <= UnitCount; ++i) {
    // An enemy whose entry turn is the current turn is still left out: on turn 5, entry turn 4
    // qualifies and 5 does not.
    if (!IsAtWar(F(i, UnitField::Nation), nation) || F(i, UnitField::Strength) <= 0 ||
        F(i, UnitField::MapPresence) < kOnMap || F(i, UnitField::EntryTurn) >= TurnNumber)
      continue;
    const int ic = Col(i), ir = Row(i);
    if (!OnMap(ic, ir)) continue;
    const int ci = F(i, UnitField::Class);
    if (!ClassAttackTable.InBounds(cls, ci) || ClassAttackTable(cls, ci) >= 255) continue;
    // Layer 1 of the spotting map is what the side to move sees.
    if (!SpotMap.InBounds(1, ic, ir) || SpotMap(1, ic, ir) == 0) continue;
    if (F(i, UnitField::OpponentMark) >= kTimesChosenLimit) continue;
    if (mode == kMoveModeNaval && F(i, UnitField::MoveMode) != kMoveModeNaval) continue;
    if (cls == kClassFighter && F(i, UnitField::StackLayer) == kLayerSurface) continue;
    if (DistUnits(u, i) > reach) continue;
    // A unit on the surface may pick only enemies on the same land mass or body as its own hex.
    // Units on other layers skip that test and are screened by TestUnitAtHex instead.
    if (F(u, UnitField::StackLayer) != kLayerSurface) {
      if (TestUnitAtHex(ic, ir, u, 6) == 1) continue;
    } else if (LandOf(Col(u), Row(u)) != LandOf(ic, ir)) {
      continue;
    }
    // Copies go into the estimate so that u and i remain the real unit numbers for the exchange
    // value and for the choice.
    int a = u, d = i, kind = kEstimateAdjacent;
    DoAttack(a, d, kind);
    const double v = platform::basic::RoundHalfEven(UnitExchangeValue(u, a, i, d));
    // Accepting an equal value means that, of several equally good enemies, the last one in the
    // table is chosen.
    if (v <= best) {
      best = v;
      chosen = i;
    }
  }
  CurUnit = static_cast<int16_t>(u);
  if (chosen == 0) return false;
  // The mark counts choices, not attacks, so it rises even when the unit turns out to be too far
  // away to fire.
  F(chosen, UnitField::OpponentMark) = static_cast<int16_t>(F(chosen, UnitField::OpponentMark) + 1);
  const int d = DistUnits(u, chosen);
  // The test for distance 1 lets a unit with weapon range 0 attack its neighbour.
  if (d <= F(u, UnitField::WeaponRange) || d == 1) {
    ComputerAttack(u, chosen);
    CurUnit = static_cast<int16_t>(u);
    // The unit may be gone after its own attack, so its validity is checked before its fields are
    // read. If it is alive and did not fire, it goes on to move closer.
    if (!IsUnit(u) || F(u, UnitField::Fired) > 0 || F(u, UnitField::Strength) <= 0) return true;
  }
  if (F(u, UnitField::Mounted) == 0 && F(u, UnitField::OrganicTransport) > 0) {
    int16_t mover = static_cast<int16_t>(u);
    // A transport with better ground defence is mounted at once. One that is no better is mounted
    // only when EnemyNearUnit reports nobody.
    if (T(u, TransportField::GroundDefence) > F(u, UnitField::GroundDefence)) {
      MountDismount(mover);
    } else {
      int16_t near = 0;
      EnemyNearUnit(near);
      if (near == 0) MountDismount(mover);
    }
    CurUnit = static_cast<int16_t>(u);
  }
  const int16_t tx = static_cast<int16_t>(Col(chosen)), ty = static_cast<int16_t>(Row(chosen));
  if (F(u, UnitField::StackLayer) == kLayerAir) {
    if (NavalAirRules == 0) {
      int16_t c = tx, r = ty;
      AITargetCostMap(c, r, 100);
      // The cost map is built from the target, and the aircraft sets out only if its own hex has a
      // positive value in it.
      if (MoveCostMap(Col(u), Row(u)) > 0) MoveTo(u, tx, ty);
    } else {
      int16_t c = tx, r = ty, o = 0;
      TransportDestination(c, r, o, u);
      // With no objective to use as a base, fighters and tactical bombers turn to a carrier near
      // the target. This ends the decision even if the aircraft did not get there, unlike the
      // other moves below.
      if (o == 0 && (cls == kClassFighter || cls == kClassTacticalBomber)) {
        int carrier = 0;
        FindNearestCarrierWithRoom(tx, ty, carrier);
        if (IsUnit(carrier)) {
          F(u, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
          MoveTo(u, Col(carrier), Row(carrier));
          return true;
        }
      }
      if (IsObjective(o)) MoveToObjective(u, o);
    }
  } else if (mode == kMoveModeNaval) {
    int16_t c = tx, r = ty, result = 0;
    Solve_Naval(c, r, result);
    if (result > 0) MoveTo(u, c, r);
  } else {
    MoveCostMapMode = 0;
    MoveTo(u, tx, ty);
  }
  CurUnit = static_cast<int16_t>(u);
  if (Moved(u) > 0 && F(u, UnitField::Fired) == kNotFired &&
      F(u, UnitField::TargetType) == kTargetNaval)
    AIFollowGroupLeader();
  return false;
}

// A ship short of supply tries to reach a supply unit first. After that, transports and other
// ships choose their goals by separate rules, and a ship for which no goal is found keeps its
// moved mark unchanged.
void NavalGoal(int u, int passengerClass) {
  const int x = Col(u), y = Row(u);
  if (SupplyRule == 3 && SupplyMap.InBounds(x, y) && SupplyMap(x, y) < 0 &&
      F(u, UnitField::SupplyState) < 0) {
    int col = -1, row = -1, objective = 0;
    AIFindSupplyUnit(col, row, objective, 2);
    if (OnMap(col, row)) {
      int16_t c = static_cast<int16_t>(col), r = static_cast<int16_t>(row), result = 0;
      Solve_Naval(c, r, result);
      if (result > 0) {
        ShowActionHex(c, r);
        MoveTo(u, c, r);
      }
    }
    if (Moved(u) > 0) return;
  }
  int goal = 0;
  if (F(u, UnitField::Class) == kClassNavalTransport) {
    if (F(u, UnitField::Passenger) == 0) {
      FindReachablePortObjective(x, y, goal);
      if (!IsObjective(goal)) goal = 0;
    }
    // Reached by a loaded transport, or by an empty one that found no port. It sails by FarMove
    // directly and leaves goal at 0, so the goal orders further down do not apply to it.
    if (goal == 0) {
      int o = 0;
      if (passengerClass == kClassAntiAircraft || passengerClass == kClassAirDefense)
        o = OwnObj(x, y, 11);
      if (o == 0) {
        const int t = TargetObj(x, y, 1);
        if (t > 0) {
          int ex = ObjCol(t), ey = ObjRow(t), dist = -1;
          FindNearestEnemySoftTarget(ex, ey, dist, 6);
          // The transport heads for the target itself only if the search found no enemy soft
          // target there. Otherwise, or if that move fails, it makes for an own objective nearest
          // that target.
          if (dist == -1) {
            FarMove(u, ObjCol(t), ObjRow(t));
            if (Moved(u) > 0) return;
          }
          o = OwnObj(ObjCol(t), ObjRow(t), 4);
          if (o == 0) o = OwnObj(ObjCol(t), ObjRow(t), 19);
        }
      }
      if (o > 0) {
        FarMove(u, ObjCol(o), ObjRow(o));
        if (Moved(u) > 0) return;
      }
    }
  } else {
    goal = TargetObj(x, y, 19);
    if (goal == 0) goal = TargetObj(x, y, 9);
  }
  if (goal == 0) return;
  F(u, UnitField::TargetObjective) = static_cast<int16_t>(goal);
  F(u, UnitField::Orders) = kOrdersDefend;
  int16_t gc = static_cast<int16_t>(ObjCol(goal)), gr = static_cast<int16_t>(ObjRow(goal));
  // Beyond 50 hexes the ship sails for an intermediate objective if one is offered.
  // TargetObjective was stored earlier, so it still names the final goal.
  if (DistTo(u, gc, gr) > 50) {
    int16_t c = gc, r = gr, o = 0;
    TransportDestination(c, r, o, u);
    if (IsObjective(o)) {
      gc = static_cast<int16_t>(ObjCol(o));
      gr = static_cast<int16_t>(ObjRow(o));
    }
  }
  MoveCostMapMode = 0;
  if (F(u, UnitField::Class) == kClassNavalTransport && F(u, UnitField::Passenger) > 0) {
    FarMove(u, gc, gr);
    return;
  }
  int16_t c = gc, r = gr, result = 0;
  Solve_Naval(c, r, result);
  if (result > 0) MoveTo(u, c, r);
  CurUnit = static_cast<int16_t>(u);
  if (Moved(u) > 0 && F(u, UnitField::Fired) == kNotFired) AIFollowGroupLeader();
  // A ship that could not move is marked as moved all the same, so later steps that look for
  // unmoved units pass it by.
  if (Moved(u) == kNotMoved) F(u, UnitField::Moved) = kMovedThisTurn;
}

// The goal objective of a ground unit by its class, 0 when none.
int GroundGoal(int u, int cls) {
  const int x = Col(u), y = Row(u);
  const bool onFeature = Feature(x, y) != 0;
  if (cls == kClassInfantry || cls == kClassAntiTank || cls == kClassArtillery) {
    if (onFeature) return 0;
    // The sum of the map's limits serves as a starting distance for the case where no target sets
    // a nearer one.
    int goal = 0, best = MapMaxCol + MapMaxRow;
    const int t10 = TargetObj(x, y, 10), t7 = TargetObj(x, y, 7);
    if (t7 > 0) {
      const int d7 = DistToObj(u, t7);
      const int d10 = t10 > 0 ? DistToObj(u, t10) : 0;
      // The kind-10 target is preferred up to twice the distance of the other: with d7 at 6, a d10
      // of 12 wins and 13 loses.
      if (t10 > 0 && d10 <= 2 * d7) {
        goal = t10;
        best = d10;
      } else {
        goal = t7;
        best = d7;
      }
    }
    // An empty own objective nearer than the target is the goal, but the best distance
    // stays the target's: with no target, or a far one, the nearest own objective of
    // the land mass, held or not, comes before it.
    const int o1 = OwnObj(x, y, 1);
    if (o1 > 0 && DistToObj(u, o1) < best) goal = o1;
    // With a target at 30, an own objective at 10 is chosen first, yet another at 20 then replaces
    // it, because both are compared with 30.
    if (goal == 0 || best > 25) {
      const int o4 = OwnObj(x, y, 4);
      if (o4 > 0 && DistToObj(u, o4) < best) goal = o4;
    }
    return goal;
  }
  if (cls == kClassTank || cls == kClassRecon) {
    // Tanks and recon units measure their goals from the nearest enemy soft target, not from
    // themselves. If none turns up, the search falls back to the unit's own hex. The kinds are
    // then tried in order until one gives an objective.
    int cx = x, cy = y, dist = -1;
    FindNearestEnemySoftTarget(cx, cy, dist, 25);
    if (dist == -1 || !OnMap(cx, cy)) {
      cx = x;
      cy = y;
    }
    int goal = ScenarioType == 0 ? TargetObj(cx, cy, 18) : OwnObj(cx, cy, 21);
    if (goal == 0) goal = TargetObj(cx, cy, 7);
    if (goal == 0) goal = TargetObj(cx, cy, 1);
    if (goal == 0) goal = OwnObj(cx, cy, 1);
    if (goal == 0) goal = OwnObj(cx, cy, 4);
    return goal;
  }
  if (cls == kClassAntiAircraft || cls == kClassAirDefense) {
    // Such a unit gets no goal while it stands on a feature or has a division leader, so GoalStage
    // leaves it where it is.
    if (onFeature || F(u, UnitField::DivisionLeader) != 0) return 0;
    int goal = OwnObj(x, y, 11);
    if (goal == 0) goal = OwnObj(x, y, 1);
    if (goal == 0) goal = OwnObj(x, y, 4);
    if (goal == 0) goal = TargetObj(x, y, 10);
    if (goal == 0) goal = TargetObj(x, y, 7);
    return goal;
  }
  return 0;
}

void GoalStage(int u) {
  if (Moved(u) != kNotMoved) return;
  const int cls = F(u, UnitField::Class);
  int passengerClass = cls;
  if (cls == kClassNavalTransport && IsUnit(F(u, UnitField::Passenger)))
    passengerClass = F(F(u, UnitField::Passenger), UnitField::Class);
  const int mode = F(u, UnitField::MoveMode);
  if (mode == kMoveModeAir) {
    if (cls == kClassAirTransport)
      AIAirTransportMove(u);
    else if (cls == kClassTacticalBomber || cls == kClassLevelBomber)
      AIBomberMove();
    CurUnit = static_cast<int16_t>(u);
    return;
  }
  if (mode == kMoveModeNaval) {
    NavalGoal(u, passengerClass);
    return;
  }
  const int x = Col(u), y = Row(u);
  // A mounted unit picks its goal by the class of its transport, while the coastal artillery test
  // below still uses the unit's own class.
  const int effective = F(u, UnitField::Mounted) == 1 ? T(u, TransportField::Class) : cls;
  {
    platform::basic::Array<int32_t> enemy, own;
    int c = x, r = y, enemyCount = 0, enemyPower = 0, ownCount = 0, ownPower = 0;
    CountForcesNear(c, r, enemy, own, enemyCount, enemyPower, ownCount, ownPower, 12, 0);
    int count = 0, last = 0;
    CountFriendlyUnitsNear(x, y, 1, kClassArtillery, count, last);
    // Being behind in any one of the three counts is enough: equal numbers and power with 2 enemy
    // artillery against 1 still count as outgunned.
    const bool outgunned = At(enemy, kClassArtillery) > At(own, kClassArtillery) ||
                           enemyCount > ownCount || enemyPower > ownPower;
    // The unit stays to cover the artillery beside it.
    if (count > 0 && outgunned) return;
  }
  const int goal = GroundGoal(u, effective);
  if (goal == 0) return;
  const int gc = ObjCol(goal), gr = ObjRow(goal);
  const int d = DistTo(u, gc, gr);
  // Artillery next to a coastal goal is held on its inland hex instead of moving onto the coast.
  if (d == 1 && cls == kClassArtillery && HexIsCoastal(gc, gr) == 1 && HexIsCoastal(x, y) == 0) {
    HoldUnmovedUnit(u, kMovedNoGoal);
    return;
  }
  // The phase code is shared state, set just for this move. An early return added before the reset
  // would leave it set for the units that follow.
  AIPhaseCode = kPhaseTransport;
  if (Moved(u) == kNotMoved) {
    if (d > 25) {
      FarMove(u, gc, gr);
    } else {
      MoveCostMapMode = 0;
      MoveTo(u, gc, gr);
    }
  }
  AIPhaseCode = 0;
}

}  // namespace

// Decides for the unit in CurUnit, passing it through the stages until one of them ends the
// decision. The called steps may work on other units, so CurUnit is put back to u after them.
void AIDecideUnitMove() {
  const int u = CurUnit;
  // Only a unit of the table decides (row 0 is the scratch row).
  if (!IsUnit(u) || F(u, UnitField::Strength) <= 0) return;
  ShowActionHex(Col(u), Row(u));
  const int cls = F(u, UnitField::Class);
  if (cls == kClassCarrier || cls == kClassSupply) return;
  Stage stage = Stage::B;
  // A ship out of supply skips embarkation and the attack search, so that NavalGoal can send it
  // towards supply first.
  if (SupplyRule == 3 && F(u, UnitField::TargetType) == kTargetNaval &&
      F(u, UnitField::SupplyState) < 0) {
    stage = Stage::G;
  } else {
    MoveCostMap.Redim(platform::basic::Dim(0, MapMaxCol), platform::basic::Dim(0, MapMaxRow));
    if (cls == kClassNavalTransport)
      stage = Stage::G;
    else if (cls != kClassInfantry)
      stage = Stage::C;
  }
  if (stage == Stage::B) stage = Infantry(u);
  if (stage == Stage::Return) return;
  if (stage == Stage::C) {
    if (Embark(u)) return;
    // Carrier aircraft are left to the carrier phases.
    const int base = F(u, UnitField::DivisionLeader);
    if (F(u, UnitField::TargetType) == kTargetAir && IsUnit(base) &&
        F(base, UnitField::Class) == kClassCarrier)
      return;
    // A tactical bomber without a bomb load is handled as a fighter. For both, the decision ends
    // here without an attack search or a goal.
    if (cls == kClassFighter || (cls == kClassTacticalBomber && F(u, UnitField::BombLoad) == 0)) {
      Fighter(u);
      CurUnit = static_cast<int16_t>(u);
      return;
    }
    if (F(u, UnitField::Fired) == kNotFired && ScenarioType > 0) {
      if (AttackSearch(u)) {
        CurUnit = static_cast<int16_t>(u);
        return;
      }
    }
  }
  // The unit may have been lost in the steps above, so it is checked again before a goal is
  // sought.
  if (!IsUnit(u) || F(u, UnitField::Strength) <= 0) return;
  CurUnit = static_cast<int16_t>(u);
  GoalStage(u);
  CurUnit = static_cast<int16_t>(u);
}

}  // namespace game

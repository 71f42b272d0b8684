// Air transport of the computer's air-landing and airborne units: flights go on,
// units on airfields take off toward enemy airfields and objectives (buying transport
// capacity when the side has none free), transports land or drop their passengers, and
// airborne units walk to the nearest free own airfield.

#include <vector>

#include "game/commands/orders.h"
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
#include "game/opponent/turn_driver.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/amphibious_route.h"
#include "game/world/cost_map_steps.h"
#include "game/world/engine.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/transports.h"
#include "game/world/work_files.h"

namespace game {

using namespace phases;

namespace {

constexpr int kOwnCityOrPort = 7;       // own home city or port on the land mass
constexpr int kFreeOwnAirfield = 15;    // own airfield free for the unit
constexpr int kSafeEnemyAirfield = 13;  // enemy airfield nobody can reach
constexpr int kAirLandingType = 2;      // passenger type: landed at an airfield
constexpr int kAirborneType = 3;        // passenger type: may also be dropped
constexpr int kTakeOffFunds = 100;      // take-off near home needs more funds than this
constexpr int kForceWindow = 8;         // forces around an airborne unit on an objective
constexpr int kLandingWindow = 6;       // forces around a landing airfield
constexpr int kAirfieldWindow = 3;      // enemy guns and fighters around an air-landing target
constexpr int kCountAllClasses = 13;    // CountForcesNear kind that counts every class
constexpr int kBombedOut = 200;
constexpr int kDropNear = 3;  // an objective this near ends the search
constexpr int kCloseToTarget = 6;
constexpr int kFootMoveMode = 3;  // move mode of the drop hex test

bool OnAirfield(int col, int row) {
  return OnMap(col, row) && Terrain(col, row) == kTerrainAirfield;
}
bool OnAirfield(int u) {
  return OnAirfield(Col(u), Row(u));
}
int ObjCol(int o) {
  return Objectives(o, ObjectiveField::Col);
}
int ObjRow(int o) {
  return Objectives(o, ObjectiveField::Row);
}
bool InEnemyZone(int u) {
  const int layer = F(u, UnitField::StackLayer);
  return ZOCMap.InBounds(layer, Col(u), Row(u)) && ZOCMap(layer, Col(u), Row(u)) != 0;
}
int16_t& SideCount16(basic::Array<int16_t>& table, int side) {
  static int16_t spare = 0;
  spare = 0;
  return table.InBounds(side) ? table(side) : spare;
}
int FreeTransports() {
  return SideCount16(AirTransportAvailable, CurSide) - SideCount16(AirTransportInUse, CurSide);
}

struct Forces {
  basic::Array<int32_t> enemyByClass, ownByClass;
  int enemy = 0, own = 0;
};
Forces CountAround(int col, int row, int radius, int kind) {
  Forces f;
  int c = col, r = row, enemyPower = 0, ownPower = 0;
  CountForcesNear(c, r, f.enemyByClass, f.ownByClass, f.enemy, enemyPower, f.own, ownPower, radius,
                  kind);
  return f;
}
int EnemyOfClass(const Forces& f, int cls) {
  return f.enemyByClass.InBounds(cls) ? f.enemyByClass(cls) : 0;
}

}  // namespace

// Without fuel bookkeeping (supply rules 0 and 1) and for a unit in supply under rule 4
// the flight needs no reserve; the reserve itself is never written here, so a larger
// stock is not lost.
bool AirTransportFuelAvailable(int unit) {
  const int side = CurSide;
  const int need = SideAirTransport.InBounds(side, FieldNumber(TransportField::MaxFuel))
                       ? SideAirTransport(side, FieldNumber(TransportField::MaxFuel))
                       : 0;
  if (SupplyRule == 0 || SupplyRule == 1) return true;
  if (SupplyRule == 4 && F(unit, UnitField::SupplyState) > 0) return true;
  const int entry = ScenarioType == 0 ? side : CurNation;
  const int reserve = FuelReserve.InBounds(entry) ? FuelReserve(entry) : 0;
  return need < reserve;
}

namespace {

void BuyAirTransport() {
  if (SideCount16(AirTransportAvailable, CurSide) > SideCount16(AirTransportInUse, CurSide)) return;
  const int16_t saved = CurUnit;
  int cls = kClassAirTransport;
  const bool fromAirBudget =
      StrategicAI.InBounds(CurNation) && StrategicAI(CurNation) != 0 && PrestigeProduction == 1;
  if (fromAirBudget) {
    const BudgetAsFunds budget(AirBudget, CurNation);
    CandidatesCheapest(cls);
  } else {
    CandidatesCheapest(cls);
  }
  CurUnit = saved;
}

// The unit boards an air transport: returns the transport, 0 when none was made.
int Board(int u) {
  MountAirTransport(u, 0);
  if (F(u, UnitField::MapPresence) >= kOnMap) return 0;
  const int t = F(u, UnitField::CarriedBy);
  return IsUnit(t) && F(t, UnitField::Class) == kClassAirTransport ? t : 0;
}

// Returns the air transport the unit boarded, 0 when it did not take off.
int StartFlight(int u) {
  if (FreeTransports() <= 0) return 0;
  int target = 0;
  FindNearestTargetObjective(Col(u), Row(u), kSafeEnemyAirfield, target);
  if (target == 0) return 0;
  // Only a boarding the rule allows goes ahead: a new air transport on the unit's
  // airfield, joining an air stack that takes it (standard rule; under the stay-on-map
  // rule no transport is made). Otherwise the unit stays, and keeps its vehicle.
  if (NavalTransport != 0 || !AirTransportMayBeMadeFor(u)) return 0;
  // The organic transport stays behind, given up as every boarding unit gives it up: a
  // mounted unit gets off it first, and the unit keeps only the fuel its own record
  // holds.
  if (F(u, UnitField::OrganicTransport) > 0) ClearPassengerSlots(u);
  const int t = Board(u);
  if (t == 0) return 0;
  CurUnit = static_cast<int16_t>(t);
  AIAirTransportMove(t);
  return t;
}

void GarrisonAirfield(int col, int row) {
  if (TopGroundUnit(col, row) != 0) return;
  const int16_t saved = CurUnit;
  NewsKind = 2;
  int cls = kClassInfantry;
  const int32_t funds = Prestige(CurNation);
  CandidatesCheapest(cls);
  if (cls != -1) {
    // A garrison the airfield's terrain does not take is not placed, and not paid for.
    if (PlaceBoughtUnit(col, row)) {
      ShowActionHex(col, row);
    } else {
      Prestige(CurNation) = funds;
    }
  }
  CurUnit = saved;
}

bool TakeOffCandidate(int u, bool airborneOnly) {
  if (F(u, UnitField::Nation) != CurNation || !OnTheMap(u) || !Alive(u)) return false;
  if (F(u, UnitField::EntryTurn) >= TurnNumber || F(u, UnitField::Class) >= kClassAirTransport)
    return false;
  const int type = F(u, UnitField::PassengerType);
  if (airborneOnly ? type != kAirborneType : (type != kAirLandingType && type != kAirborneType))
    return false;
  return F(u, UnitField::Moved) == kNotMoved && F(u, UnitField::Fired) == kNotFired;
}

// Returns the air transport the unit took off in, 0 when it did not fly.
int TakeOffNearHome(int u) {
  const int col = Col(u), row = Row(u);
  int own = 0;
  FindNearestOwnObjective(col, row, kOwnCityOrPort, own);
  if (own == 0 || Distance(col, row, ObjCol(own), ObjRow(own)) >= 2) return 0;
  if (!AirTransportFuelAvailable(u)) return 0;
  int target = 0;
  FindNearestTargetObjective(col, row, kSafeEnemyAirfield, target);
  if (target == 0 || InEnemyZone(u)) return 0;
  MoveToDestination();
  int flight = 0;
  if (F(u, UnitField::Moved) == kNotMoved) {
    BuyAirTransport();
    flight = StartFlight(u);
  }
  GarrisonAirfield(col, row);
  return flight;
}

// Returns the air transport the unit took off in, 0 when it did not fly.
int AirborneUnit(int u) {
  if (!OnAirfield(u) && !InEnemyZone(u)) {
    Forces f;
    if (Feature(Col(u), Row(u)) != 0) f = CountAround(Col(u), Row(u), kForceWindow, 0);
    if (ScenarioType == 0 && SideCount16(AirTransportAvailable, CurSide) == 0) f.enemy = f.own + 1;
    if (f.own < f.enemy) {
      HoldUnmovedUnit(u, kMovedAirTransport);
    } else if (f.enemy < f.own || f.enemy == 0) {
      int airfield = 0;
      FindNearestOwnObjective(Col(u), Row(u), kFreeOwnAirfield, airfield);
      if (airfield > 0) {
        const int ac = ObjCol(airfield), ar = ObjRow(airfield);
        if (Distance(Col(u), Row(u), ac, ar) > F(u, UnitField::MoveRate)) MoveToDestination();
        if (F(u, UnitField::Moved) == kNotMoved) {
          int16_t unit = static_cast<int16_t>(u);
          MoveUnitToTarget(unit, static_cast<int16_t>(ac), static_cast<int16_t>(ar));
          CurUnit = static_cast<int16_t>(u);
        }
        const int blocker = MoveBlockingUnit;
        if (F(u, UnitField::Moved) == kNotMoved && IsUnit(blocker) &&
            F(blocker, UnitField::PassengerType) != kAirborneType &&
            F(blocker, UnitField::Moved) == kNotMoved &&
            F(blocker, UnitField::DivisionLeader) == 0) {
          CurUnit = static_cast<int16_t>(blocker);
          int16_t pushed = static_cast<int16_t>(blocker);
          AIUnitAttackOrAdvance(pushed);
          CurUnit = static_cast<int16_t>(u);
          if (F(blocker, UnitField::Moved) != kNotMoved) {
            MoveCostMapMode = 0;
            AIMoveUnitTo(u, ac, ar);
          }
        }
      }
    }
  }
  if (F(u, UnitField::Moved) != kNotMoved || F(u, UnitField::Fired) != kNotFired || !OnAirfield(u))
    return 0;
  if (!AirTransportFuelAvailable(u)) return 0;
  int target = 0;
  FindNearestTargetObjective(Col(u), Row(u), kSafeEnemyAirfield, target);
  if (target == 0 || InEnemyZone(u)) return 0;
  MoveToDestination();
  if (F(u, UnitField::Moved) != kNotMoved || F(u, UnitField::Class) == kClassArtillery) return 0;
  BuyAirTransport();
  return StartFlight(u);
}

// Lands the passenger of transport t on the hex: the world's landing rule removes the
// transport and frees its place in the side's count. Where the hex's stack does not
// take the passenger (a unit of a nation it is not allied with, no room), it stays
// aboard and false is returned.
bool Land(int t, int col, int row) {
  if (!LandingAdmitsPassenger(t, col, row)) return false;
  DisembarkPassenger(t, col, row);
  return true;
}

// The airborne passenger p jumps from transport t beside its target and attacks.
void Drop(int t, int p) {
  const int tc = Col(t), tr = Row(t);
  int dc = -1, dr = -1;
  // The passenger jumps only onto an empty hex its move table lets it enter: never the
  // sea, nor a river, lake or canal.
  if (Terrain(tc, tr) != kTerrainSea && MoveTableAdmits(p, tc, tr) && TopGroundUnit(tc, tr) == 0) {
    dc = tc;
    dr = tr;
  }
  for (int dir = 1; dir <= 6; ++dir) {
    int nc = 0, nr = 0;
    if (!Neighbour(tc, tr, dir, nc, nr) || TopGroundUnit(nc, nr) != 0 ||
        Terrain(nc, nr) == kTerrainSea || !MoveTableAdmits(p, nc, nr))
      continue;
    if (MoveCostTable(Terrain(nc, nr), kFootMoveMode, 0) >= 254) continue;
    if (dc < 0 || Feature(nc, nr) > Feature(dc, dr)) {
      dc = nc;
      dr = nr;
    }
  }
  if (dc < 0) return;
  Land(t, dc, dr);
  if (F(p, UnitField::MapPresence) < kOnMap) return;
  F(p, UnitField::Moved) = kMovedThisTurn;
  CurUnit = static_cast<int16_t>(p);
  AIAttackTarget();
}

// A damaged transport over an airfield lands when it safely can. True when the flight
// ends here.
bool DamagedOverAirfield(int t, int nationU) {
  if (F(t, UnitField::Strength) >= F(t, UnitField::MaxStrength) || !OnAirfield(t)) return false;
  const int col = Col(t), row = Row(t);
  const int owner = HexOwner(col, row, 0);
  const int top = TopGroundUnit(col, row);
  if (IsAtWar(owner, nationU) && (top == 0 || F(top, UnitField::Side) == CurSide)) {
    const Forces f = CountAround(col, row, kLandingWindow, 0);
    if (f.enemy > 0 && f.own <= f.enemy) return true;
    // Refused, the flight goes on.
    return Land(t, col, row);
  }
  if (IsAllied(owner, nationU)) {
    std::vector<int> stack;
    WalkStack(top, [&](int s) { stack.push_back(s); });
    for (int s : stack) {
      if (F(s, UnitField::Moved) != kNotMoved) continue;
      CurUnit = static_cast<int16_t>(s);
      int16_t unit = static_cast<int16_t>(s);
      AIUnitAttackOrAdvance(unit);
    }
    CurUnit = static_cast<int16_t>(t);
    return Land(t, col, row);
  }
  return false;
}

bool AirLandingTargetFits(int t, int nationU, int o, int d) {
  const int oc = ObjCol(o), orow = ObjRow(o);
  if (!OnAirfield(oc, orow)) return false;
  const bool elsewhere = Col(t) != oc && Row(t) != orow;
  const int top = TopGroundUnit(oc, orow);
  if (top == 0 && elsewhere) {
    bool hostile = false;
    WalkStack(HexAirUnit(oc, orow), [&](int a) {
      if (IsAtWar(F(a, UnitField::Nation), nationU) ||
          (F(a, UnitField::Class) == kClassAirTransport && F(a, UnitField::Side) == CurSide))
        hostile = true;
    });
    if (hostile) return false;
  }
  if (top != 0 && !IsAllied(F(top, UnitField::Nation), nationU)) return false;
  ReadBombDamage(oc, orow);
  if (BombDamage > kBombedOut) return false;
  if (d >= F(t, UnitField::Fuel) || AirRangeCheck(oc, orow, t) != 1) return false;
  if (Col(t) != oc || Row(t) != orow) {
    const Forces f = CountAround(oc, orow, kAirfieldWindow, kCountAllClasses);
    if (EnemyOfClass(f, kClassFighter) > 0 || EnemyOfClass(f, kClassAntiAircraft) > 0 ||
        EnemyOfClass(f, kClassAirDefense) > 0 || EnemyOfClass(f, kClassArtillery) > 0)
      return false;
    if (elsewhere && f.enemy > 2) return false;
  }
  return true;
}

void TransportDestination(int t) {
  const int p = F(t, UnitField::Passenger);
  const int type = IsUnit(p) ? F(p, UnitField::PassengerType) : 0;
  const int nationU = F(t, UnitField::Nation);
  int best = F(t, UnitField::Fuel);
  for (int i = 1; i <= TargetObjCount && TargetObjList.InBounds(i); ++i) {
    const int o = TargetObjList(i);
    if (o < 1 || o > ObjectiveCount) continue;
    const int oc = ObjCol(o), orow = ObjRow(o);
    if (!OnMap(oc, orow)) continue;
    const int d = Distance(Col(t), Row(t), oc, orow);
    if (type == kAirborneType) {
      if (!OnAirfield(oc, orow) && Feature(oc, orow) < 2) continue;
      if (CountAround(oc, orow, kLandingWindow, d < kDropNear ? 0 : kCountAllClasses).enemy > 3)
        continue;
      if (d < best) {
        F(t, UnitField::TargetObjective) = static_cast<int16_t>(o);
        F(t, UnitField::Orders) = kOrdersAttack;
        best = d;
        if (d < kDropNear) break;
      }
    } else if (type == kAirLandingType) {
      if (!AirLandingTargetFits(t, nationU, o, d)) continue;
      if (d < best) {
        F(t, UnitField::TargetObjective) = static_cast<int16_t>(o);
        F(t, UnitField::Orders) = kOrdersAttack;
        best = d;
      }
    }
  }
  const int goal = F(t, UnitField::TargetObjective);
  if (goal == 0 && F(t, UnitField::Orders) == 0) {
    if (OnAirfield(t) && IsAllied(HexOwner(Col(t), Row(t), 0), CurNation)) Land(t, Col(t), Row(t));
    return;
  }
  if (best < kCloseToTarget) {
    if (SideIsAI.InBounds(CurSide) && SideIsAI(CurSide) == 0) {
      Center_Hex(Col(t), Row(t));
      RedrawBuffers();
    }
    const int gc = ObjCol(goal), gr = ObjRow(goal);
    if (HexLandmass(Col(t), Row(t)) == HexLandmass(gc, gr) || best < 2) {
      if (OnAirfield(t)) {
        if (TopGroundUnit(Col(t), Row(t)) == 0) Land(t, Col(t), Row(t));
      } else if (IsUnit(p) && type == kAirborneType) {
        Drop(t, p);
      }
    }
    return;
  }
  // The flight plans its own route: a cost map left by an earlier move (a walk toward
  // enemy ground before the take-off) does not lead over the water.
  if (goal > 0) {
    MoveCostMapMode = 0;
    AIMoveUnitTo(t, ObjCol(goal), ObjRow(goal));
  }
}

void GroundUnitToAirfield(int u) {
  int airfield = 0;
  FindNearestOwnObjective(Col(u), Row(u), kFreeOwnAirfield, airfield);
  if (airfield == 0) return;
  F(u, UnitField::TargetObjective) = static_cast<int16_t>(airfield);
  F(u, UnitField::Orders) = kOrdersTransport;
  const int ac = ObjCol(airfield), ar = ObjRow(airfield);
  if (Col(u) == ac && Row(u) == ar) return;
  if (TopGroundUnit(ac, ar) != 0 && Distance(Col(u), Row(u), ac, ar) <= F(u, UnitField::MoveRate))
    return;
  MoveCostMapMode = 0;
  if (HexLandmass(Col(u), Row(u)) != HexLandmass(ac, ar)) {
    int16_t tc = static_cast<int16_t>(ac), tr = static_cast<int16_t>(ar), result = 0;
    Solve_Amphib(tc, tr, result);
  }
  MoveCostMapMode = 0;
  AIMoveUnitTo(u, ac, ar);
  const int blocker = MoveBlockingUnit;
  if (F(u, UnitField::Moved) == kNotMoved && IsUnit(blocker) &&
      F(blocker, UnitField::PassengerType) < kAirborneType) {
    CurUnit = static_cast<int16_t>(blocker);
    int16_t pushed = static_cast<int16_t>(blocker);
    AIUnitAttackOrAdvance(pushed);
    CurUnit = static_cast<int16_t>(u);
    if (F(blocker, UnitField::Moved) != kNotMoved) AIMoveUnitTo(u, ac, ar);
  }
}

}  // namespace

void AIAirTransportMove(int unit) {
  const int16_t saved = CurUnit;
  if (!IsUnit(unit)) return;
  CurUnit = static_cast<int16_t>(unit);
  F(unit, UnitField::TargetObjective) = 0;
  F(unit, UnitField::Orders) = kOrdersNone;
  const int nationU = F(unit, UnitField::Nation);
  if (F(unit, UnitField::Class) != kClassAirTransport && F(unit, UnitField::PassengerType) > 1 &&
      OnAirfield(unit) && FreeTransports() > 0) {
    int target = 0;
    FindNearestTargetObjective(Col(unit), Row(unit), kSafeEnemyAirfield, target);
    if (target > 0) {
      const int t = Board(unit);
      if (t > 0) {
        CurUnit = static_cast<int16_t>(t);
        AIMoveUnitTo(t, ObjCol(target), ObjRow(target));
      }
    }
  }
  const int cur = CurUnit;
  if (IsUnit(cur) && F(cur, UnitField::Moved) != kMovedThisTurn && Alive(cur)) {
    if (F(cur, UnitField::Class) == kClassAirTransport) {
      if (!DamagedOverAirfield(cur, nationU)) {
        CurUnit = static_cast<int16_t>(cur);
        TransportDestination(cur);
      }
    } else {
      GroundUnitToAirfield(cur);
    }
  }
  CurUnit = saved;
}

void AIAirTransportPhase() {
  SetPhaseCaption("Air Transport");
  const bool mayBuy = ClassPermission.InBounds(CurNation, kClassAirTransport) &&
                      ClassPermission(CurNation, kClassAirTransport) != 0;
  if (mayBuy) {
    const int count = UnitCount;
    for (int u = 1; u <= count && u <= UnitCount; ++u) {
      if (F(u, UnitField::Class) != kClassAirTransport || F(u, UnitField::Nation) != CurNation)
        continue;
      if (F(u, UnitField::MapPresence) < kCarried || F(u, UnitField::EntryTurn) > TurnNumber ||
          !Alive(u))
        continue;
      if (F(u, UnitField::Moved) != kNotMoved) continue;
      AIAirTransportMove(u);
    }
    // After a take-off the sweeps go on with the unit numbered after the new air
    // transport (past the count read at the start when it was added at the end). Every
    // flight takes a unit off the map for good, so a sweep sent back by a transport in
    // an earlier row still ends.
    if (Prestige(CurNation) > kTakeOffFunds) {
      for (int u = 1; u <= count && u <= UnitCount; ++u) {
        if (!TakeOffCandidate(u, false) || F(u, UnitField::Class) == kClassArtillery ||
            !OnAirfield(u))
          continue;
        CurUnit = static_cast<int16_t>(u);
        if (const int flight = TakeOffNearHome(u); flight > 0) u = flight;
      }
    }
    for (int u = 1; u <= count && u <= UnitCount; ++u) {
      if (!TakeOffCandidate(u, true)) continue;
      CurUnit = static_cast<int16_t>(u);
      if (const int flight = AirborneUnit(u); flight > 0) u = flight;
    }
  }
  for (int u = 1; u <= UnitCount; ++u) FreeHeldUnit(u, kMovedAirTransport);
}

}  // namespace game

// The wartime turn's own walks over the unit table and the objectives: the airfield
// survey, air units going home, local attacks, running away, destination moves,
// regrouping, the target search, the air sweeps and the final attacks. Each sweep
// hands single units to the unit decisions and the move executor, re-reading the
// unit's fields after every call.

#include "game/opponent/ai_searches.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/turn_internal.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/road_net_distances.h"
#include "game/world/terrain_codes.h"
#include "game/world/threat_tests.h"
#include "game/world/work_files.h"
#include "game/commands/question_window.h"

namespace game::turn {

namespace {

// Bomb damage from which an airfield counts as bombed out.
constexpr int kBombedOut = 200;

// A non-zero owner on layer 1 of HexOwner is what marks an objective here. The map test comes
// first, so a unit whose position is off the map gives false and the owner table is not read for
// it.
bool OnObjectiveHex(int u) {
  const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
  return OnMap(c, r) && HexOwner(c, r, 1) != 0;
}

// Keeps CurUnit in step with the unit being moved, so a sweep that has called something else in
// between need not set it again before the move.
void MoveTo(int u, int col, int row) {
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, col, row);
}

// Off the map this gives -1 instead of reading the hex layers, so a comparison with a terrain code
// can be made without a separate bounds test.
int Terrain(int c, int r) { return OnMap(c, r) ? HexLayers(c, r, 0) : -1; }

// The home sweep picks units by side, so a unit may belong to another nation than the acting one.
// CurNation is switched for the length of AIUnitOrders and then put back, because the sweeps after
// this one select by CurNation. CurUnit is not restored.
void OrdersAsOwnNation(int u) {
  const int16_t acting = CurNation;
  CurNation = static_cast<int16_t>(U(u, UnitField::Nation));
  CurUnit = static_cast<int16_t>(u);
  AIUnitOrders();
  CurNation = acting;
}

// Tests the side, not the nation, so computer-run units of the side's other nations pass too; the
// NationAI test leaves out nations without a positive entry.
bool HomeSweepUnit(int u) {
  return U(u, UnitField::Side) == CurSide && U(u, UnitField::TargetType) == kTargetAir &&
         At(NationAI, U(u, UnitField::Nation)) > 0 && Free(u) && Arrived(u) && Alive(u) && OnTheMap(u);
}

// The best air attack among the fighter entries of the purchase list, 0 when the
// nation may not buy fighters.
int BestFighterAirAttack() {
  // The 0 returned here makes the air attack comparison in AirSweeps pass for a unit with any air
  // attack of 0 or more.
  if (MayBuy(kClassFighter) <= 0) return 0;
  int best = 0;
  for (int e = 1; e <= EquipAvailCount; ++e) {
    // The bounds test ends the loop if EquipAvailCount runs past the columns the list really has.
    if (!EquipAvail.InBounds(FieldNumber(EquipmentField::AirAttack), e)) break;
    if (EquipAvail(FieldNumber(EquipmentField::Class), e) != kClassFighter) continue;
    best = std::max<int>(best, EquipAvail(FieldNumber(EquipmentField::AirAttack), e));
  }
  return best;
}

// AIFindTarget for CurUnit; true when it names a target, with the hex to attack from.
bool FindTarget(int16_t& col, int16_t& row, int16_t& own, int16_t& enemy, double& value, int16_t& code) {
  // The target itself comes back in the global AITargetUnit, not in a parameter, so it must be
  // used before the next search. Callers read the other out values only after a true result.
  AIFindTarget(AITargetUnit, col, row, own, enemy, value, code);
  return AITargetUnit > 0;
}

}  // namespace

// Rebuilds OwnAirfieldList from nothing: slot 0 holds the count and the slots after it hold row
// numbers of AirfieldTable, not hexes. A field is listed only if it passes three tests, made in
// order: enemy zone, enemy nearby, bomb damage.
void AirfieldSurvey() {
  OwnAirfieldList.Redim(basic::Dim(0, 0));
  OwnAirfieldList(0) = 0;
  for (int a = 1; a <= AirfieldCount; ++a) {
    if (AirfieldTable(a, AirfieldField::Side) != CurSide) continue;
    const int c = AirfieldTable(a, AirfieldField::Col), r = AirfieldTable(a, AirfieldField::Row);
    if (!OnMap(c, r)) continue;
    bool threatened = ZOCMap(0, c, r) != 0;
    // The enemy search is made only for a field with no ground unit on it. It is given copies, so
    // c and r still name the airfield for the bomb damage test, and dist stays at -1 when nothing
    // is found.
    if (!threatened && HexGroundUnit(c, r) == 0) {
      int x = c, y = r, dist = -1;
      FindNearestEnemySoftTarget(x, y, dist, 8);
      threatened = dist >= 0;
    }
    if (!threatened) {
      // ReadBombDamage leaves its result in the global BombDamage, so the comparison must follow
      // directly.
      ReadBombDamage(c, r);
      threatened = BombDamage >= kBombedOut;
    }
    // Each field examined overwrites the gate, so after the loop it tells of the last one.
    // AirUnitsHome reads it to decide on its second pass.
    Figures.airfieldGate = threatened ? 1 : 0;
    if (threatened) continue;
    const int n = OwnAirfieldList(0) + 1;
    // The list grows one slot at a time and must keep its contents. For the third usable field n
    // is 3, the bounds become 0 to 3, slot 0 becomes 3 and slot 3 takes the table row.
    OwnAirfieldList.RedimPreserve(basic::Dim(0, n));
    OwnAirfieldList(0) = static_cast<int16_t>(n);
    OwnAirfieldList(n) = static_cast<int16_t>(a);
  }
}

// Works in two passes. The first brings in aircraft whose fuel no longer covers the way to their
// base and gives orders to those below half fuel or ammunition; the second, run only when the
// airfield gate is set, lowers the bar to any missing fuel.
void AirUnitsHome() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (!HomeSweepUnit(u)) continue;
    CurUnit = static_cast<int16_t>(u);
    if (U(u, UnitField::Class) == kClassAirTransport) AIAirTransportMove(u);
    // Tested again because the transport move above may have used up the unit's turn.
    if (Free(u)) {
      const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
      int base = U(u, UnitField::DivisionLeader);
      // DivisionLeader serves as the home base only when it names a carrier; any other leader is
      // dropped and the nearest own airfield is measured instead. The same happens below when the
      // carrier has no strength or is not on the map.
      if (!(IsUnit(base) && U(base, UnitField::Class) == kClassCarrier)) base = 0;
      int d = 0;
      if (base > 0 && U(base, UnitField::Strength) >= 1 && OnTheMap(base)) {
        d = HexDistance(c, r, U(base, UnitField::Col), U(base, UnitField::Row));
      } else {
        int entry = 0;
        d = NearestOwnAirfield(c, r, entry);
      }
      // A unit at or next to its base with negative fuel is raised to exactly the distance. With
      // fuel -1 and d 1 it gets 1, so the shortage test below fails and no emergency move is made.
      if (d < 2 && U(u, UnitField::Fuel) < 0) W(u, UnitField::Fuel) = static_cast<int16_t>(d);
      if (U(u, UnitField::Fuel) < d) {
        for (int a = 1; a <= AirfieldCount; ++a) {
          if (AirfieldTable(a, AirfieldField::Side) != CurSide) continue;
          const int ac = AirfieldTable(a, AirfieldField::Col), ar = AirfieldTable(a, AirfieldField::Row);
          // One hex beyond the fuel is allowed because ending next to the field counts as arrival:
          // with fuel 4, a field 5 hexes away is tried. The position is read afresh on each pass,
          // since an earlier move may have covered only part of a way.
          if (HexDistance(U(u, UnitField::Col), U(u, UnitField::Row), ac, ar) > U(u, UnitField::Fuel) + 1) continue;
          MoveTo(u, ac, ar);
          if (HexDistance(U(u, UnitField::Col), U(u, UnitField::Row), ac, ar) <= 1) {
            W(u, UnitField::Moved) = kMovedThisTurn;
            break;
          }
        }
        const int cls = U(u, UnitField::Class);
        if (Free(u) && (cls == kClassFighter || cls == kClassTacticalBomber)) {
          CurUnit = static_cast<int16_t>(u);
          AIUnitOrders();
        }
      }
      // Doubling the stock avoids the rounding of a halved maximum: 5 of 11 gives 10 < 11 and
      // counts as short, whereas 11 / 2 is 5 and would not.
      if (U(u, UnitField::Fuel) * 2 < U(u, UnitField::MaxFuel) || U(u, UnitField::Ammo) * 2 < U(u, UnitField::MaxAmmo))
        OrdersAsOwnNation(u);
    }
  }
  if (Figures.airfieldGate <= 0) return;
  for (int u = 1; u <= UnitCount; ++u) {
    if (!HomeSweepUnit(u)) continue;
    if (U(u, UnitField::Fuel) < U(u, UnitField::MaxFuel) || U(u, UnitField::Ammo) < U(u, UnitField::MaxAmmo) / 2)
      OrdersAsOwnNation(u);
  }
}

// Looks only at objectives with no ground unit on them. One held by an ally is garrisoned when an
// enemy is near; one held by an enemy is rushed by nearby land units, with an infantry purchase
// behind them if prestige allows.
void LocalAttacks() {
  for (int o = 1; o <= ObjectiveCount; ++o) {
    const int c = Objectives(o, ObjectiveField::Col), r = Objectives(o, ObjectiveField::Row);
    if (!OnMap(c, r) || HexGroundUnit(c, r) != 0) continue;
    const int owner = Objectives(o, ObjectiveField::OwnerNation);
    if (IsAllied(CurNation, owner)) {
      int x = c, y = r, dist = -1;
      FindNearestEnemySoftTarget(x, y, dist, 8);
      // A negative distance means the search found no enemy, so the objective needs no garrison.
      if (dist < 0) continue;
      int limit = 6, unit = 0;
      FindRefitCandidate(c, r, limit, kClassInfantry, unit);
      if (unit <= 0) continue;
      MoveCostMapMode = 0;
      MoveTo(unit, c, r);
    } else if (IsAtWar(CurNation, owner)) {
      CurUnit = 0;
      BuildRoadNetDistancesSameLand(static_cast<int16_t>(c), static_cast<int16_t>(r), 12);
      int balance = 0, placement = 0;
      const bool affordable = GetPrestige() >= Figures.bestInfantryPrice;
      // Visits the 25 by 25 square around the objective but passes on only hexes with a positive
      // entry in MoveCostMap, so the distances must be built before the first scan.
      auto scan = [&](auto&& visit) {
        for (int x = c - 12; x <= c + 12; ++x)
          for (int y = r - 12; y <= r + 12; ++y)
            if (OnMap(x, y) && MoveCostMap(x, y) > 0) visit(x, y);
      };
      // Kept from the first scan, so the purchase test after the moves does not read MoveCostMap
      // again.
      int placementDistance = 0;
      scan([&](int x, int y) {
        // The balance counts units, not strength: three own units against two others give 1,
        // whatever their losses. The guard ends the walk even if the stack links form a loop.
        for (int s = HexGroundUnit(x, y), guard = 0; IsUnit(s) && guard <= UnitCount; s = U(s, UnitField::NextInStack), ++guard)
          if (U(s, UnitField::SoftAttack) > 0) balance += U(s, UnitField::Side) == CurSide ? 1 : -1;
        const int t = Terrain(x, y);
        if (affordable && (t == kTerrainCity || t == kTerrainPort) && HexOwner(x, y, 0) == CurNation) {
          // The purchase site must be an objective that is the nation's own by home as well as by
          // present owner. If several qualify, the last one scanned is kept.
          const int p = ObjectiveAtHex(x, y);
          if (p > 0 && Objectives(p, ObjectiveField::HomeNation) == CurNation) {
            placement = p;
            placementDistance = MoveCostMap(x, y);
          }
        }
      });
      // Without more own attackers than enemy ones, neither the moves nor the purchase take place.
      if (balance <= 0) continue;
      scan([&](int x, int y) {
        const int s = HexGroundUnit(x, y);
        if (IsUnit(s) && Free(s) && U(s, UnitField::Nation) == CurNation && LandUnit(s)) MoveTo(s, c, r);
      });
      if (placement > 0 && placementDistance < 12) {
        // Set before every purchase, because AIBuyUnitAt clears the forced class or replaces it
        // with a fortification under enemy fire. The position goes in through local copies, since
        // that call may write another hex back.
        AIBuyClass = kClassInfantry;
        int16_t pc = Objectives(placement, ObjectiveField::Col), pr = Objectives(placement, ObjectiveField::Row), result = 0;
        RecordStep("AIBuyUnitAt");
        AIBuyUnitAt(pc, pr, result);
        // Ends the whole sweep, not just this objective, once the next infantry unit cannot be
        // paid for.
        if (GetPrestige() < Figures.bestInfantryPrice) return;
      }
    }
  }
}

// The first pass lets weakened land units without friendly artillery next to them run away. The
// second, made only for scenario type 0, also takes units at full strength but leaves those on
// objectives where they are.
void RunAwaySweeps() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || !Free(u) || !LandUnit(u) || !OnTheMap(u)) continue;
    const int s = U(u, UnitField::Strength);
    if (s <= 0 || s >= U(u, UnitField::MaxStrength) || s >= 10) continue;
    CurUnit = static_cast<int16_t>(u);
    int count = 0, last = 0;
    CountFriendlyUnitsNear(U(u, UnitField::Col), U(u, UnitField::Row), 1, kClassArtillery, count, last);
    if (count > 0) continue;
    // The threat must exceed a third of the strength: a unit of 7 stays at a threat of 2 and runs
    // at 3.
    if (s / 3.0 < TestUnitAtHex(U(u, UnitField::Col), U(u, UnitField::Row), u, -1)) RunAway();
  }
  if (ScenarioType != 0) return;
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || !Free(u) || U(u, UnitField::StackLayer) != kLayerSurface ||
        !OnTheMap(u) || !Arrived(u) || !Alive(u) || U(u, UnitField::MoveMode) == kMoveModeNaval ||
        U(u, UnitField::MoveRate) <= 0 || OnObjectiveHex(u))
      continue;
    CurUnit = static_cast<int16_t>(u);
    const int v = TestUnitAtHex(U(u, UnitField::Col), U(u, UnitField::Row), u, -1);
    // The half is rounded down, so a unit of strength 9 responds from a threat of 5.
    if (!(U(u, UnitField::Strength) / 2 < v)) continue;
    NewsKind = static_cast<int16_t>(v);
    int16_t col = 0, row = 0, code = 0;
    AIThreatResponse(col, row, code);
    if (code > 0) MoveTo(u, col, row);
  }
}

// Artillery, units that cannot move and units standing on an objective are left out, so an
// objective is not given up for a distant destination.
void DestinationMoves() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation) continue;
    if (!(U(u, UnitField::Class) == kClassNavalTransport || LandUnit(u))) continue;
    if (!Alive(u) || U(u, UnitField::MoveRate) <= 0 || !Free(u) || U(u, UnitField::Class) == kClassArtillery ||
        !OnTheMap(u) || OnObjectiveHex(u))
      continue;
    CurUnit = static_cast<int16_t>(u);
    MoveToDestination();
  }
}

void RegroupSweep() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || !Free(u) || U(u, UnitField::StackLayer) != kLayerSurface ||
        U(u, UnitField::MoveMode) == kMoveModeNaval || !Arrived(u) || !Alive(u) || !OnTheMap(u))
      continue;
    CurUnit = static_cast<int16_t>(u);
    if (U(u, UnitField::Class) == kClassArtillery) {
      // Artillery regroups only if it has not fired and the target scan names a member; other
      // surface units go straight to the regroup search.
      if (U(u, UnitField::Fired) != kNotFired) continue;
      int16_t member = 0;
      AIArtilleryTargetScan(u, member);
      if (member <= 0) continue;
    }
    // Set again because the artillery scan may have left another unit in CurUnit.
    CurUnit = static_cast<int16_t>(u);
    int16_t col = 0, row = 0;
    FindRegroupHex(col, row);
  }
}

// Only full-strength units outside a division, with ammunition and some attack value, are taken.
// Each gets its attack decision first and its move decision after it.
void TargetSweep() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || U(u, UnitField::DivisionLeader) != 0 || !Free(u) ||
        U(u, UnitField::Fired) != kNotFired || U(u, UnitField::Ammo) <= 0 ||
        U(u, UnitField::Strength) < U(u, UnitField::MaxStrength) || !OnTheMap(u) || !Arrived(u) ||
        U(u, UnitField::Class) == kClassAirTransport || U(u, UnitField::Class) == kClassArtillery ||
        U(u, UnitField::MoveRate) <= 0)
      continue;
    const int orders = U(u, UnitField::Orders);
    if (orders >= 10 || orders == kOrdersGuard || orders == kOrdersDefend) continue;
    if (U(u, UnitField::SoftAttack) <= 0 && U(u, UnitField::HardAttack) <= 0 && U(u, UnitField::AirAttack) <= 0 &&
        U(u, UnitField::NavalAttack) <= 0)
      continue;
    bool lookForMove = U(u, UnitField::PassengerType) != 3;
    if (U(u, UnitField::StackLayer) == kLayerSurface && OnObjectiveHex(u)) {
      const int o = ObjectiveAtHex(U(u, UnitField::Col), U(u, UnitField::Row));
      // A unit on an objective held for 0 or 1 turns still gets its attack decision but no move
      // decision; from 2 turns on it may be sent away.
      if (o > 0 && Objectives(o, ObjectiveField::TurnsHeld) < 2) lookForMove = false;
    }
    CurUnit = static_cast<int16_t>(u);
    AIGroundAttack();
    if (lookForMove) {
      CurUnit = static_cast<int16_t>(u);
      AIDecideUnitMove();
    }
  }
}

// Runs three passes: fighters and tactical bombers escort or seek targets while fuel allows, then
// transports and bombers go through a chain of choices, then aircraft short of fuel leave enemy
// zones. Free is tested between steps because any of them may end the unit's turn.
void AirSweeps() {
  // The reserve is indexed by side when PrestigeProduction is 0 and by nation otherwise, so the
  // index must change together with that setting.
  const int32_t reserve = PrestigeProduction == 0 ? At32(FuelReserve, CurSide) : At32(FuelReserve, CurNation);
  int16_t col = 0, row = 0, own = 0, enemy = 0, code = 0;
  double value = 0;
  if (FuelShortfall < reserve) {
    for (int u = 1; u <= UnitCount; ++u) {
      const int cls = U(u, UnitField::Class);
      if (U(u, UnitField::Nation) != CurNation || (cls != kClassFighter && cls != kClassTacticalBomber) || !Free(u) ||
          !Arrived(u) || !OnTheMap(u) || U(u, UnitField::Ammo) <= 0 || U(u, UnitField::Strength) < 10)
        continue;
      movement::ClearCostMap();
      CurUnit = static_cast<int16_t>(u);
      AIEscortMove(0, 0);
      if (!Free(u) || U(u, UnitField::Fired) != kNotFired) continue;
      CurUnit = static_cast<int16_t>(u);
      if (FindTarget(col, row, own, enemy, value, code)) {
        MoveCostMapMode = 0;
        MoveTo(u, col, row);
      }
    }
  }
  const int fighterAirAttack = BestFighterAirAttack();
  for (int u = 1; u <= UnitCount; ++u) {
    const int cls = U(u, UnitField::Class);
    if (U(u, UnitField::Nation) != CurNation ||
        (cls != kClassAirTransport && cls != kClassTacticalBomber && cls != kClassLevelBomber) || !Arrived(u) ||
        !OnTheMap(u) || !Alive(u))
      continue;
    CurUnit = static_cast<int16_t>(u);
    int entry = 0;
    // A damaged aircraft on or next to an own airfield gets its orders there and is then marked as
    // moved, which keeps it at the base.
    if (U(u, UnitField::Strength) < U(u, UnitField::MaxStrength) &&
        NearestOwnAirfield(U(u, UnitField::Col), U(u, UnitField::Row), entry) < 2) {
      AIUnitOrders();
      W(u, UnitField::Moved) = kMovedThisTurn;
    }
    if (!Free(u)) continue;
    const int v = TestUnitAtHex(U(u, UnitField::Col), U(u, UnitField::Row), u, 8);
    // With no threat at its hex the unit takes the ordinary move decision, and the attack, escort
    // and last-orders steps are skipped.
    if (v == 0) {
      CurUnit = static_cast<int16_t>(u);
      AIDecideUnitMove();
      continue;
    }
    // Only a unit with at least half the best purchasable fighter's air attack, rounded down,
    // strikes from here: against 15 it needs 7.
    if (Free(u) && fighterAirAttack / 2 <= U(u, UnitField::AirAttack) && U(u, UnitField::Fired) == kNotFired) {
      CurUnit = static_cast<int16_t>(u);
      if (FindTarget(col, row, own, enemy, value, code))
        AIExecuteAttack(AITargetUnit, col, row, own, enemy, static_cast<int>(value), code);
    }
    if (Free(u)) {
      CurUnit = static_cast<int16_t>(u);
      int count = 0, fighter = 0;
      // The unit's fuel is the search radius, so a fighter it could not fly to is not considered.
      CountFriendlyUnitsNear(U(u, UnitField::Col), U(u, UnitField::Row), U(u, UnitField::Fuel), kClassFighter, count,
                             fighter);
      if (IsUnit(fighter) && AirRangeCheck(U(fighter, UnitField::Col), U(fighter, UnitField::Row), u) == 1) {
        const int fc = U(fighter, UnitField::Col), fr = U(fighter, UnitField::Row);
        if (HexDistance(U(u, UnitField::Col), U(u, UnitField::Row), fc, fr) > 1) MoveTo(u, fc, fr);
        // Done for the phase; a unit that moved to its fighter keeps its moved mark.
        HoldUnmovedUnit(u, kMovedNoGoal);
      }
    }
    if (Free(u)) {
      CurUnit = static_cast<int16_t>(u);
      if (FindTarget(col, row, own, enemy, value, code)) {
        MoveCostMapMode = 0;
        MoveTo(u, col, row);
      }
    }
    if (Free(u)) {
      // The phase code is raised only around this call and cleared at once, so later decisions do
      // not run under it.
      AIPhaseCode = kPhaseLastOrders;
      CurUnit = static_cast<int16_t>(u);
      AIUnitOrders();
      AIPhaseCode = kPhaseNone;
    }
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::StackLayer) != kLayerAir || !OnTheMap(u) || U(u, UnitField::Nation) != CurNation || !Free(u) ||
        !Alive(u))
      continue;
    const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
    if (!OnMap(c, r) || ZOCMap(1, c, r) == 0) continue;
    CurUnit = static_cast<int16_t>(u);
    int entry = 0;
    const int a = NearestOwnAirfield(c, r, entry);
    if (!(U(u, UnitField::Fuel) < a) || At(AlliedCarrierList, 0) <= 0) continue;
    int carrier = 0;
    const int k = NearestCarrierWithRoom(CurSide, c, r, carrier);
    // Reached only when the fuel covers neither the nearest airfield nor the nearest carrier. The
    // unit then heads for the closer of the two, a tie going to the carrier, just to get out of
    // the enemy zone.
    if (!(U(u, UnitField::Fuel) < k)) continue;
    int tc = 0, tr = 0;
    if (a < k) {
      tc = AirfieldTable(entry, AirfieldField::Col);
      tr = AirfieldTable(entry, AirfieldField::Row);
    } else if (IsUnit(carrier)) {
      tc = U(carrier, UnitField::Col);
      tr = U(carrier, UnitField::Row);
    } else {
      continue;
    }
    const int dir = HexDirection(c, r, tc, tr);
    int x = c, y = r;
    // The direction is fixed at the start and at most half the move rate is tried: a rate of 9
    // gives 4 steps. The first hex outside the zone is taken; if there is none, the unit stays.
    for (int step = 1; step <= U(u, UnitField::MoveRate) / 2; ++step) {
      HexStep(x, y, dir);
      if (!OnMap(x, y)) break;
      if (ZOCMap(1, x, y) == 0) {
        AIPhaseCode = kPhaseAirEscape;
        MoveTo(u, x, y);
        break;
      }
    }
  }
}

// Takes the units the other sweeps leave out: those no longer free to move that have still not
// fired. Artillery and air defence are excluded.
void FinalAttacks() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || Free(u) || U(u, UnitField::Fired) != kNotFired || !Alive(u) ||
        !OnTheMap(u) || U(u, UnitField::Ammo) <= 0 || U(u, UnitField::Class) == kClassArtillery ||
        U(u, UnitField::Class) == kClassAirDefense)
      continue;
    CurUnit = static_cast<int16_t>(u);
    AIAttackTarget();
  }
}

}  // namespace game::turn

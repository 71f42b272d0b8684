// Protecting held objectives: artillery (or a fortification under fire) on the own
// objectives that enemies approach, most valuable first and widening the watch pass by
// pass; and under the partisan rule a garrison for each empty conquered main objective.

#include <vector>

#include "game/commands/standing_orders.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchase_support.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/options_state.h"
#include "game/world/work_files.h"

namespace game {

using namespace purchase;

namespace {

// The distance at which GarrisonConquered looks for an infantry unit to send.
constexpr int kGarrisonSearchDistance = 12;

// True when the objective needs no guard in pass p.
bool GuardExcluded(int o, int pass) {
  const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
  // From turn 2 on, only objectives whose home nation is NationHome(CurNation) get a guard; on
  // turn 1 this test lets the others through too.
  if (Obj(o, ObjectiveField::HomeNation) != NationHome(CurNation) && TurnNumber > 1) return true;
  if (Terrain(c, r) == kTerrainAirfield) return true;
  if (Feature(c, r) == 1 && pass < 4) return true;
  // The watch grows by 5 a pass: pass 1 asks for an enemy within 5 hexes, pass 6 within 30. A
  // negative answer means none was found.
  if (EnemyNearDistance(c, r, 5 * pass) < 0) return true;
  ReadBombDamage(c, r);
  if (BombDamage > 199) return true;
  const int head = SurfaceHead(c, r);
  // One artillery unit of the nation anywhere in the surface stack counts as a guard, so later
  // passes do not add a second.
  if (StackHas(head, [](int u) {
        return UnitData(u, UnitField::Nation) == CurNation &&
               UnitData(u, UnitField::Class) == kClassArtillery;
      }))
    return true;
  // Only the top unit is asked. GuardObjective shifts the stack only when that unit has not moved.
  if (head != 0 && UnitData(head, UnitField::Moved) > 0) return true;
  if (EnemyNearDistance(c, r, 1) == 1) return true;
  int friendly = 0;
  return TurnNumber > 1 && EnemyCountNear(c, r, 25, 0, friendly) == 0;
}

// Puts a guard on the objective's hex: room made first, then artillery or, under enemy
// fire, a fortification, built into a division.
void GuardObjective(int o, int16_t savedMode) {
  const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
  const int head = SurfaceHead(c, r);
  if (head != 0 && UnitData(head, UnitField::Nation) == CurNation) {
    FreeHeldUnit(head);
    if (UnitData(head, UnitField::Moved) == 0) {
      int remaining = 0;
      MoveTowardHex(c, r, -1, -1, remaining);
    }
  }
  // The head is read again because the move above may have emptied the hex. After turn 1 a hex
  // still occupied gets no purchase; on turn 1 the purchase is tried regardless.
  if (SurfaceHead(c, r) != 0 && TurnNumber != 1) return;
  const int cls = EnemyFireOn(c, r) >= 2 ? kClassFortification : kClassArtillery;
  // BuyAtHex receives only the hex as arguments; mode and class go to it through globals. The mode
  // is put back at once, while AIBuyClass keeps its new value.
  PurchaseMode = 2;
  AIBuyClass = Wrap16(cls);
  const int result = BuyAtHex(c, r);
  PurchaseMode = savedMode;
  if (result > 0 && IsUnit(CurUnit)) {
    FormDivision();
    MarkGroupUnits();
    const int16_t posture = AIPosture;
    AIPosture = 7;
    BuildUpDivision(0);
    AIPosture = posture;
  }
}

}  // namespace

// Runs up to six passes. Each round of a pass guards the one objective that scores best at that
// moment, and both loops stop once the funds fall below GuardUnitsPrice.
void GuardCities() {
  SetPhaseCaption("Guard Cities");
  const int16_t savedMode = PurchaseMode;
  const int16_t savedPhase = AIPhaseCode;
  TransportChoice = -1;
  BuyEngineer = 0;
  NewsKind = 0;
  ManageDivisions();
  AIPhaseCode = 35;
  // Read after ManageDivisions, so the comparison at the end leaves out whatever that call did to
  // the funds.
  const int32_t funds = Funds();
  int16_t index = 0, equipment = 0, highest = 0, artillery = 0, airDefence = 0, adIndex = 0;
  BestEquipmentForClass(index, kClassArtillery, equipment, highest, artillery);
  CheapestAllowedEquipment(kClassAirDefense, adIndex, airDefence);
  // The threshold is one artillery unit plus the cheapest air defence: prices of 40 and 25 would
  // stop the buying below 65.
  GuardUnitsPrice = Wrap16(artillery + airDefence);

  for (int pass = 1; pass <= 6 && Funds() >= GuardUnitsPrice; ++pass) {
    // The marks start afresh in each pass, so an objective excluded at a short watch distance is
    // tested again at a wider one. Slot 0 is unused, as the list counts from 1.
    std::vector<char> marked(static_cast<size_t>(OwnObjCount) + 1, 0);
    // Every guard marks its objective, so a pass ends within the list's length.
    for (int round = 0; round <= OwnObjCount && Funds() >= GuardUnitsPrice; ++round) {
      int winner = 0, bestDistance = MapMaxCol + MapMaxRow;
      double bestValue = 0;
      for (int i = 1; i <= OwnObjCount; ++i) {
        const int o = OwnObjective(i);
        if (marked[i] || o == 0 || Obj(o, ObjectiveField::OwnerNation) != CurNation) continue;
        if (GuardExcluded(o, pass)) {
          // An exclusion holds for the rest of the pass, which spares the later rounds the same
          // searches.
          marked[i] = 1;
          continue;
        }
        const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
        double v = 0;
        ObjectiveHexValue(c, r, v, 1);
        // Equal values go on to the distance test. With a value of 8 at distance 6 leading,
        // another 8 at distance 4 takes over, a further 8 at distance 4 does not, and a 5 at
        // distance 1 is dropped here.
        if (v <= 0 || v < bestValue) continue;
        const int t = NearestFeaturedTarget(c, r);
        const int d =
            t > 0 ? HexDistance(c, r, Obj(t, ObjectiveField::Col), Obj(t, ObjectiveField::Row))
                  : MapMaxCol + MapMaxRow;
        if (v > bestValue || d < bestDistance) {
          bestValue = v;
          bestDistance = d;
          winner = i;
        }
      }
      if (winner == 0) break;
      GuardObjective(OwnObjective(winner), savedMode);
      // Marked even when nothing was bought, or the same objective would win every remaining
      // round.
      marked[winner] = 1;
    }
  }
  // A surplus over the starting funds is passed to the reserves: 500 at the start and 520 now
  // gives 20. It must be worked out before SetFunds lowers the funds.
  if (Funds() > funds) {
    SetAccount(Reserves, Funds() - funds);
    SetFunds(funds);
  }
  AIPhaseCode = savedPhase;
  SetPhaseCaption("-");
}

// Chooses one purchase for the whole run, then for each empty conquered objective prefers sending
// infantry and buys only when none is found.
void GarrisonConquered() {
  const int16_t savedMode = PurchaseMode;
  int16_t index = 0, cls = 0, equipment = 0, cost = 0;
  ChooseGarrisonPurchase(index, cls, equipment, cost);
  if (Partisans > 0) {
    SetPhaseCaption("Garrison Conquered Hexes");
    for (int i = 1; i <= OwnObjCount; ++i) {
      const int o = OwnObjective(i);
      if (o == 0) continue;
      const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
      const bool conquered = Obj(o, ObjectiveField::OwnerNation) == CurNation &&
                             Obj(o, ObjectiveField::HomeNation) != CurNation;
      if (!conquered || !IsMainObjective(c, r) || SurfaceHead(c, r) != 0) continue;
      // The search gets copies, since c and r must still name the objective's hex below.
      int x = c, y = r, aux = 0, found = 0;
      SearchHexRings(x, y, 1, 7, aux, found);
      if (found > 0) continue;
      if (Terrain(c, r) != kTerrainPort && HexRoadAccess(c, r) != 1) continue;
      // Set anew for each objective, because the search takes a variable and not the constant.
      int distance = kGarrisonSearchDistance, unit = 0;
      FindRefitCandidate(c, r, distance, kClassInfantry, unit);
      if (IsUnit(unit)) {
        int16_t mover = Wrap16(unit);
        MoveUnitToTarget(mover, Wrap16(c), Wrap16(r));
      } else if (index > 0 && Funds() > cost) {
        int obj = 0;
        FindNearestOwnObjective(c, r, 2, obj);
        if (obj >= 1 && obj <= ObjectiveCount) {
          PurchaseMode = 3;
          AIBuyClass = cls;
          PlannedBuyEntry = index;
          // The unit is bought at the objective just found, which need not be the empty one.
          BuyAtHex(Obj(obj, ObjectiveField::Col), Obj(obj, ObjectiveField::Row));
        }
      }
    }
  }
  // Stands outside the partisan test, so the caller's mode returns on either path.
  PurchaseMode = savedMode;
  SetPhaseCaption("-");
}

}  // namespace game

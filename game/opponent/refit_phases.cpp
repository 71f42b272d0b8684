// The Refit Phase and the SP Phase: worn units act again through their orders, paid
// from the naval budget and the reserves; air units, carriers and idle units get a
// second chance; obsolete units on long-held objectives are re-equipped.

#include "game/commands/orders.h"
#include "game/opponent/funds_in_use.h"
#include "game/opponent/ground_phase_support.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/rules/strategic_rules.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/map_predicates.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_records.h"

namespace game {

using namespace phases;

namespace {

constexpr int kWeakStrength = 10;
constexpr int kHeldObjectiveTurns = 2;
constexpr int kOldYearBase = 1900;

bool Arrived(int u) {
  return F(u, UnitField::EntryTurn) <= TurnNumber;
}
bool Damaged(int u) {
  return F(u, UnitField::Strength) < F(u, UnitField::MaxStrength);
}
bool OwnInPlay(int u) {
  return F(u, UnitField::Nation) == CurNation && Alive(u) && OnTheMap(u);
}
bool Weak(int u) {
  return Damaged(u) && F(u, UnitField::Strength) < kWeakStrength;
}
int Moved(int u) {
  return F(u, UnitField::Moved);
}
bool Short(int u) {
  return Damaged(u) || F(u, UnitField::Fuel) < F(u, UnitField::MaxFuel) ||
         F(u, UnitField::Ammo) < F(u, UnitField::MaxAmmo);
}

// A unit riding its ground transport gets off before it refits.
void OffTheTruck(int u) {
  if (F(u, UnitField::Mounted) == 1 && F(u, UnitField::Class) == kClassGroundTransport) {
    int16_t unit = static_cast<int16_t>(u);
    MountDismount(unit);
  }
}

void AttackThenOrders(int u) {
  CurUnit = static_cast<int16_t>(u);
  OffTheTruck(u);
  AIGroundAttack();
  CurUnit = static_cast<int16_t>(u);
  if (Alive(u) && Moved(u) == kNotMoved) AIUnitOrders();
}

bool CarrierHoldsOwnAircraft(int carrier) {
  bool found = false;
  WalkStack(OnMap(Col(carrier), Row(carrier)) ? HexAirUnit(Col(carrier), Row(carrier)) : 0,
            [&](int a) {
              if (F(a, UnitField::Nation) == CurNation) found = true;
            });
  return found;
}

bool EngineeringWork(int u) {
  const int e = F(u, UnitField::Equipment);
  return e == BridgeEqp || e == BuildEqp2 || e == BuildEqp3 || e == BuildEqp4;
}

// One of the unit's own equipment values. While the unit rides its organic transport
// the two records are swapped, and its own values lie in the transport record.
int16_t& OwnValue(int u, TransportField field) {
  if (F(u, UnitField::Mounted) == 1 && F(u, UnitField::OrganicTransport) > 0)
    return UnitTransport(u, field);
  return F(u, UnitFieldOfTransport(field));
}

// An obsolete unit on a long-held objective is re-equipped. A unit riding its
// transport is judged by its own equipment and stays mounted: the upgrade re-equips
// it as it rides.
void ReequipOnObjective(int u) {
  if (F(u, UnitField::StackLayer) != kLayerSurface || Moved(u) != kNotMoved) return;
  const int col = Col(u), row = Row(u);
  if (Feature(col, row) == 0) return;
  const int o = ObjectiveAtHex(col, row);
  if (o <= 0 || Objectives(o, ObjectiveField::TurnsHeld) <= kHeldObjectiveTurns) return;
  CurUnit = static_cast<int16_t>(u);
  if (F(u, UnitField::Equipment) == UprisingEqp) AIUpgradeUnit(u);
  int16_t& year = OwnValue(u, TransportField::LastYear);
  if (year < kOldYearBase) year = static_cast<int16_t>(year + kOldYearBase);
  if (year > GameYear) return;
  const int cls = OwnValue(u, TransportField::Class);
  if (ClassPermission.InBounds(CurNation, cls) && ClassPermission(CurNation, cls) > 0 &&
      OwnValue(u, TransportField::Cost) < GetPrestige())
    AIUpgradeUnit(u);
  const int leader = F(u, UnitField::DivisionLeader);
  if (OwnValue(u, TransportField::Class) == kClassSupply && leader > 0 && IsUnit(leader) &&
      F(u, UnitField::OrganicTransport) == 0 && F(leader, UnitField::OrganicTransport) > 0) {
    CurUnit = static_cast<int16_t>(u);
    GiveCheapestTransport(0);
  }
}

}  // namespace

void RefitPhase() {
  SetPhaseCaption("Refit Phase");
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Class) != kClassCarrier || !OwnInPlay(u) || !Arrived(u) ||
        Moved(u) == kMovedThisTurn)
      continue;
    const int fuel = F(u, UnitField::Fuel);
    if (fuel != 0 && fuel >= F(u, UnitField::MoveRate)) continue;
    if (!CarrierHoldsOwnAircraft(u)) continue;
    CurUnit = static_cast<int16_t>(u);
    AIUnitOrders();
  }

  // Warships refit from the naval budget.
  {
    const BudgetAsFunds naval(NavalBudget, CurNation);
    for (int u = 1; u <= UnitCount; ++u) {
      const int cls = F(u, UnitField::Class);
      if (cls != kClassSubmarine && cls != kClassLtCapitalShip && cls != kClassHvCapitalShip)
        continue;
      if (!OwnInPlay(u) || !Arrived(u) || !Damaged(u) || F(u, UnitField::SupplyState) <= 0) continue;
      CurUnit = static_cast<int16_t>(u);
      AIUnitOrders();
    }
  }

  // Artillery, fighters and tanks refit from the reserves; what is not spent goes back.
  {
    const ReservesAddedToFunds reserves(CurNation);
    for (int u = 1; u <= UnitCount; ++u) {
      const bool artillery = F(u, UnitField::Class) == kClassArtillery ||
                             (UnitTransport.InBounds(u, FieldNumber(TransportField::Class)) && UnitTransport(u, TransportField::Class) == kClassArtillery);
      if (!artillery || !OwnInPlay(u) || !Weak(u) || !Arrived(u) || Moved(u) == kMovedThisTurn)
        continue;
      AttackThenOrders(u);
    }
    for (int u = 1; u <= UnitCount; ++u) {
      const int cls = F(u, UnitField::Class);
      if ((cls != kClassFighter && cls != kClassTank) || !OwnInPlay(u) || !Damaged(u) || !Arrived(u))
        continue;
      if (Moved(u) == kMovedThisTurn) continue;
      AttackThenOrders(u);
    }
  }

  for (int u = 1; u <= UnitCount; ++u) {
    if (!OwnInPlay(u) || !Weak(u) || !Arrived(u) || Moved(u) != kNotMoved) continue;
    AttackThenOrders(u);
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (!OwnInPlay(u) || !Damaged(u) || F(u, UnitField::Fired) == kFiredThisTurn ||
        Moved(u) == kMovedThisTurn)
      continue;
    if (Moved(u) > 1) {
      // A held unit is freed for its refit only when it has not moved this turn.
      if (!FreeHeldUnit(u)) continue;
      ShowActionHex(Col(u), Row(u));
    }
    if (F(u, UnitField::TargetType) < kTargetAir) {
      CurUnit = static_cast<int16_t>(u);
      AIUnitOrders();
    }
  }
}

void SPPhase() {
  SetPhaseCaption("SP Phase");
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::MoveMode) != kMoveModeAir || !OwnInPlay(u) || !Arrived(u) ||
        Moved(u) != kNotMoved)
      continue;
    CurUnit = static_cast<int16_t>(u);
    AIGroundAttack();
    CurUnit = static_cast<int16_t>(u);
    if (Moved(u) == kNotMoved && Alive(u) && Short(u)) AIUnitOrders();
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Class) != kClassCarrier || !OwnInPlay(u) || !Arrived(u)) continue;
    CurUnit = static_cast<int16_t>(u);
    AIGroundAttack();
    CurUnit = static_cast<int16_t>(u);
    if (Moved(u) == kNotMoved && Alive(u)) AIUnitOrders();
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (!OwnInPlay(u) || F(u, UnitField::EntryTurn) >= TurnNumber) continue;
    const int remembered = Moved(u);
    // A unit marked done after it moved keeps its mark.
    if (remembered != kNotMoved && !FreeHeldUnit(u, kMovedNoGoal)) continue;
    CurUnit = static_cast<int16_t>(u);
    if (EngineeringWork(u)) {
      F(u, UnitField::MaxStrength) = 1;
      KeepStrengthWithinMaximum(u);
    } else {
      if (F(u, UnitField::MaxStrength) > 1) {
        if (Prestige(CurNation) == 0 && PrestigeProduction == 2) {
          int16_t result = 0;
          CheckUnitSupply(result);
        }
        if (F(u, UnitField::Class) == kClassAirDefense && F(u, UnitField::Fired) == kNotFired)
          AIAttackTarget();
        CurUnit = static_cast<int16_t>(u);
        if (Moved(u) == kNotMoved) AIGroundAttack();
        CurUnit = static_cast<int16_t>(u);
        if (Alive(u) && Short(u) && Moved(u) == kNotMoved && F(u, UnitField::Class) != kClassSupply)
          AIUnitOrders();
      }
      if (Alive(u) && OnTheMap(u)) ReequipOnObjective(u);
    }
    if (Moved(u) == kNotMoved) F(u, UnitField::Moved) = static_cast<int16_t>(remembered);
  }
}

}  // namespace game

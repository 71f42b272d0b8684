// The decision chain run on the unit selected in the map window (the T key), and the
// computer opponent's disbanding of a unit with its refund.

#include <algorithm>

#include "game/combat/losses.h"
#include "game/commands/orders.h"
#include "game/commands/standing_orders.h"
#include "game/opponent/move_decision_helpers.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "platform/basic/numbers.h"

namespace game {

using namespace movedecide;

namespace {

// The division leader is followed when it is a living unit of the follower's nation
// within the loaded sector window (or carried), other than the follower.
bool FollowableLeader(int leader, int follower) {
  return IsUnit(leader) && leader != follower &&
         F(leader, UnitField::Nation) == F(follower, UnitField::Nation) &&
         F(leader, UnitField::MapPresence) > kOffMapAboard && F(leader, UnitField::Strength) > 0;
}

void MoveToward(int unit, int leader) {
  MoveCostMapMode = 0;
  int16_t mover = static_cast<int16_t>(unit);
  MoveUnitToTarget(mover, static_cast<int16_t>(Col(leader)), static_cast<int16_t>(Row(leader)));
  CurUnit = static_cast<int16_t>(unit);
}

}  // namespace

void AIRunSelectedUnit() {
  const int u = CurUnit;
  // Without a selected unit in play the key does nothing: the chain takes no unit that
  // waits for its deployment or rides aboard a transport (row 0 is the scratch row).
  if (!UnitInPlay(u)) return;
  // The chain reads the acting nation's objective lists (its own objectives, its
  // targets): built here from the game as it stands, not taken from what another side's
  // turn, or a load, left in them, so the same unit in the same game decides the same.
  BuildObjectiveLists();
  if (F(u, UnitField::Mounted) == 1 && F(u, UnitField::Class) == kClassGroundTransport) {
    int16_t rider = static_cast<int16_t>(u);
    MountDismount(rider);
    CurUnit = static_cast<int16_t>(u);
  }
  if (F(u, UnitField::Class) == kClassArtillery) {
    ClearPurchaseList();
    LoadNationEquipment(0, CurNation);
    BuildPurchaseLists();
    FormDivision();
    CurUnit = static_cast<int16_t>(u);
    int16_t inReach = 0, meanCol = 0, meanRow = 0, members = 0, pick = 0;
    AIGroupMembers(static_cast<int16_t>(u), inReach, meanCol, meanRow, members, pick);
    MarkGroupUnits();
    CurUnit = static_cast<int16_t>(u);
    AIDecideUnitMove();
    CurUnit = static_cast<int16_t>(u);
  }
  const int leader = F(u, UnitField::DivisionLeader);
  if (leader > 0 && F(u, UnitField::TargetType) < kTargetAir && FollowableLeader(leader, u)) {
    if (DistUnits(u, leader) > 1)
      MoveToward(u, leader);
    else
      HoldUnmovedUnit(u, kMovedNoGoal);  // a unit that has moved keeps its moved mark
  }
  if (F(u, UnitField::Class) == kClassNavalTransport) {
    const int passenger = F(u, UnitField::Passenger);
    if (IsUnit(passenger)) {
      const int pl = F(passenger, UnitField::DivisionLeader);
      if (pl > 0 && FollowableLeader(pl, passenger)) MoveToward(u, pl);
    }
  }
  if (!IsUnit(u) || F(u, UnitField::Strength) <= 0) return;
  if (F(u, UnitField::Strength) < F(u, UnitField::MaxStrength)) {
    AIUnitOrders();
    CurUnit = static_cast<int16_t>(u);
    if (F(u, UnitField::Strength) > 0 && Moved(u) == kNotMoved) AIGroundAttack();
    CurUnit = static_cast<int16_t>(u);
  }
  if (F(u, UnitField::Strength) > 0 && Moved(u) == kNotMoved) AIDecideUnitMove();
  CurUnit = static_cast<int16_t>(u);
  F(u, UnitField::Orders) = kOrdersDone;
  if (UnitDone.InBounds(u)) UnitDone(u) = 1;
  RedrawBuffers();
}

void AIDisbandUnit(int16_t& unit) {
  if (!IsUnit(unit)) return;
  // The unit's value by the purchase's own price rule, kept in 32 bits as the funds are:
  // never more than a purchase of it costs, nor than the funds paid into it and not yet
  // given back. The unit leaves holding nothing.
  const int32_t value = std::min(UnitRefundValue(unit), PaidIntoUnit(unit));
  const int nation = F(unit, UnitField::Nation);
  if (DisbandOption == 1 && Prestige.InBounds(nation)) {
    Prestige(nation) += value;
  } else if (DisbandOption == 2 && NationRefund.InBounds(nation, 1)) {
    NationRefund(nation, 1) += value / 2;
  }
  if (UnitPaid.InBounds(unit)) UnitPaid(unit) = 0;
  EliminateUnit(unit);
}

}  // namespace game

/*
 * Puts the global state that the computer's phases read and write into a known condition before
 * each test. SetUp runs the base fixture and then World, which draws the map, gives it to nation
 * 1, sizes the side and nation arrays and ends with ResetPhaseState. A test may call World again
 * for its own map, but must do so before it sets owners, accounts or supply, because the call
 * resets them.
 */
#pragma once
// The small world of the ground-phase tests: the opponent fixture's 9 x 9 map with the
// accounts, combat tables and phase state of a computer turn set anew.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/orders.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/opponent/tests/executor_fixture.h"
#include "game/opponent/tests/opponent_fixture.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "platform/headless/session.h"

namespace game::testing {

class GroundPhasesTest : public OpponentTest {
 protected:
  void SetUp() override {
    OpponentTest::SetUp();
    World(std::vector<std::string>(9, std::string(9, '.')));
  }
  // A drawn map owned by nation 1, ready for the move executor and the phases.
  static void World(const std::vector<std::string>& rows) {
    // Comes before ResetPhaseState, which sizes the zone, spotting and supply maps by MapMaxCol
    // and MapMaxRow.
    DrawWorld(rows);
    ResetOrders();
    TurnNumber = 3;
    CurUnit = 0;
    OwnAll(1);
    SideIsAI.Redim(basic::Dim(0, SideCount));
    RailPointsUsed.Redim(basic::Dim(0, NationCount));
    NavalTransportAvailable.Redim(basic::Dim(0, SideCount));
    NavalTransportInUse.Redim(basic::Dim(0, SideCount));
    MoveBlockingUnit = 0;
    AITargetUnit = 0;
    AIDelay = 0;
    NewsKind = 0;
    StrategicViewOn = 0;
    SelectedCol = SelectedRow = 0;
    ResetPhaseState();
  }
  static void ResetPhaseState() {
    const basic::Dim nations(0, NationCount);
    Prestige.Redim(nations);
    Reserves.Redim(nations);
    AirBudget.Redim(nations);
    NavalBudget.Redim(nations);
    StrategicAI.Redim(nations);
    ClassPermission.Redim(nations, basic::Dim(0, 19));
    LastSupportUnit.Redim(nations);
    FacingFlag = 0;
    CombatSystem = 0;
    ResetComputerOpponentState();
    SupplyRule = 0;
    ShowUnspotted = 0;
    DebugLevel = 0;
    AIClassTotals2.Redim(basic::Dim(0, 19));
    ZOCMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    EquipAvailCount = 0;
    // One column is kept although the count is 0, so the array has valid bounds.
    EquipAvail.Redim(basic::Dim(0, 31), basic::Dim(0, 0));
  }
  // As a member it exists before SetUp runs and lasts until the test is over.
  platform::headless::Session session_;
  // Returns a reference, so tests both read and assign unit fields through it.
  static int16_t& Fld(int unit, UnitField field) { return UnitData(unit, field); }
  // Reads the unit's own record, not the hex stacks, so it also answers for a unit taken off the
  // map.
  static Hex At(int unit) {
    return {UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row)};
  }
};

}  // namespace game::testing

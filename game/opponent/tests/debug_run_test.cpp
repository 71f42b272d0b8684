// The decision chain run on the selected unit (the T key) and the computer's
// disbanding with its refund.

#include <gtest/gtest.h>

#include <vector>

#include "game/commands/main_window_services.h"
#include "game/opponent/tests/decisions_fixture.h"
#include "game/world/buying.h"

namespace game {
namespace {

using namespace testing;

class DebugRun : public DecisionsTest {};

void PressT() {
  int code = 'T';
  MainWindow().Form_KeyDown(code, 0);
}

std::vector<int16_t> Row(int u) {
  std::vector<int16_t> fields;
  for (int f = 0; f <= UnitFieldMax; ++f) fields.push_back(UnitData(u, f));
  return fields;
}

TEST_F(DebugRun, TheTKeyRunsTheChainOnTheSelectedUnitOnly) {
  DecisionWorld({"........", "........", "........"});
  const int u = Unit(1, kClassInfantry, {2, 1});
  const int other = Unit(1, kClassInfantry, {5, 1});
  // The key is a person's: the side to move is played by people.
  SideIsAI(1) = 0;
  // Nothing selected: the scratch row and every unit stay as they are.
  CurUnit = 0;
  const auto scratch = Row(0), otherBefore = Row(other);
  PressT();
  EXPECT_EQ(Row(0), scratch);
  EXPECT_EQ(Row(other), otherBefore);
  // During a computer turn the key does nothing.
  CurUnit = static_cast<int16_t>(u);
  AITurnRunning = -1;
  PressT();
  EXPECT_EQ(Fld(u, UnitField::Orders), kOrdersNone);
  AITurnRunning = 0;
  PressT();
  EXPECT_EQ(Fld(u, UnitField::Orders), kOrdersDone);
  EXPECT_EQ(UnitDone(u), 1);
  EXPECT_EQ(Row(other), otherBefore);
  // A unit of a side the computer plays takes no chain from a person's key.
  SideIsAI(1) = 1;
  UnitData(u, UnitField::Orders) = kOrdersNone;
  PressT();
  EXPECT_EQ(Fld(u, UnitField::Orders), kOrdersNone);
}

TEST_F(DebugRun, UnitsFollowTheirDivisionLeader) {
  struct Case {
    const char* what;
    Hex leaderHex;
    int leaderPresence;
    int targetType;
    bool expectMoved3;
    bool expectCloser;
  };
  const Case cases[] = {
      {"beside its leader the unit is done", {3, 1}, kOnMap, kTargetSoft, true, false},
      {"a distant leader is followed", {9, 1}, kOnMap, kTargetSoft, false, true},
      {"a carried leader is followed to its recorded hex",
       {9, 1},
       kCarried,
       kTargetSoft,
       false,
       true},
      {"a leader outside the sector window is not",
       {9, 1},
       kOffMapAboard,
       kTargetSoft,
       false,
       false},
      {"an aircraft does not follow its own leader", {3, 1}, kOnMap, kTargetAir, false, false},
  };
  for (const Case& c : cases) {
    DecisionWorld({"............", "............", "............"});
    const int leader = Unit(1, kClassInfantry, c.leaderHex, kLeg, 0);
    if (c.leaderPresence != kOnMap) {
      RemoveUnitFromHex(leader);
      Fld(leader, UnitField::MapPresence) = static_cast<int16_t>(c.leaderPresence);
    }
    const int u = c.targetType == kTargetAir ? Unit(1, kClassFighter, {2, 1}, kAir, 6, kTargetAir)
                                             : Unit(1, kClassInfantry, {2, 1}, kLeg, 3);
    Fld(u, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
    CurUnit = static_cast<int16_t>(u);
    AIRunSelectedUnit();
    EXPECT_EQ(CurUnit, u) << c.what;
    EXPECT_EQ(Fld(u, UnitField::Moved) == kMovedNoGoal, c.expectMoved3) << c.what;
    const int before = HexDistance(2, 1, c.leaderHex.first, c.leaderHex.second);
    const int after = HexDistance(Fld(u, UnitField::Col), Fld(u, UnitField::Row), c.leaderHex.first,
                                  c.leaderHex.second);
    EXPECT_EQ(after < before, c.expectCloser) << c.what;
    EXPECT_EQ(Fld(u, UnitField::Orders), kOrdersDone) << c.what;
    EXPECT_EQ(StackProblems(), "") << c.what;
  }
}

TEST_F(DebugRun, DisbandingBooksTheRefund) {
  struct Case {
    int strength, cost, transportCost, option;
    int32_t prestige, refund;
    int32_t paid = -1;  // the funds paid into the unit; -1: a unit of the scenario
  };
  const Case cases[] = {
      {10, 85, 20, 1, 105, 0}, {10, 85, 20, 2, 0, 52},      {5, 25, 0, 1, 12, 0},
      {5, 25, 0, 2, 0, 6},     {0, 85, 0, 2, 0, 0},         {30, 3000, 0, 1, 9000, 0},
      {3, 25, 0, 3, 0, 0},     {100, 5000, 0, 1, 50000, 0},  // beyond 16 bits: booked in full
      // Never more than was paid into the unit: a point bought and replaced, a free unit.
      {10, 85, 20, 1, 40, 0, 40}, {10, 85, 20, 2, 0, 20, 40}, {10, 85, 0, 1, 0, 0, 0},
      {10, 85, 0, 1, 85, 0, 500},
  };
  for (const Case& c : cases) {
    DecisionWorld({"........", "........", "........"});
    const int u = Unit(1, kClassInfantry, {2, 1}, kLeg, 3, kTargetSoft, std::max(c.strength, 1));
    Fld(u, UnitField::Strength) = static_cast<int16_t>(c.strength);
    Fld(u, UnitField::Cost) = static_cast<int16_t>(c.cost);
    if (c.transportCost > 0) {
      Fld(u, UnitField::OrganicTransport) = 1;
      UnitTransport(u, TransportField::Cost) = static_cast<int16_t>(c.transportCost);
    }
    if (c.paid < 0) {
      BoundPaidByRefundRule(u);
    } else {
      UnitPaid(u) = c.paid;
    }
    DisbandOption = static_cast<int16_t>(c.option);
    int16_t gone = static_cast<int16_t>(u);
    AIDisbandUnit(gone);
    EXPECT_EQ(PaidIntoUnit(u), 0);
    EXPECT_EQ(Prestige(1), c.prestige) << c.strength << " x " << c.cost << " option " << c.option;
    EXPECT_EQ(NationRefund(1, 1), c.refund)
        << c.strength << " x " << c.cost << " option " << c.option;
    EXPECT_LE(Fld(u, UnitField::Strength), 0);
    EXPECT_EQ(HexGroundUnit(2, 1), 0);
  }
  // The scratch row is never disbanded.
  const int32_t funds = Prestige(1);
  int16_t none = 0;
  AIDisbandUnit(none);
  EXPECT_EQ(Prestige(1), funds);
}

}  // namespace
}  // namespace game

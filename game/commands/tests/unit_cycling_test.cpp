// Next and Previous: the order in which units are visited, what is skipped, the
// second pass, the division walk and the messages of an exhausted search; and the
// nation list.

#include "game/commands/unit_cycling.h"

#include <gtest/gtest.h>

#include "game/commands/tests/panels_fixture.h"
#include "game/view/strategic_picture.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"

namespace game {
namespace {

using namespace testing;

// NextUnit reports through the global CurUnit, so this returns the selection after one step: 1
// searches forward as Next does, -1 backward as Previous does.
int Next(int step = 1) {
  int16_t s = static_cast<int16_t>(step);
  NextUnit(s);
  return CurUnit;
}

// Every test starts on an empty map of seven columns and two rows with no display filter. Members
// are destroyed in reverse order, so closer goes before the session does.
struct Cycling : ::testing::Test {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  std::vector<std::string> messages;
  void SetUp() override {
    PanelsMap({".......", "......."});
    StrategicDisplay = 0;
    // The end-of-search message is a modal window. The handler keeps its text and unloads it,
    // otherwise the search would not return to the test.
    s.OnModal<Form12>([this](Form12& f) {
      messages.push_back(f.Label2.Caption());
      f.Unload();
    });
  }
};

TEST_F(Cycling, ForwardSkipsDoneUnitsBackwardDoesNot) {
  const int a = Fighter(1, 0, 0, "A");
  const int b = Fighter(1, 1, 0, "B");
  const int c = Fighter(1, 2, 0, "C");
  Fighter(3, 4, 0, "Enemy");
  // Only the forward search passes over b: it goes a, c and round to a again, while two steps back
  // from a give c and then b.
  UnitData(b, UnitField::Orders) = kOrdersDone;
  EXPECT_EQ(Next(), a);
  EXPECT_EQ(Next(), c);
  EXPECT_EQ(Next(), a);
  EXPECT_EQ(Next(-1), c);
  EXPECT_EQ(Next(-1), b);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Cycling, APartlyMovedUnitLeftBehindCountsAsMoved) {
  const int a = Fighter(1, 0, 0, "A");
  const int b = Fighter(1, 1, 0, "B");
  CurUnit = static_cast<int16_t>(a);
  // One move point used is enough: when Next leaves a, it sets the unit's Moved flag, so the
  // following search no longer stops there.
  UnitData(a, UnitField::MovesUsed) = 1;
  EXPECT_EQ(Next(), b);
  EXPECT_EQ(UnitData(a, UnitField::Moved), 1);
  // Only b can act: Next comes back to it without a message.
  EXPECT_EQ(Next(), b);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Cycling, SupplyUnitsOnlyInTheSecondPassThenAllUnitsChecked) {
  const int first = Fighter(1, 0, 0, "Done");
  UnitData(first, UnitField::Moved) = 1;
  // With the only other unit already moved, the first pass finds nobody and the second one reaches
  // the depot, still without a message.
  const int depot = Fighter(1, 1, 0, "Depot", kClassSupply);
  EXPECT_EQ(Next(), depot);
  EXPECT_TRUE(messages.empty());
  UnitData(depot, UnitField::Moved) = 1;
  // An exhausted search still leaves a unit selected, here the first one although it has moved.
  EXPECT_EQ(Next(), first);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "All Units Checked");
}

TEST_F(Cycling, NoUnitsOnMap) {
  Fighter(3, 0, 0, "Enemy");
  EXPECT_EQ(Next(), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "No Units on Map");
}

TEST_F(Cycling, DivisionFilterWalksOneDivisionThenTheNext) {
  const int leader = Fighter(1, 0, 0, "Leader", kClassArtillery);
  const int m1 = Fighter(1, 1, 0, "M1");
  const int other = Fighter(1, 2, 0, "Other");
  const int m2 = Fighter(1, 3, 0, "M2");
  // A division is the set of units that store the same leader number, and a leader stores its own.
  // The two divisions are therefore leader with m1, and other with m2.
  UnitData(leader, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  UnitData(m1, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  UnitData(m2, UnitField::DivisionLeader) = static_cast<int16_t>(other);
  UnitData(other, UnitField::DivisionLeader) = static_cast<int16_t>(other);
  StrategicDisplay = kFilterDivision;
  CurUnit = static_cast<int16_t>(leader);
  EXPECT_EQ(Next(), m1);
  UnitData(leader, UnitField::Moved) = 1;
  UnitData(m1, UnitField::Moved) = 1;
  // Nobody of the first division is left: the lowest unit of another division.
  EXPECT_EQ(Next(), other);
  UnitData(other, UnitField::Moved) = 1;
  UnitData(m2, UnitField::Moved) = 1;
  // With both divisions finished, the search drops the filter as well as giving its message, and
  // the selection returns to the first unit.
  Next();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "All Divisions Checked");
  EXPECT_EQ(StrategicDisplay, 0);
  EXPECT_EQ(CurUnit, leader);
}

TEST_F(Cycling, ClassFilterJudgesAMountedUnitByItsOwnClass) {
  const int tank = Fighter(1, 0, 0, "Tank", kClassTank);
  const int mounted = Fighter(1, 1, 0, "Mounted", kClassGroundTransport);
  UnitTransport(mounted, TransportField::Class) = kClassAntiTank;
  // One global holds every display filter; a class filter is the base value plus the class number.
  StrategicDisplay = kFilterClassFirst + kClassAntiTank;
  EXPECT_EQ(Next(), mounted);
  StrategicDisplay = kFilterClassFirst + kClassGroundTransport;
  EXPECT_EQ(Next(), mounted);
  StrategicDisplay = kFilterClassFirst + kClassTank;
  EXPECT_EQ(Next(), tank);
}

TEST_F(Cycling, NationListShowsOnlyForTwoOrMoreNations) {
  NationSorted.Redim(basic::Dim(0, NationCount));
  NationName(1) = "Zeta";
  NationName(2) = "Alpha";
  // Index 0 is a filler because nations count from 1. Sorted place 1 holds nation 2 (Alpha) and
  // place 2 holds nation 1 (Zeta).
  const int order[] = {0, 2, 1, 3, 4};
  for (int k = 1; k <= NationCount; ++k) NationSorted(k) = static_cast<int16_t>(order[k]);
  CurSide = 1;
  LoadList1();
  Form1& f = MainWindow();
  ASSERT_EQ(f.List1.ListCount(), 2);
  EXPECT_EQ(f.List1.List(0), "Alpha");
  // ListNation counts from 1 while the list's rows count from 0, so row 0 belongs to
  // ListNation(1).
  EXPECT_EQ(ListNation(1), 2);
  EXPECT_EQ(ListNation(2), 1);
  EXPECT_TRUE(f.List1.Visible());
  // Side 2 has a single nation: the list is still filled, but hidden.
  CurSide = 2;
  LoadList1();
  EXPECT_EQ(f.List1.ListCount(), 1);
  EXPECT_FALSE(f.List1.Visible());
}

TEST_F(Cycling, ChoosingANationInTheListShowsItsEconomyLine) {
  NationSorted.Redim(basic::Dim(0, NationCount));
  for (int k = 0; k <= NationCount; ++k) NationSorted(k) = static_cast<int16_t>(k);
  AITurnRunning = 0;
  GameOver = 0;
  CurSide = 1;
  CurNation = 1;
  Fighter(1, 0, 0, "A");
  const int b = Fighter(2, 1, 0, "B");
  LoadList1();
  Form1& f = MainWindow();
  ASSERT_EQ(f.List1.ListCount(), 2);
  const int row = ListNation(1) == 2 ? 0 : 1;
  // Emptied first, so that the text compared at the end can only come from the choice in the list.
  f.Label2.SetCaption("");
  ASSERT_EQ(ListNation(row + 1), 2);
  ASSERT_TRUE(PersonsPhase());
  f.List1.SetListIndex(row);
  ASSERT_EQ(CurNation, 2);
  EXPECT_EQ(CurUnit, b);
  EXPECT_EQ(f.Label2.Caption(), EconomyTextOf(1, 2));
}

}  // namespace
}  // namespace game

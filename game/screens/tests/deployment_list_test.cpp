// The placement of a side's units at a scenario's start and the deployment list: the
// hexes it offers, its rows and scrolling, choosing a row, and its closing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/tests/combat_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/screens/force_tables.h"
#include "game/screens/force_windows.h"
#include "game/screens/screens.h"
#include "game/screens/unit_counters.h"
#include "game/world/hex_stacks.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using testing::CombatTest;

class Deployment : public CombatTest {
 public:
  void SetUp() override {
    CombatTest::SetUp();
    MakeNations({1, 1, 2});
    SideDeployed.Redim(basic::Dim(0, SideCount));
    TurnNumber = 0;
  }
  void TearDown() override {
    if (DeploymentList().IsLoaded()) {
      TurnNumber = 5;  // closing at turn 0 would pass the side on
      DeploymentList().Unload();
    }
    CombatTest::TearDown();
  }
  // A unit of the nation waiting off the map for its player.
  int Waiting(int nation, int col, int row) {
    const int u = Unit(nation, kClassInfantry, col, row);
    SendUnitToWaitForDeployment(u);
    return u;
  }
  std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (int k = 0; k <= 2; ++k)
      if (DeploymentList().Label3(k).Visible()) names.push_back(DeploymentList().Label3(k).Caption());
    return names;
  }
  platform::headless::Session session;
};

TEST_F(Deployment, AScenarioStartPutsTheSidesUnitsOnTheirHexes) {
  const int a = Waiting(1, 2, 2);
  const int b = Waiting(2, 3, 3);
  F(b, UnitField::EntryTurn) = 0;  // due at the start, out of its stack
  F(b, UnitField::MapPresence) = kOnMap;
  const int later = Waiting(1, 4, 4);
  F(later, UnitField::EntryTurn) = 3;  // a reinforcement not yet due
  F(later, UnitField::MapPresence) = kOffMapAboard;
  const int carried = Waiting(1, 5, 5);
  F(carried, UnitField::MapPresence) = kCarried;
  const int enemy = Waiting(3, 6, 6);
  deploy(1, 0);
  EXPECT_EQ(HexGroundUnit(2, 2), a);
  EXPECT_EQ(F(a, UnitField::EntryTurn), 0);
  EXPECT_EQ(HexGroundUnit(3, 3), b);
  EXPECT_EQ(HexGroundUnit(4, 4), 0);
  EXPECT_EQ(HexGroundUnit(5, 5), 0);
  EXPECT_EQ(HexGroundUnit(6, 6), 0);
  EXPECT_EQ(F(enemy, UnitField::EntryTurn), -1);
  EXPECT_FALSE(DeploymentList().IsLoaded());
}

TEST_F(Deployment, TheListOffersTheSidesFreeTerritoryAndItsWaitingUnits) {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexOwner(c, r, 0) = static_cast<uint8_t>(c < 3 ? 1 : c < 5 ? 2 : 3);
  const int guard = Unit(1, kClassTank, 1, 1);  // an occupied hex of side 1
  const int enemy = Unit(3, kClassTank, 8, 8);
  std::vector<int> waiting;
  for (int k = 0; k < 7; ++k) waiting.push_back(Waiting(k % 2 == 0 ? 1 : 2, 0, k));
  const int theirs = Waiting(3, 9, 9);
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  CurSide = 1;
  deploy(1, -1);

  // Legal hexes: owned by a nation of side 1 (columns 0 to 4) with no surface unit.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
      EXPECT_EQ(MoveCostMap(c, r), c < 5 && !(c == 1 && r == 1) ? 1 : 0);
      EXPECT_EQ(SpotMap(1, c, r), c < 5 ? 1 : 0);
    }
  EXPECT_EQ(F(guard, UnitField::Spotted), 1);
  EXPECT_EQ(F(enemy, UnitField::Spotted), 0);
  EXPECT_EQ(UnitListMode, -1);
  Form6& f = DeploymentList();
  ASSERT_EQ(f.ListedCount(), 7);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(f.MyTroops(k), waiting[static_cast<size_t>(k - 1)]);
  (void)theirs;
  EXPECT_EQ(f.VScroll1.Min(), 1);
  EXPECT_EQ(f.VScroll1.Max(), 5);
  f.VScroll1.SetValue(5);
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Unit" + std::to_string(waiting[4]), "Unit" + std::to_string(waiting[5]),
                                                    "Unit" + std::to_string(waiting[6])}));

  // Choosing the second row, placing its unit, and picking a core unit back up.
  f.Label2_MouseDown(1, 0, 5, 60);
  EXPECT_EQ(CurUnit, waiting[5]);
  PutUnitInHex(2, 5, CurUnit);
  F(CurUnit, UnitField::EntryTurn) = 0;
  CurUnit = 0;
  DeploymentClickDone();
  EXPECT_EQ(ShownNames()[1], "Unit" + std::to_string(waiting[5]) + " (Deployed)");
  f.Label2_MouseDown(1, 0, 5, 60);  // a placed unit cannot be chosen
  EXPECT_EQ(CurUnit, 0);
  DeploymentUnitPickedUp(waiting[1]);
  EXPECT_EQ(f.VScroll1.Value(), 2);
  DeploymentUnitPickedUp(waiting[6]);
  EXPECT_EQ(f.VScroll1.Value(), 5);

  // Closing hands the deployment to side 2.
  f.Unload();
  EXPECT_EQ(UnitListMode, 0);
  EXPECT_EQ(SideDeployed(1), 1);
  EXPECT_EQ(CurSide, 2);
}

TEST_F(Deployment, RowsFollowTheCounterHeightAndShortListsStayInRange) {
  UnitIconHeight = 40;
  const int a = Waiting(1, 0, 0), b = Waiting(1, 0, 1);
  CurSide = 1;
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  Form6& f = DeploymentList();
  f.BuildMyTroops();
  EXPECT_EQ(f.VScroll1.Max(), 1);
  f.Label2_MouseDown(1, 0, 5, 45);  // the second row, drawn 40 pixels down
  EXPECT_EQ(CurUnit, b);
  f.Label2_MouseDown(1, 0, 5, 85);  // below the last unit: nothing
  EXPECT_EQ(CurUnit, b);
  (void)a;
  // Upgrade with no unit chosen does nothing.
  CurUnit = 0;
  f.Label1_Click();
  EXPECT_TRUE(session.Modals().empty());
}

TEST(MedalSlots, FullMedalsThenThePartOfTheNext) {
  struct Case {
    int experience;
    std::vector<int> cells, heights;
  };
  const Case cases[] = {
      {250, {40, 40, 16, 0, 0}, {12, 12, 6, 0, 0}},
      {680, {40, 40, 40, 40, 40}, {12, 12, 12, 12, 12}},
      {95, {32, 0, 0, 0, 0}, {9, 0, 0, 0, 0}},
      {0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.experience);
    for (int s = 1; s <= 5; ++s) {
      EXPECT_EQ(MedalCellLeft(c.experience, s), c.cells[static_cast<size_t>(s - 1)]);
      EXPECT_EQ(MedalHeight(c.experience, s), c.heights[static_cast<size_t>(s - 1)]);
    }
  }
}

}  // namespace
}  // namespace game

// Deployment on the map: a side's waiting unit chosen in the list goes down on a
// legal hex by a click of the main map, and only there; a core unit picked back up
// returns to the list.

#include <gtest/gtest.h>

#include "game/commands/tests/orders_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/screens/force_tables.h"
#include "game/view/main_window.h"
#include "game/world/engine.h"
#include "game/world/work_files.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

void ClickHex(int col, int row, int button = platform::ui::vbLeftButton) {
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  x += HexColStep / 2 - ScrollCol * HexColStep;
  y += HexRowStep / 2 - ScrollRow * HexRowStep;
  MainWindow().Picture1_MouseDown(button, 0, static_cast<float>(x), static_cast<float>(y));
}

// Side 1's turn 0 with its list open: a core unit of its own waits for deployment,
// columns 0 to 2 are its land, an enemy unit stands on the rest. The waiting unit.
int OpenSideOnesList() {
  MainWindow().Load();
  OrdersMap({".......", ".......", "......."});
  SideDeployed.Redim(basic::Dim(0, SideCount));
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexOwner(c, r, 0) = static_cast<uint8_t>(c < 3 ? 1 : 3);
  TurnNumber = 0;
  CurSide = 1;
  const int u = AddMover(1, 0, 0, kLeg, 3);
  SendUnitToWaitForDeployment(u);
  UnitData(u, UnitField::Core) = 1;
  AddMover(3, 5, 1, kLeg, 3);
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  deploy(1, -1);
  return u;
}

void CloseTheList() {
  TurnNumber = 3;  // closing at turn 0 would hand the deployment on
  DeploymentList().Unload();
  MainWindow().Unload();
}

TEST(DeploymentClicks, AChosenUnitGoesDownOnlyOnALegalHex) {
  platform::headless::Session s;
  const int u = OpenSideOnesList();
  Form6& list = DeploymentList();
  list.Label2_MouseDown(platform::ui::vbLeftButton, 0, 5, 5);
  ASSERT_EQ(CurUnit, u);

  ClickHex(5, 2);  // the enemy's land: refused
  EXPECT_EQ(UnitData(u, UnitField::EntryTurn), -1);
  EXPECT_EQ(CurUnit, u);
  ClickHex(2, 1);
  EXPECT_EQ(HexGroundUnit(2, 1), u);
  EXPECT_EQ(UnitData(u, UnitField::EntryTurn), 0);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(list.Label3(0).Caption(), TrimRecordString(ReadUnitName(u)) + " (Deployed)");
  EXPECT_TRUE(list.Visible());

  ClickHex(2, 1);  // with no unit chosen: the core unit comes back to the list
  EXPECT_EQ(CurUnit, u);
  EXPECT_EQ(HexGroundUnit(2, 1), 0);
  EXPECT_EQ(UnitData(u, UnitField::EntryTurn), -1);
  CloseTheList();
}

// A right click on one of the side's marked hexes only drops the selection: the unit
// chosen in the list is not placed, and a placed unit is not taken back.
TEST(DeploymentClicks, ARightClickDropsTheChoiceAndPlacesNothing) {
  platform::headless::Session s;
  const int u = OpenSideOnesList();
  Form6& list = DeploymentList();
  list.Label2_MouseDown(platform::ui::vbLeftButton, 0, 5, 5);
  ASSERT_EQ(CurUnit, u);
  ASSERT_EQ(MoveCostMap(2, 1), 1);

  ClickHex(2, 1, platform::ui::vbRightButton);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(HexGroundUnit(2, 1), 0);
  EXPECT_EQ(UnitData(u, UnitField::EntryTurn), -1);
  EXPECT_TRUE(list.Visible());

  // Chosen again and placed by the left button; a right click on it leaves it there.
  list.Label2_MouseDown(platform::ui::vbLeftButton, 0, 5, 5);
  ClickHex(2, 1);
  ASSERT_EQ(HexGroundUnit(2, 1), u);
  ClickHex(2, 1, platform::ui::vbRightButton);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(HexGroundUnit(2, 1), u);
  EXPECT_EQ(UnitData(u, UnitField::EntryTurn), 0);

  // The marks still take the left button's choice.
  ClickHex(2, 1);
  EXPECT_EQ(CurUnit, u);
  EXPECT_EQ(UnitData(u, UnitField::EntryTurn), -1);
  CloseTheList();
}

}  // namespace
}  // namespace game

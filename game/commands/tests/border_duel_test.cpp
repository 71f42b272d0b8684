// The sample's Border Duel as a player meets it: ground units cross the river at each
// bridge, an attack reaches across the river, and a recon unit moved part-way by clicks
// goes on by a Go To or the T key only with the points it has left.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/combat/attack.h"
#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/command_services.h"
#include "game/opponent/move_decisions.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/rule_tables.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class BorderDuel : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path install = TRZ_INSTALL_DIR;
    if (!fs::exists(install / "scenario" / "duel.scn")) GTEST_SKIP() << "no sample installation in " << install;
    root_ = FreshInstallFolder();
    for (const char* folder : {"data", "default", "scenario", "mapedit", "graphics", "nationtiles", "flags"})
      if (fs::exists(install / folder)) fs::create_directory_symlink(install / folder, root_ / folder);
    for (const char* file : {"weather.txt", "flags.xy", "opt_set.txt"})
      if (fs::exists(install / file)) fs::copy_file(install / file, root_ / file);
    for (const char* folder : {"sav", "ai", "history", "temp"}) fs::create_directories(root_ / folder);
    ResetOrders();
    ASSERT_TRUE(BasicArrays());
    ASSERT_TRUE(Start_Scenario("duel.scn")) << MessageBoxHistory().back();
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::EntryTurn) <= TurnNumber && UnitData(u, UnitField::MapPresence) >= 0)
        PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
    TurnNumber = 1;
    CurSide = 1;
    CurNation = 1;
  }
  void TearDown() override { platform::files::CloseAll(); }

  // A unit of the nation and class standing on the map, 0 when none.
  static int UnitOf(int nation, int cls) {
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Nation) == nation && UnitData(u, UnitField::Class) == cls &&
          UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) >= 0 &&
          OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)))
        return u;
    return 0;
  }
  // Moves u to (col, row), clearing the way there.
  static void Place(int u, int col, int row) {
    for (int k = HexGroundUnit(col, row); k > 0; k = HexGroundUnit(col, row)) {
      RemoveUnitFromHex(k);
      UnitData(k, UnitField::Strength) = 0;
    }
    RemoveUnitFromHex(u);
    UnitData(u, UnitField::Strength) = 10;
    PutUnitInHex(col, row, u);
  }
  static void ClearAround(int col, int row, int radius) {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (HexDistance(c, r, col, row) <= radius)
          for (int k = HexGroundUnit(c, r); k > 0; k = HexGroundUnit(c, r)) {
            RemoveUnitFromHex(k);
            UnitData(k, UnitField::Strength) = 0;
          }
  }
  fs::path root_;
};

TEST_F(BorderDuel, ATankCrossesTheRiverAtEachBridge) {
  const int tank = UnitOf(1, kClassTank);
  ASSERT_GT(tank, 0);
  for (const auto& [bridgeCol, bridgeRow] : {std::pair{14, 4}, std::pair{14, 10}}) {
    SCOPED_TRACE(std::to_string(bridgeCol) + "," + std::to_string(bridgeRow));
    // The bridge hex carries a road across the river.
    int links = 0;
    for (int d = 1; d <= 6; ++d) links += HexLayers(bridgeCol, bridgeRow, d) != 0;
    EXPECT_GE(links, 2);
    ClearAround(bridgeCol, bridgeRow, 2);
    Place(tank, bridgeCol - 1, bridgeRow);
    for (int u = 1; u <= UnitCount; ++u) UnitData(u, UnitField::Moved) = 0;
    UnitData(tank, UnitField::MovesUsed) = 0;
    UnitData(tank, UnitField::Fuel) = UnitData(tank, UnitField::MaxFuel);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
    ActionHexCol = static_cast<int16_t>(bridgeCol - 1);
    ActionHexRow = static_cast<int16_t>(bridgeRow);
    AirLayerOn = 0;
    Picking_Unit_Up();
    ASSERT_EQ(CurUnit, tank);
    EXPECT_GE(MoveCostMap(bridgeCol, bridgeRow), 1) << "the bridge";
    EXPECT_GE(MoveCostMap(bridgeCol + 1, bridgeRow), 1) << "the far bank";
    const auto shown = MessageBoxHistory().size();
    ActionHexCol = static_cast<int16_t>(bridgeCol + 1);
    ActionHexRow = static_cast<int16_t>(bridgeRow);
    Putting_Unit_Down();
    EXPECT_EQ(UnitData(tank, UnitField::Col), bridgeCol + 1);
    EXPECT_EQ(UnitData(tank, UnitField::Row), bridgeRow);
    EXPECT_EQ(MessageBoxHistory().size(), shown);
  }
}

TEST_F(BorderDuel, ATankOnTheBridgeAttacksTheFarBank) {
  const int tank = UnitOf(1, kClassTank);
  const int enemy = UnitOf(5, kClassInfantry);
  ASSERT_GT(tank, 0);
  ASSERT_GT(enemy, 0);
  ClearAround(14, 4, 2);
  Place(tank, 13, 4);
  Place(enemy, 15, 4);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  UnitData(enemy, UnitField::Spotted) = 1;
  UnitData(tank, UnitField::Fuel) = UnitData(tank, UnitField::MaxFuel);
  UnitData(tank, UnitField::Ammo) = UnitData(tank, UnitField::MaxAmmo);
  const int strengths = UnitData(enemy, UnitField::Strength) + UnitData(tank, UnitField::Strength);
  ActionHexCol = 13;
  ActionHexRow = 4;
  AirLayerOn = 0;
  Picking_Unit_Up();
  ASSERT_EQ(CurUnit, tank);
  ActionHexCol = 14;
  Putting_Unit_Down();
  ASSERT_EQ(UnitData(tank, UnitField::Col), 14) << "onto the bridge";
  CurUnit = static_cast<int16_t>(tank);
  int g = 0, a = 0;
  const int code = DeriveClickAction(15, 4, g, a);
  EXPECT_EQ(code, kClickAttackGround);
  EXPECT_EQ(g, enemy);
  ActionHexCol = 15;
  RunClickAction(code, 15, 4, g, a);
  EXPECT_GT(UnitData(tank, UnitField::Fired), 0);
  EXPECT_LT(UnitData(enemy, UnitField::Strength) + UnitData(tank, UnitField::Strength), strengths);
}

// A recon unit keeps the points it has not spent after a move and an attack; a click
// on its own hex is then a move order that moves nothing. The attack ended the undo of
// the move, and that click does not bring it back.
TEST_F(BorderDuel, AReconUnitsAttackEndsTheUndoOfItsMoveWhateverItClicksNext) {
  const int recon = UnitOf(1, kClassTank);
  const int enemy = UnitOf(5, kClassInfantry);
  ASSERT_GT(recon, 0);
  ASSERT_GT(enemy, 0);
  UnitData(recon, UnitField::Class) = kClassRecon;
  ClearAround(14, 4, 2);
  Place(recon, 13, 4);
  Place(enemy, 15, 4);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  UnitData(enemy, UnitField::Spotted) = 1;
  UnitData(recon, UnitField::Fuel) = UnitData(recon, UnitField::MaxFuel);
  UnitData(recon, UnitField::Ammo) = UnitData(recon, UnitField::MaxAmmo);
  const auto click = [](int col, int row) {
    int g = 0, a = 0;
    ActionHexCol = static_cast<int16_t>(col);
    ActionHexRow = static_cast<int16_t>(row);
    const int code = DeriveClickAction(col, row, g, a);
    RunClickAction(code, col, row, g, a);
    ButtonStatus();
    return code;
  };
  AirLayerOn = 0;
  CurUnit = 0;
  ASSERT_EQ(click(13, 4), kClickPickGround);
  ASSERT_EQ(CurUnit, recon);
  ASSERT_EQ(click(14, 4), kClickMoveSurface);
  ASSERT_EQ(UnitData(recon, UnitField::Col), 14) << "onto the bridge";
  ASSERT_EQ(UnitData(recon, UnitField::Moved), 0) << "points left";
  ASSERT_EQ(click(15, 4), kClickAttackGround);
  ASSERT_GT(UnitData(recon, UnitField::Strength), 0);
  const int fired = UnitData(recon, UnitField::Fired);
  ASSERT_GT(fired, 0);
  EXPECT_EQ(ButtonEnabled[1], 0);
  EXPECT_EQ(click(14, 4), kClickMoveSurface);
  EXPECT_EQ(ButtonEnabled[1], 0);
  UndoState = static_cast<int16_t>(recon);
  UndoMove();
  EXPECT_EQ(UnitData(recon, UnitField::Col), 14);
  EXPECT_EQ(UnitData(recon, UnitField::Fired), fired);
}

// Under the standard naval rule the duel's convoys sail with nobody aboard: picked in
// port, an empty convoy offers no landing, which would only have taken it out of play.
TEST_F(BorderDuel, AnEmptyConvoyInPortOffersNoLanding) {
  NavalTransport = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  int convoys = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Class) != kClassNavalTransport || UnitData(u, UnitField::Passenger) != 0 ||
        UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) < 0)
      continue;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (!OnMap(col, row) || HexGroundUnit(col, row) != u) continue;
    SCOPED_TRACE("convoy " + std::to_string(u) + " at " + std::to_string(col) + "," + std::to_string(row));
    ++convoys;
    CurSide = UnitData(u, UnitField::Side);
    CurNation = UnitData(u, UnitField::Nation);
    SideIsAI(CurSide) = 0;  // a person picks, in their phase
    UnitData(u, UnitField::Moved) = 0;
    UnitData(u, UnitField::MovesUsed) = 0;
    ActionHexCol = static_cast<int16_t>(col);
    ActionHexRow = static_cast<int16_t>(row);
    AirLayerOn = 0;
    Picking_Unit_Up();
    ASSERT_EQ(CurUnit, u);
    ButtonStatus();
    EXPECT_EQ(ButtonEnabled[3], 0);
  }
  EXPECT_GT(convoys, 0);
}

// Recon #8 (move rate 8) picked by a click and moved by a click back from the river to
// the hex of its range farthest west that costs half its points: it keeps the other
// half, and its moved field stays 0.
int ReconMovedPartWay() {
  const int recon = 8;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  const auto click = [](int col, int row) {
    int g = 0, a = 0;
    ActionHexCol = static_cast<int16_t>(col);
    ActionHexRow = static_cast<int16_t>(row);
    const int code = DeriveClickAction(col, row, g, a);
    RunClickAction(code, col, row, g, a);
    return code;
  };
  AirLayerOn = 0;
  CurUnit = 0;
  EXPECT_EQ(click(UnitData(recon, UnitField::Col), UnitData(recon, UnitField::Row)), kClickPickGround);
  EXPECT_EQ(CurUnit, recon);
  const int rate = UnitData(recon, UnitField::MoveRate);
  int col = MapMaxCol + 1, row = -1;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (MoveCostMap(c, r) == rate / 2 && c < col) {
        col = c;
        row = r;
      }
  EXPECT_LE(col, MapMaxCol);
  EXPECT_EQ(click(col, row), kClickMoveSurface);
  EXPECT_EQ(UnitData(recon, UnitField::MovesUsed), rate / 2);
  EXPECT_EQ(UnitData(recon, UnitField::Moved), 0);
  return recon;
}

// What moves the recon next in the turn goes on from (9, 4) toward the enemy's bank with
// the 4 points it has left, and no farther: all 8 points used, short of the river.
void ExpectTheRestOfItsPointsOnly(int recon) {
  EXPECT_EQ(UnitData(recon, UnitField::MovesUsed), UnitData(recon, UnitField::MoveRate));
  EXPECT_GT(UnitData(recon, UnitField::Col), 9) << "it went on";
  EXPECT_LT(UnitData(recon, UnitField::Col), 14) << "short of the river";
  EXPECT_EQ(UnitData(recon, UnitField::Fired), 0) << "no enemy within reach";
}

TEST_F(BorderDuel, AReconUnitMovedPartWayByClicksGoesOnByItsGoToOnlyWithThePointsItHasLeft) {
  const int recon = ReconMovedPartWay();
  ASSERT_EQ(UnitData(recon, UnitField::Col), 9);
  // Go To (button 29, then a click on the target hex), and End with the unit selected.
  UnitData(recon, UnitField::Orders) = kOrdersGoTo;
  UnitData(recon, UnitField::DestCol) = 15;
  UnitData(recon, UnitField::DestRow) = 4;
  StandingOrdersMove();
  ExpectTheRestOfItsPointsOnly(recon);
}

TEST_F(BorderDuel, AReconUnitMovedPartWayByClicksGoesOnByTheTKeyOnlyWithThePointsItHasLeft) {
  const int recon = ReconMovedPartWay();
  ASSERT_EQ(UnitData(recon, UnitField::Col), 9);
  AITurnRunning = 0;
  AIRunSelectedUnit();
  ExpectTheRestOfItsPointsOnly(recon);
}

}  // namespace
}  // namespace game

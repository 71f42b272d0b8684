// The force review: which units each listing shows and in which order, the class
// counts, the page's scroll range, the row actions, and the statistics panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/tests/combat_fixture.h"
#include "game/opponent/opponent.h"
#include "game/screens/force_review_window.h"
#include "game/screens/force_windows.h"
#include "game/world/rule_tables.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using testing::CombatTest;

class Review : public CombatTest {
 public:
  void SetUp() override {
    CombatTest::SetUp();
    MakeNations({1, 1, 2});
    NationSorted.Redim(basic::Dim(0, NationCount));
    for (int n = 1; n <= NationCount; ++n) NationSorted(n) = static_cast<int16_t>(n);
    MoveModeNames.Redim(basic::Dim(0, 9));
  }
  void TearDown() override {
    if (ReviewWindow().IsLoaded()) ReviewWindow().Unload();
    CombatTest::TearDown();
  }
  int Named(int nation, int cls, const std::string& name) {
    const int u = Unit(nation, cls, 2, 2);
    WriteUnitName(u, name);
    return u;
  }
  platform::headless::Session session;
};

TEST_F(Review, ListingsCountsAndSorts) {
  const int tank = Named(2, kClassTank, "beta");
  const int inf = Named(1, kClassInfantry, "Alpha");
  // An infantry unit riding its truck: its fields hold the truck, the record itself.
  const int rider = Named(1, kClassGroundTransport, "Alpha");
  F(rider, UnitField::Mounted) = 1;
  UnitTransport(rider, TransportField::Class) = kClassInfantry;
  const int single = Named(1, kClassInfantry, "Zulu");
  F(single, UnitField::MaxStrength) = 1;
  const int dead = Named(1, kClassTank, "Dead");
  F(dead, UnitField::Strength) = 0;
  const int airlift = Named(1, kClassAirTransport, "Lift");
  const int enemy = Named(3, kClassTank, "Enemy");
  (void)enemy;
  CurSide = 1;
  review& r = ReviewWindow();
  r.Show();

  // All nations of the side, nation by nation, then by unit number.
  EXPECT_EQ(r.RowUnits(), (std::vector<int>{inf, rider, airlift, tank}));
  EXPECT_EQ(r.Label2(kClassInfantry).Caption(), "2");
  EXPECT_EQ(r.Label2(kClassTank).Caption(), "1");
  EXPECT_EQ(r.Label2(kClassGroundTransport).Caption(), "0");
  EXPECT_EQ(r.Label2(kClassAirTransport).Caption(), "1");
  EXPECT_EQ(r.Label2(18).Caption(), "3");  // classes 15 to 17 left out
  EXPECT_EQ(r.Label2(19).Caption(), "3");
  EXPECT_FALSE(r.VScroll1.Visible());

  r.Label1_Click(19);  // by class: the rider under its own class and under its truck's
  EXPECT_EQ(r.RowUnits(), (std::vector<int>{inf, rider, tank, rider, airlift}));
  r.Label1_Click(kClassGroundTransport);
  EXPECT_EQ(r.RowUnits(), std::vector<int>{rider});
  r.Label1_Click(18);  // by name: binary order, equal names by number, one-point units too
  EXPECT_EQ(r.RowUnits(), (std::vector<int>{inf, rider, airlift, single, tank}));

  // One nation: its units only, and the label that returns to all.
  r.List1.SetListIndex(1);
  EXPECT_EQ(CurNation, 2);
  EXPECT_TRUE(r.Label10.Visible());
  EXPECT_EQ(r.RowUnits(), std::vector<int>{tank});
  r.Label10_Click();
  EXPECT_FALSE(r.Label10.Visible());
  EXPECT_EQ(r.RowUnits().size(), 4u);
}

// The nation list holds the side to move's nations, and a row makes its nation the acting
// one only while that side moves and a person moves it: a list left open from another
// side (or game) makes no nation of another side act, and its unit rows show nothing.
TEST_F(Review, ANationRowActsOnlyForTheSideToMove) {
  const int own = Named(1, kClassInfantry, "Own");
  CurSide = 1;
  CurNation = 1;
  AITurnRunning = 0;
  review& r = ReviewWindow();
  r.Show();
  ASSERT_EQ(r.List1.ListCount(), 2);  // nations 1 and 2 of side 1, not nation 3
  struct Case {
    const char* name;
    int side;
    int16_t computerTurn;
    int row;
    int acting;  // the acting nation after the row's click
  };
  const Case cases[] = {
      {"the side's second nation", 1, 0, 1, 2},
      {"during a computer turn", 1, -1, 1, 1},
      {"after the side's turn ended", 2, 0, 1, 1},
      {"at no side's turn", 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    CurNation = 1;
    CurSide = static_cast<int16_t>(c.side);
    AITurnRunning = c.computerTurn;
    r.List1.SetListIndex(-1);
    r.Label10.SetVisible(false);
    r.List1.SetListIndex(c.row);
    EXPECT_EQ(CurNation, c.acting) << c.name;
    EXPECT_EQ(r.Label10.Visible(), c.acting != 1) << c.name;
  }
  AITurnRunning = 0;
  // A row of a unit of side 1 pressed while side 2 moves: nothing is centred or chosen.
  CurSide = 1;
  r.Label10_Click();
  ASSERT_EQ(r.RowUnits(), std::vector<int>{own});
  r.ReviewChosenUnit = 0;
  CurSide = 2;
  r.Label5_MouseDown(1, 0, 5, 10);
  EXPECT_EQ(r.ReviewChosenUnit, 0);
  CurSide = 1;
  r.Label5_MouseDown(1, 0, 5, 10);
  EXPECT_EQ(r.ReviewChosenUnit, own);
}

TEST_F(Review, PageScrollingAndRowActions) {
  std::vector<int> units;
  for (int k = 0; k < 10; ++k) units.push_back(Named(1, kClassInfantry, "U" + std::to_string(k)));
  const int ship = Unit(1, kClassNavalTransport, 6, 6);
  const int rider = units[9];
  RemoveUnitFromHex(rider);
  F(rider, UnitField::MapPresence) = kCarried;
  F(rider, UnitField::CarriedBy) = static_cast<int16_t>(ship);
  F(ship, UnitField::Passenger) = static_cast<int16_t>(rider);
  CurSide = 1;
  review& r = ReviewWindow();
  r.Show();
  EXPECT_TRUE(r.VScroll1.Visible());
  EXPECT_EQ(r.VScroll1.Min(), 1);
  EXPECT_EQ(r.VScroll1.Max(), 3);  // eleven rows, nine to a page
  r.VScroll1.SetValue(3);
  EXPECT_EQ(r.ReviewFirstRow, 3);

  // The carried unit's row: its stored hex is left as it is.
  r.Label5_MouseDown(1, 0, 5, 7 * 50 + 10);  // row 3 + 7 = 10
  EXPECT_EQ(r.ReviewChosenUnit, rider);
  EXPECT_EQ(F(rider, UnitField::Col), 2);
  EXPECT_EQ(F(rider, UnitField::Row), 2);
  r.Label5_MouseDown(1, 0, 5, 9 * 50 + 10);  // below the page: nothing
  EXPECT_EQ(r.ReviewChosenUnit, rider);

  // Jump to Unit acts only on a live unit of the side to move in play on the map: not on
  // a destroyed one, nor on one aboard a transport.
  F(rider, UnitField::Strength) = 0;
  CurUnit = 0;
  r.Label4_Click();
  EXPECT_EQ(CurUnit, 0);
  EXPECT_TRUE(r.IsLoaded());
  F(rider, UnitField::Strength) = 10;
  r.Label4_Click();
  EXPECT_EQ(CurUnit, 0);
  EXPECT_TRUE(r.IsLoaded());
  const int standing = units[0];
  r.ReviewChosenUnit = static_cast<int16_t>(standing);
  r.Label4_Click();
  EXPECT_EQ(CurUnit, standing);
  EXPECT_FALSE(r.IsLoaded());
}

TEST_F(Review, StatisticsShowTheUnitsOwnTypeAndItsTransport) {
  const int u = Unit(1, kClassInfantry, 3, 3);
  F(u, UnitField::SoftAttack) = -2;
  F(u, UnitField::Fuel) = 4;
  F(u, UnitField::MaxFuel) = 10;
  F(u, UnitField::MoveMode) = 3;
  MoveModeNames(3) = "Foot";
  UnitStatistics s = StatisticsOf(u);
  EXPECT_EQ(s.nation, "Nation1");
  EXPECT_EQ(s.unitLines[0].substr(0, 3), " " + std::to_string(u) + " ");
  EXPECT_EQ(s.unitLines[1], "Soft Attack: -2");
  EXPECT_EQ(s.unitLines[2], "Hard Attack:  5");
  EXPECT_EQ(s.unitLines[8], "Target Type: Soft");
  EXPECT_EQ(s.unitLines[13], "Move Mode: Foot");
  EXPECT_EQ(s.unitLines[15], "Fuel:  4 /  10");
  EXPECT_TRUE(s.transportLines.empty());

  // With a truck: dismounted, then mounted (the fields exchanged).
  F(u, UnitField::OrganicTransport) = 7;
  UnitTransport(u, TransportField::SoftAttack) = 1;
  UnitTransport(u, TransportField::MaxFuel) = 30;
  s = StatisticsOf(u);
  ASSERT_EQ(s.transportLines.size(), 18u);
  EXPECT_EQ(s.transportLines[1], "Soft Attack:  1");
  EXPECT_EQ(s.transportLines[15], "Max Fuel:  30");
  for (int k = 1; k <= 30; ++k) std::swap(UnitData(u, 30 + k), UnitTransport(u, k));
  F(u, UnitField::Mounted) = 1;
  s = StatisticsOf(u);
  EXPECT_EQ(s.title.substr(0, 3), " " + std::to_string(u) + " ");
  EXPECT_EQ(s.unitLines[1], "Soft Attack: -2");
  EXPECT_EQ(s.unitLines[15], "Max Fuel:  10");
  EXPECT_EQ(s.transportLines[1], "Soft Attack:  1");

  const int factory = Unit(1, kClassFactory, 4, 4);
  F(factory, UnitField::Cost) = 12;
  EXPECT_EQ(StatisticsOf(factory).unitLines[17], "Prod Value:  12");
  const int lift = Unit(1, kClassAirTransport, 4, 4);
  F(lift, UnitField::Passenger) = static_cast<int16_t>(u);
  EXPECT_TRUE(StatisticsOf(lift).transportLines.empty());
}

}  // namespace
}  // namespace game

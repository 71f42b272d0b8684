// The objectives and production report over a small fixture: its detail and summary
// lines, the income by bomb damage and home nation, the six counts, and the window's
// views.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/tests/combat_fixture.h"
#include "game/commands/question_window.h"
#include "game/screens/objectives_report_window.h"
#include "game/screens/report_figures.h"
#include "game/world/objective_fields.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using testing::CombatTest;

// Checks what the objectives report says about one nation, from the income of a single objective
// up to the open window. SetUp gives three nations, with 1 and 2 on one side and 3 on the other,
// along with rates, terrain names and a new bomb file. Objective then appends rows to the shared
// table and paints the same hex on the map, so the report functions find both in agreement. The
// tests pass nation 1 as the viewer and compare whole lines of text, so spacing counts too.
class Report : public CombatTest {
 public:
  void SetUp() override {
    CombatTest::SetUp();
    MakeNations({1, 1, 2});
    NationName(1) = "Ruritania";
    NationName(2) = "Ostmark";
    NationName(3) = "Borduria";
    SideName(2) = "Side 2";
    NationHome.Redim(basic::Dim(0, NationCount));
    ProductionRate.Redim(basic::Dim(0, NationCount));
    NationProduction.Redim(basic::Dim(0, NationCount));
    // Each nation starts as its own home, so the rate used for an objective is that of the nation
    // in its home field.
    for (int n = 0; n <= NationCount; ++n) NationHome(n) = static_cast<int16_t>(n);
    // Nation 2 gets no rate and owns nothing in these tests. The differing rates 10 and 4 show
    // which nation's rate an income used.
    ProductionRate(1) = 10;
    ProductionRate(3) = 4;
    TerrainNames.Redim(basic::Dim(0, 20));
    TerrainNames(kTerrainCity) = "City";
    TerrainNames(kTerrainPort) = "Port";
    TerrainNames(1) = "Clear";
    // Bomb damage is kept in this file, so it must be open before WriteBombDamage. A failure here
    // is fatal and keeps the test body from running.
    ASSERT_TRUE(OpenFreshBombFile());
  }
  // An objective row at a hex: terrain, feature, owner, home, turns held.
  void Objective(int col, int row, int terrain, int feature, int owner, int home, int held) {
    // The count goes up first, so the resize makes room for row k and keeps the earlier rows. Rows
    // are used from 1.
    ++ObjectiveCount;
    Objectives.RedimPreserve(basic::Dim(0, ObjectiveCount), basic::Dim(0, 5));
    const int k = ObjectiveCount;
    Objectives(k, ObjectiveField::Col) = static_cast<int16_t>(col);
    Objectives(k, ObjectiveField::Row) = static_cast<int16_t>(row);
    Objectives(k, ObjectiveField::OwnerNation) = static_cast<int16_t>(owner);
    // The side is looked up from the owner, so MakeNations must have run before any objective is
    // added.
    Objectives(k, ObjectiveField::OwnerSide) = static_cast<int16_t>(NationSide(owner));
    Objectives(k, ObjectiveField::HomeNation) = static_cast<int16_t>(home);
    Objectives(k, ObjectiveField::TurnsHeld) = static_cast<int16_t>(held);
    HexLayers(col, row, 0) = static_cast<uint8_t>(terrain);
    // The feature value acts as the objective's points, which multiply the production rate.
    HexOwner(col, row, 1) = static_cast<uint8_t>(feature);
  }
  platform::headless::Session session;
};

TEST_F(Report, IncomeByHeldTurnsBombDamageAndHomeNation) {
  struct Case {
    const char* what;
    int terrain, feature, home, held, damage;
    float income;
  };
  // Income is rate times feature, once held three turns: 10 * 2 = 20. Damage scales it down over
  // 200, so 100 leaves 10. A foreign home uses its own rate and halves the result: 4 * 2 / 2 = 4.
  const Case cases[] = {
      {"held two turns: nothing yet", kTerrainCity, 2, 1, 2, 0, 0},
      {"held three turns", kTerrainCity, 2, 1, 3, 0, 20},
      {"off a city or port", 1, 2, 1, 5, 0, 0},
      {"damage 100 halves it", kTerrainPort, 2, 1, 5, 100, 10},
      {"damage 200 leaves nothing", kTerrainCity, 2, 1, 5, 200, 0},
      {"damage above 200 takes nothing away", kTerrainCity, 2, 1, 5, 250, 0},
      {"another home nation: half, at its rate", kTerrainCity, 2, 3, 5, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportObjective o;
    o.col = 4;
    o.row = 4;
    o.owner = 1;
    o.terrain = c.terrain;
    o.feature = c.feature;
    o.home = c.home;
    o.held = c.held;
    // Written even when zero, because all cases share this hex and the last one follows a damage
    // of 250.
    WriteBombDamage(4, 4, c.damage);
    EXPECT_FLOAT_EQ(ObjectiveIncome(1, o), c.income);
  }
}

TEST_F(Report, DetailSummaryAndCounts) {
  // Objective writes straight into the map layers, so a map that holds (12, 6) has to exist first.
  MakeMap(12, 9, 1);
  Objective(2, 3, kTerrainCity, 2, 1, 1, 4);   // own capital, held
  Objective(3, 3, kTerrainPort, 1, 3, 1, 1);   // own port, lost to Borduria
  Objective(5, 5, kTerrainCity, 3, 1, 3, 3);   // a foreign oil city taken
  Objective(12, 6, kTerrainCity, 2, 3, 3, 9);  // none of Ruritania's business
  // Empties the unit tables so the summary counts just the three units added below.
  RedimUnitTables(0);
  Unit(1, kClassInfantry, 2, 3);
  Unit(3, kClassTank, 3, 3);
  Unit(3, kClassTank, 3, 3);

  std::vector<std::string> detail;
  for (const DetailLine& line : DetailLines(1)) detail.push_back(line.text);
  // P marks a home objective still held, S one lost to another nation, and O a foreign one taken.
  // The fourth objective touches nation 1 in neither role and gets no line.
  EXPECT_EQ(detail, (std::vector<std::string>{
                        "   1 (   2,   3 )  P: Ruritania held 4 turns. City",
                        "   2 (   3,   3 )  S: Borduria ( Side 2 )   ( Ruritania )  held 1 turns. Port",
                        "   3 (   5,   5 )  O: Ruritania ( Borduria )  held 3 turns. City",
                    }));
  // The control lines cover nation 1's two home objectives at its rate of 10: 2 points give $20,
  // and 1 point gives Borduria $10 although held only one turn. The income lines cover what nation
  // 1 holds, grouped by home nation: the oil city gives 3 * 4 / 2 = $6.
  EXPECT_EQ(SummaryLines(1), (std::vector<std::string>{
                                 " Summary ",
                                 "Ruritania (2 objectives )",
                                 "Ruritania controls 1 (2 objective points. )  with 1 units. $20",
                                 "Borduria controls 1 (1 objective points. )  with 2 units. $10",
                                 "Income Summary",
                                 "Ruritania: $20",
                                 "Borduria: $6",
                                 "Total: $26",
                             }));
  EXPECT_EQ(ObjectiveCounts(1), (std::array<int32_t, 6>{1, 1, 1, 0, 0, 1}));
}

TEST_F(Report, TheWindowOpensOnTheSummaryAndCentresOnlyDetailLines) {
  Objective(2, 3, kTerrainCity, 2, 1, 1, 4);
  CurNation = 1;
  PrestigeProduction = 0;
  DialogMode = 1;
  Form17& f = ReportWindow();
  f.Show();
  EXPECT_EQ(f.Caption(), "Objective Screen");
  EXPECT_EQ(f.ReportView, 1);
  EXPECT_TRUE(f.Label9(1).FontBold());
  EXPECT_EQ(f.List1.List(0), " Summary ");
  EXPECT_FALSE(f.Label2(0).Visible());
  EXPECT_TRUE(f.Label2(3).Visible());
  // Label9's index picks the view: 0 lists details, one line for the single objective here, and 1
  // is the summary.
  f.Label9_Click(0);
  EXPECT_EQ(f.ReportView, 0);
  EXPECT_EQ(f.List1.ListCount(), 1);
  EXPECT_EQ(f.Label6(0).Caption(), "1");
  f.Unload();
}

}  // namespace
}  // namespace game

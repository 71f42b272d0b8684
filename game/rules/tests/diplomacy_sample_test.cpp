// A hot-seat game of the sample scenario reaches a surrender and a peace: the neutral
// computer nation, at war with stronger nations on both sides, sues for peace in the
// diplomacy phase of an Allied nation; each human victor sets terms, the terms are
// applied at the end of the phase and the reparations are paid at the next turn.

#include <filesystem>

#include "game/rules/cede_window.h"
#include "game/rules/peace_window.h"
#include "game/rules/tests/diplomacy_fixture.h"
#include "game/setup/game_end.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "platform/files/binary_file.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const fs::path kInstall = TRZ_INSTALL_DIR;

int NationNamed(const std::string& name) {
  for (int n = 1; n <= NationCount; ++n)
    if (NationName(n) == name) return n;
  return 0;
}

// The sample's northern front in a scratch installation: the sample's data, scenarios
// and pictures linked, its options copied, save and log folders of its own.
class DiplomacySample : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kInstall / "scenario" / "northern.scn"))
      GTEST_SKIP() << "no sample installation in " << kInstall;
    const fs::path root = FreshInstallFolder();
    for (const char* folder :
         {"data", "default", "scenario", "mapedit", "graphics", "nationtiles", "flags", "sounds"})
      if (fs::exists(kInstall / folder)) fs::create_directory_symlink(kInstall / folder, root / folder);
    for (const char* file : {"weather.txt", "flags.xy", "opt_set.txt"})
      if (fs::exists(kInstall / file)) fs::copy_file(kInstall / file, root / file);
    for (const char* folder : {"sav", "ai", "history", "temp"}) fs::create_directories(root / folder);
  }
  void TearDown() override {
    platform::basic::SetSeedSource({});
    platform::files::CloseAll();
  }

  // The scenario started afresh, as a new game starts it, before its first turn.
  static void StartNorthernFront() {
    ResetOrders();
    GameOver = 0;
    EmailGame = 0;
    ASSERT_TRUE(BasicArrays());
    ASSERT_TRUE(Start_Scenario("northern.scn"));
  }

  platform::headless::Session session_;
};

// The diplomacy phases of the northern front's opening turns, every nation in turn. With
// the computer on every side Sweden stays at peace on every seed while nobody enters her
// land; with people on the Allies and the Allies' production above the Axis', the random
// hostility of an Allied phase may turn her on them, as the scenario's description says.
TEST_F(DiplomacySample, SwedenStaysNeutralUnlessPeopleOutweighTheirEnemies) {
  for (const bool peopleOnTheAllies : {false, true}) {
    SCOPED_TRACE(peopleOnTheAllies ? "people on the Allies" : "all computer");
    bool turned = false;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      ASSERT_NO_FATAL_FAILURE(StartNorthernFront());
      const int sweden = NationNamed("Sweden");
      ASSERT_GT(sweden, 0);
      const int allies = NationSide(NationNamed("France"));
      for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = peopleOnTheAllies && s == allies ? 0 : 1;
      for (int n = 1; n <= NationCount; ++n) {
        const int ai = peopleOnTheAllies && NationSide(n) == allies ? 0 : 1;
        NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = static_cast<int16_t>(ai);
        // The Allies' production outweighs the Axis'.
        NationProduction(n) = NationSide(n) == allies ? 100 : 50;
      }
      NationProduction(sweden) = 30;
      AiWar = 1;
      platform::basic::SetSeedSource([seed] { return seed; });
      for (TurnNumber = 1; TurnNumber <= 3; ++TurnNumber)
        for (int n = 1; n <= NationCount; ++n) {
          CurNation = static_cast<int16_t>(n);
          CurSide = NationSide(n);
          DiplomacyPhase();
        }
      platform::basic::SetSeedSource({});
      bool atWar = false;
      for (int n = 1; n <= NationCount; ++n) atWar = atWar || AtWar(sweden, n) != 0;
      if (!peopleOnTheAllies)
        for (int n = 1; n <= NationCount; ++n) EXPECT_EQ(AtWar(sweden, n), 0) << NationName(n);
      turned = turned || atWar;
      platform::files::CloseAll();
    }
    if (peopleOnTheAllies) EXPECT_TRUE(turned) << "Sweden never turned on the stronger human alliance";
  }
}

TEST_F(DiplomacySample, HotSeatGameReachesASurrenderAndAPeace) {
  ASSERT_NO_FATAL_FAILURE(StartNorthernFront());
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 0;
  for (int n = 1; n <= NationCount; ++n)
    NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 0;
  const int sweden = NationNamed("Sweden"), germany = NationNamed("Germany"),
            france = NationNamed("France");
  const int poland = NationNamed("Poland");
  ASSERT_GT(sweden * germany * france * poland, 0);
  ASSERT_EQ(NationSide(sweden), SideCount - NationCount + sweden) << "the neutral stands alone";
  NationAI(sweden) = PoliticalAI(sweden) = StrategicAI(sweden) = TacticalAI(sweden) = 1;
  ASSERT_EQ(PoliticsOn, -1);
  AiWar = 1;
  TurnNumber = 3;
  // Sweden has marched on Germany and the Allies; its enemies outweigh France's.
  for (const char* enemy : {"Germany", "France", "Britain", "Poland"}) {
    int a = sweden, b = NationNamed(enemy);
    DialogMode = kDialogPoliticsWindow;
    DeclareWar(a, b);
    DialogMode = 0;
  }
  ASSERT_EQ(AtWar(sweden, NationNamed("Italy")), 1) << "the Axis goes to war as one";
  for (int n = 1; n <= NationCount; ++n) NationProduction(n) = 50;
  NationProduction(sweden) = 10;
  // Sweden holds one of Poland's objectives: there is an area to cede.
  int polish = 0;
  for (int r = 1; r <= ObjectiveCount && polish == 0; ++r)
    if (Objectives(r, ObjectiveField::HomeNation) == poland) polish = r;
  ASSERT_GT(polish, 0);
  Objectives(polish, ObjectiveField::OwnerNation) = static_cast<int16_t>(sweden);

  // Each victor asks for a six months' truce, reparations and territory: the terms after
  // the truce's bring truces of their own, which leave the longer one as it is.
  session_.OnModal<Form9>([&](Form9& f) {
    session_.Click(f.Option1(1));
    session_.Click(f.Check1(1));
    session_.Click(f.Check1(2));
    session_.Click(f.Check1(6));
    session_.Close(f);
  });
  session_.OnModal<Form21>([&](Form21& f) {
    session_.Select(f.List1, 0);
    session_.Close(f);
  });
  bool peace = false;
  for (uint32_t seed = 1; seed <= 400 && !peace; ++seed) {
    platform::basic::SetSeedSource([seed] { return seed; });
    CurNation = static_cast<int16_t>(france);
    CurSide = NationSide(france);
    DiplomacyPhase();
    peace = AtWar(sweden, france) == 0;
  }
  platform::basic::SetSeedSource({});
  ASSERT_TRUE(peace) << "Sweden never sued for peace";
  for (int n = 1; n <= NationCount; ++n) EXPECT_EQ(AtWar(sweden, n), 0) << NationName(n);
  EXPECT_EQ(ReparationsTable(sweden, germany, 0), kReparationsQuarter);
  EXPECT_EQ(ReparationsTable(sweden, france, 0), kReparationsQuarter);
  EXPECT_EQ(TruceTurn(france, sweden), TurnNumber + 30);
  EXPECT_EQ(TruceTurn(sweden, france), TurnNumber + 60) << "the loser's truce of six months";
  EXPECT_EQ(TruceTurn(sweden, germany), TurnNumber + 60);
  EXPECT_NE(Objectives(polish, ObjectiveField::OwnerNation), sweden) << "the Polish area was ceded";

  Prestige(sweden) = 1000;
  const int32_t french = Prestige(france);
  PayReparations();
  EXPECT_EQ(Prestige(france), french + 2) << "a quarter of Sweden's production of 10";
}

// The northern front after a peace between Poland and Germany: Sweden, alone and at war
// with Britain and Poland, has a common enemy with Germany, and Germany's join step would
// take her into the Axis, bringing Poland to war with every member of it. The truce
// holds: the join is refused while it runs, and without the truce it goes ahead.
TEST_F(DiplomacySample, APeaceBetweenPolandAndGermanyHoldsThroughGermanysJoinStep) {
  for (const bool truce : {true, false}) {
    SCOPED_TRACE(truce ? "at truce" : "without a truce");
    ASSERT_NO_FATAL_FAILURE(StartNorthernFront());
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
    for (int n = 1; n <= NationCount; ++n) NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
    const int sweden = NationNamed("Sweden"), germany = NationNamed("Germany"), poland = NationNamed("Poland"),
              britain = NationNamed("Britain");
    ASSERT_GT(sweden * germany * poland * britain, 0);
    ASSERT_EQ(NationSide(sweden), SideCount - NationCount + sweden) << "Sweden stands alone";
    ASSERT_EQ(AtWar(germany, britain), 1);
    ASSERT_EQ(AtWar(germany, poland), 1);
    AiWar = 0;
    TurnNumber = 3;
    // The peace, with the truce it brings; Sweden's wars; her regard for Germany.
    AtWar(germany, poland) = AtWar(poland, germany) = 0;
    if (truce) TruceTurn(germany, poland) = TruceTurn(poland, germany) = TurnNumber + 30;
    for (const int enemy : {britain, poland}) AtWar(sweden, enemy) = AtWar(enemy, sweden) = 1;
    for (int n = 1; n <= NationCount; ++n) NationalMod(sweden, n) = n == germany ? 50 : -50;
    CurNation = static_cast<int16_t>(germany);
    CurSide = NationSide(germany);
    DiplomacyPhase();
    if (truce) {
      EXPECT_EQ(AtWar(germany, poland), 0);
      EXPECT_EQ(AtWar(poland, germany), 0);
      EXPECT_EQ(TruceTurn(germany, poland), TurnNumber + 30);
      EXPECT_EQ(TruceTurn(poland, germany), TurnNumber + 30);
      EXPECT_EQ(NationSide(sweden), SideCount - NationCount + sweden) << "the join is refused";
    } else {
      EXPECT_EQ(NationSide(sweden), NationSide(germany)) << "Sweden joins the Axis";
      EXPECT_EQ(AtWar(germany, poland), 1) << "and brings her war with Poland to Germany";
    }
    platform::files::CloseAll();
  }
}

}  // namespace
}  // namespace game

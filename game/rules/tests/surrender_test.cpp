// Surrender, the terms of peace and their application, reparations and free states.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/rules/cede_window.h"
#include "game/rules/diplomacy_steps.h"
#include "game/rules/peace_window.h"
#include "game/rules/tests/diplomacy_fixture.h"

namespace game::testing {
namespace {

using Surrender = DiplomacyTest;

// Drives the rules that end a war through shared globals: a test builds a small world, puts the
// loser in PeaceNation1 and the victor in PeaceNation2, calls a rule, then reads the war, truce,
// reparations and unit tables. A computer victor's terms take effect at once, while a person's are
// recorded as rows that PeaceStep applies later. Window handlers must be registered before the
// call that opens the window. The FreeState tests at the end cover nations restored from occupied
// land.
TEST_F(Surrender, ComputerVictorGrantsAConditionalSurrender) {
  SetWar(5, 3);
  PeaceNation1 = 5;
  PeaceNation2 = 3;
  SurrenderTerms();
  EXPECT_EQ(AtWar(5, 3), 0);
  EXPECT_EQ(ReparationsTable(5, 3, 0), kReparationsQuarter);
  EXPECT_EQ(ReparationsTable(5, 3, 1), 30);
  EXPECT_EQ(TruceTurn(5, 3), 32);
  EXPECT_EQ(TruceTurn(3, 5), 32);
  EXPECT_EQ(PoliticalStatus(5), -5);
  EXPECT_EQ(PoliticalStatus(3), 1);
  EXPECT_EQ(TempLog(), (std::vector<std::string>{
                           "Turn  2: Nordhavn surrrenders Condtionally to Westmark -5",
                           "Turn  2: Westmark accepts Conditional Surrender from Nordhavn + 1"}));

  // A pending reparations term: no second entry.
  MakeWorld();
  SetWar(5, 3);
  // This row names nation 1, not the loser 5, beside the same victor 3, and it is still enough to
  // keep the new reparations entry from being written.
  AppendPeaceTerm(1, 3, kTermReparationsQuarter);
  PeaceNation1 = 5;
  PeaceNation2 = 3;
  SurrenderTerms();
  EXPECT_EQ(ReparationsTable(5, 3, 0), 0);
}

TEST_F(Surrender, AnOutmatchedNationSurrendersInThePhase) {
  // Nordhavn stands alone against both alliances; the Allies' enemies are weaker than
  // its own, so some phase of Westmark sees it surrender to the whole Allied side.
  SetWar(5, 3);
  SetWar(5, 4);
  SetWar(5, 1);
  bool surrendered = false;
  // Surrender in the phase depends on the dice, so seeds are tried until one gives it. Each try
  // rebuilds the world, and the loop stops before another rebuild, so the checks below read the
  // world of the seed that succeeded.
  for (uint32_t seed = 1; seed <= 400 && !surrendered; ++seed) {
    MakeWorld();
    SetWar(5, 3);
    SetWar(5, 4);
    SetWar(5, 1);
    CurNation = 3;
    CurSide = 2;
    platform::basic::SetSeedSource([seed] { return seed; });
    DiplomacyPhase();
    surrendered = AtWar(5, 3) == 0;
  }
  // Restored before the ASSERT, which returns from the test on failure and would otherwise leave
  // the fixed seed source in place for later tests.
  platform::basic::SetSeedSource({});
  ASSERT_TRUE(surrendered);
  EXPECT_EQ(AtWar(5, 4), 0) << "the loser makes peace with every nation of the side";
  EXPECT_EQ(AtWar(5, 1), 1) << "the war with the other alliance goes on";
  EXPECT_EQ(ReparationsTable(5, 3, 0), kReparationsQuarter);
  EXPECT_EQ(TruceTurn(5, 4), 32);
}

TEST_F(Surrender, HumanVictorSetsTheTermsAndTheyAreApplied) {
  // A person decides for Westmark, so the terms come from the Form9 handler below instead of the
  // computer's fixed grant.
  PoliticalAI(3) = 0;
  SetWar(5, 3);
  SetWar(5, 4);
  for (int i = 0; i < 10; ++i) Unit(5, i, 6);
  session_.OnModal<Form9>([this](Form9& f) {
    f.Option1(1).SetValue(true);
    session_.Click(f.Check1(0));
    session_.Click(f.Check1(2));
    session_.Close(f);
  });
  PeaceNation1 = 5;
  PeaceNation2 = 3;
  ClearPeaceTermsForTest();
  NationSurrenders(2);
  EXPECT_EQ(AtWar(5, 3), 0);
  EXPECT_EQ(AtWar(5, 4), 0);
  // Each term once for each member of the victorious alliance.
  ASSERT_EQ(PeaceTermCount(), 4);
  // Rows are grouped by victor: 1 and 2 hold Westmark's two terms and 3 starts Sudria's. Column 1
  // is the victor and column 2 the kind of term.
  EXPECT_EQ(PeaceTerms(1, 2), kTermDisbandQuarter);
  EXPECT_EQ(PeaceTerms(2, 2), kTermReparationsQuarter);
  EXPECT_EQ(PeaceTerms(3, 1), 4);
  // The wars have already ended by now; this step carries out the recorded rows.
  diplomacy::PeaceStep();
  int left = 0;
  // A disbanded unit keeps its slot with no strength left, so UnitCount alone would not show the
  // loss.
  for (int u = 1; u <= UnitCount; ++u) left += UnitData(u, UnitField::Strength) > 0 ? 1 : 0;
  EXPECT_EQ(left, 8) << "a quarter of 10 units (10 \\ 4 = 2), once for the peace";
  EXPECT_EQ(ReparationsTable(5, 3, 0), kReparationsQuarter);
  EXPECT_EQ(ReparationsTable(5, 4, 0), kReparationsQuarter);
  EXPECT_EQ(TruceTurn(3, 5), 32);
}

TEST_F(Surrender, APeaceWithAThreeNationAllianceDisbandsTheLosersForcesOnce) {
  // Mittenia joins the Allies: the victorious alliance has three members, led by a
  // person in Westmark. Nordhavn, with 58 units, grants "Disband 25% of forces" and
  // "Pay Reparations".
  NationSide(2) = 2;
  // Alliance is stored once in each direction, so both entries are written for each pair.
  for (int k : {3, 4}) Allied(2, k) = Allied(k, 2) = 1;
  PoliticalAI(3) = 0;
  for (int k : {2, 3, 4}) SetWar(5, k);
  for (int i = 0; i < 58; ++i) Unit(5, i % 10, i / 10);
  session_.OnModal<Form9>([this](Form9& f) {
    f.Option1(1).SetValue(true);
    session_.Click(f.Check1(0));
    session_.Click(f.Check1(2));
    session_.Close(f);
  });
  PeaceNation1 = 5;
  PeaceNation2 = 3;
  ClearPeaceTermsForTest();
  NationSurrenders(2);
  ASSERT_EQ(PeaceTermCount(), 6) << "each term recorded for each member";
  diplomacy::PeaceStep();
  int left = 0;
  for (int u = 1; u <= UnitCount; ++u) left += UnitData(u, UnitField::Strength) > 0 ? 1 : 0;
  EXPECT_EQ(left, 58 - 58 / 4) << "a quarter disbanded once, not once per member";
  for (int k : {2, 3, 4}) {
    EXPECT_EQ(AtWar(5, k), 0) << k;
    EXPECT_EQ(TruceTurn(5, k), TurnNumber + 30) << k;
    EXPECT_EQ(ReparationsTable(5, k, 0), kReparationsQuarter) << "each member is paid: " << k;
  }
}

TEST_F(Surrender, TheLargestShareAnyVictorAsksIsDisbandedOnce) {
  // Two members of the Allies each set terms for Nordhavn's 58 units: one asks for a
  // quarter, the other for half. Half is disbanded, once, in either order of the rows.
  for (const bool quarterFirst : {true, false}) {
    SCOPED_TRACE(quarterFirst ? "quarter first" : "half first");
    MakeWorld();
    for (int k : {3, 4}) SetWar(5, k);
    for (int i = 0; i < 58; ++i) Unit(5, i % 10, i / 10);
    ClearPeaceTermsForTest();
    // Rows are written directly, without a surrender, so the wars are still running when PeaceStep
    // starts and the peace checked below is its work.
    AppendPeaceTerm(5, 3, quarterFirst ? kTermDisbandQuarter : kTermDisbandHalf);
    AppendPeaceTerm(5, 3, kTermReparationsQuarter);
    AppendPeaceTerm(5, 4, quarterFirst ? kTermDisbandHalf : kTermDisbandQuarter);
    diplomacy::PeaceStep();
    int left = 0;
    for (int u = 1; u <= UnitCount; ++u) left += UnitData(u, UnitField::Strength) > 0 ? 1 : 0;
    // 29 units stay. Applying both shares in turn would leave 22 in either order: 58 to 44 to 22,
    // or 58 to 29 to 22.
    EXPECT_EQ(left, 58 - 58 / 2) << "half, not a quarter and then half of the rest";
    EXPECT_EQ(ReparationsTable(5, 3, 0), kReparationsQuarter) << "the other terms still apply";
    for (int k : {3, 4}) EXPECT_EQ(AtWar(5, k), 0) << k;
  }
}

TEST_F(Surrender, RejectedTermsLeaveTheNationsAtWar) {
  PoliticalAI(3) = 0;
  SetWar(5, 3);
  session_.OnModal<Form9>([this](Form9& f) {
    // The fourth option refuses the surrender: no term is recorded and the war stays as it was.
    f.Option1(3).SetValue(true);
    session_.Close(f);
  });
  PeaceNation1 = 5;
  PeaceNation2 = 3;
  ClearPeaceTermsForTest();
  SurrenderTerms();
  EXPECT_EQ(AtWar(5, 3), 1);
  EXPECT_EQ(PeaceTermCount(), 0);
  EXPECT_EQ(MessageWindowHistory().back(),
            "Nordhavn REJECTS Surrender Terms.\r Nations still at War !");
}

TEST_F(Surrender, DisbandingByModeAndCount) {
  struct Case {
    int mode, units, disbanded;
  };
  for (const Case c :
       {Case{1, 10, 2}, Case{1, 3, 2}, Case{1, 1, 1}, Case{2, 3, 1}, Case{2, 10, 5}}) {
    MakeWorld();
    for (int i = 0; i < c.units; ++i) Unit(5, i, 1);
    // A bystander's unit. The count below covers every nation, so losing it on top of the loser's
    // share would show.
    Unit(4, 0, 2);
    PeaceNation1 = 5;
    DialogMode = static_cast<int16_t>(c.mode);
    DisbandUnits();
    int gone = 0;
    for (int u = 1; u <= UnitCount; ++u) gone += UnitData(u, UnitField::Strength) <= 0 ? 1 : 0;
    EXPECT_EQ(gone, c.disbanded) << c.mode << " " << c.units;
  }
}

TEST_F(Surrender, CededAreasChangeHands) {
  // The loser Nordhavn holds objectives of Westmark (allied with the victor) and of
  // Mittenia; the victor Sudria picks both.
  AddObjective(1, 1, 5, 2, 5, 3);
  AddObjective(2, 1, 5, 2, 5, 2);
  AddObjective(3, 1, 5, 2, 5, 5);
  PeaceNation1 = 5;
  PeaceNation2 = 4;
  session_.OnModal<Form21>([this](Form21& f) {
    EXPECT_EQ(f.Caption(), "Nordhavn controlled areas");
    EXPECT_EQ(f.Label1.Caption(), "Sudria Pick Two");
    session_.Select(f.List1, 0);
    session_.Select(f.List1, 1);
    session_.Close(f);
  });
  ShowCedeTerritory();
  EXPECT_EQ(Objectives(1, ObjectiveField::OwnerNation), 3)
      << "an area of the victor's ally returns to it";
  EXPECT_EQ(HexOwner(1, 1, 0), 3);
  // Mittenia is no ally of Sudria, so its area goes to the victor who picked it and not back home.
  EXPECT_EQ(Objectives(2, ObjectiveField::OwnerNation), 4);
  EXPECT_EQ(Objectives(3, ObjectiveField::OwnerNation), 5) << "the loser's own homeland stays";
  EXPECT_EQ(HexChoosingMode, 0);

  // Only its own homeland: the window is not shown.
  MakeWorld();
  AddObjective(3, 1, 5, 2, 5, 5);
  // The window opened in the first half is already in the session's list, so only a change in its
  // size tells whether another was shown.
  const size_t modals = session_.Modals().size();
  ShowCedeTerritory();
  EXPECT_EQ(session_.Modals().size(), modals);
}

TEST_F(Surrender, Reparations) {
  struct Case {
    const char* what;
    int kind, production, funds;
    bool war;
    int paid;
  };
  // Payment is the share of production rounded down, limited by the payer's funds and never below
  // zero: 90 / 2 = 45 is cut to 20, and 90 / 4 gives 22.
  const Case cases[] = {
      {"half of 90 from funds of 20", kReparationsHalf, 90, 20, false, 20},
      {"a quarter of 90", kReparationsQuarter, 90, 100, false, 22},
      {"at war again", kReparationsQuarter, 90, 100, true, 0},
      {"a payer in debt passes nothing on", kReparationsHalf, 90, -50, false, 0},
      {"beyond 16 bits", kReparationsHalf, 200000, 150000, false, 100000},
  };
  for (const Case& c : cases) {
    MakeWorld();
    ReparationsTable(5, 3, 0) = static_cast<int16_t>(c.kind);
    // Two turns remain. Each call uses one up even when nothing is paid, as in the war and debt
    // cases, and the second call clears the kind.
    ReparationsTable(5, 3, 1) = 2;
    NationProduction(5) = c.production;
    Prestige(5) = c.funds;
    Prestige(3) = 0;
    if (c.war) SetWar(5, 3);
    PayReparations();
    EXPECT_EQ(Prestige(3), c.paid) << c.what;
    EXPECT_EQ(Prestige(5), c.funds - c.paid) << c.what;
    EXPECT_EQ(ReparationsTable(5, 3, 1), 1) << c.what;
    PayReparations();
    EXPECT_EQ(ReparationsTable(5, 3, 0), 0) << "the kind ends with the last turn: " << c.what;
  }
}

using FreeState = DiplomacyTest;

TEST_F(FreeState, LoneLiberatorFreesANationThatJoinsItsWars) {
  // Nordhavn (alone, at war with Westmark) frees Mittenia, whose homeland it holds.
  SetWar(5, 3);
  AddObjective(1, 1, 5, 2, 5, 2);
  AddObjective(2, 1, 5, 1, 5, 2);
  AddObjective(3, 1, 3, 1, 5, 2);
  // A nation standing alone has its own number plus 2 as its side: Sudria 4 gets 6 here, Nordhavn
  // 5 has 7, and the freed Mittenia 2 ends on 4.
  NationSide(4) = 6;
  // Set in one direction only, and later than the current turn 2; that is enough to keep the pair
  // at peace.
  TruceTurn(2, 4) = 9;
  SetWar(5, 4);
  // The freed nation comes first, the liberator second.
  int16_t k = 2, L = 5;
  CreateFreeState(k, L);
  EXPECT_EQ(Objectives(1, ObjectiveField::OwnerNation), 2);
  EXPECT_EQ(Objectives(2, ObjectiveField::OwnerNation), 2);
  EXPECT_EQ(Objectives(3, ObjectiveField::OwnerNation), 3) << "only what the liberator holds";
  EXPECT_EQ(NationSide(2), 4) << "the freed nation stands alone";
  EXPECT_EQ(Allied(2, 5), 1);
  EXPECT_EQ(AtWar(2, 3), 1) << "it joins the liberator's war";
  EXPECT_EQ(AtWar(2, 4), 0) << "a running truce keeps it out of that war";
  EXPECT_EQ(NationalMod(2, 5), 10);
  EXPECT_EQ(NationalMod(5, 2), 10);
  EXPECT_EQ(PoliticalStatus(2), 3 + 1 - 1 + 1)
      << "features, the alliance, a declaration, the liberator's weight";
  // The declaration is logged once, in the words of its message.
  const std::vector<std::string> log = TempLog();
  // Matching part of the line also counts a second entry with other words around it; the exact
  // wording is checked separately below.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("Mittenia Declares War on Westmark") != std::string::npos; }),
            1);
  EXPECT_NE(std::find(log.begin(), log.end(), "Turn  2: Mittenia Declares War on Westmark"), log.end());
}

TEST_F(FreeState, LiberatorOnAnAllianceSideTakesTheFreedNationIn) {
  SetWar(1, 3);
  SetWar(2, 3);
  NationSide(5) = 7;
  AddObjective(1, 1, 1, 2, 5, 5);
  const int u = Unit(5, 1, 1);
  HexOwner(4, 4, 0) = 3;
  Allied(5, 3) = Allied(3, 5) = 1;
  // The unit is put on Westmark's land while Nordhavn is still its ally. Joining side 1 brings war
  // with Westmark, so the unit goes over to the landowner.
  UnitData(u, UnitField::Col) = 4;
  UnitData(u, UnitField::Row) = 4;
  ReparationsTable(5, 1, 0) = kReparationsQuarter;
  ReparationsTable(5, 1, 1) = 12;
  int16_t k = 5, L = 1;
  CreateFreeState(k, L);
  EXPECT_EQ(NationSide(5), 1);
  EXPECT_EQ(AtWar(5, 3), 1) << "the side's wars through the side change";
  EXPECT_EQ(UnitData(u, UnitField::Nation), 3) << "a unit on land of an ally passes to it";
  EXPECT_EQ(ReparationsTable(5, 1, 0), 0);
}

TEST_F(FreeState, DeclaredOnlyWhenMoreThanHalfIsHeldAndEnemiesGainGround) {
  // Ostland holds 3 of Nordhavn's 4 home objectives; 2 enemy units and 1 friend on them.
  SetWar(1, 3);
  auto make = [this](int held) {
    MakeWorld();
    SetWar(1, 3);
    // With held = 3 Ostland owns 3 of 4 home objectives, more than half; with held = 2 it owns
    // exactly half.
    for (int i = 0; i < 4; ++i) AddObjective(i, 2, i < held ? 1 : 5, 1, 5, 5);
    Unit(3, 0, 2);
    Unit(3, 1, 2);
    Unit(2, 2, 2);
  };
  int freed = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    make(3);
    // Seeded after the world is built, so dice drawn during the set-up cannot shift the roll being
    // tested.
    platform::basic::Randomize(seed);
    DeclareFreeState();
    freed += NationSide(5) == 1 ? 1 : 0;
  }
  EXPECT_GT(freed, 0);
  // At one in ten, 60 seeds should free the nation about 6 times; the bounds are wide enough for
  // chance but still exclude never and a third of the time.
  EXPECT_LT(freed, 20) << "one chance in ten";
  // One refusal would prove little when nine in ten fail anyway, so many seeds are tried and none
  // may free the nation.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    make(2);
    platform::basic::Randomize(seed);
    DeclareFreeState();
    EXPECT_EQ(NationSide(5), 7) << "exactly half is not enough";
  }
}

}  // namespace
}  // namespace game::testing

// The diplomacy phase: its order of steps, the upkeep of relations, and the alliance
// and war decisions.

#include <gtest/gtest.h>

#include <numeric>

#include "game/rules/diplomacy_steps.h"
#include "game/rules/tests/diplomacy_fixture.h"

namespace game::testing {
namespace {

using Phase = DiplomacyTest;

std::vector<int> Steps(int from, int to) {
  std::vector<int> v(static_cast<size_t>(to - from + 1));
  std::iota(v.begin(), v.end(), from);
  return v;
}

TEST_F(Phase, StepsRunInOrderAndStopWhereTheyShould) {
  struct Case {
    const char* what;
    int politics, aiWar, side;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"whole phase", -1, 1, 1, Steps(1, 23)},
      {"computer wars off: ends after the invitations", -1, 0, 1, Steps(1, 17)},
      {"politics off", 0, 1, 1, {1}},
      {"a nation without a side", -1, 1, 0, Steps(1, 7)},
  };
  for (const Case& c : cases) {
    MakeWorld();
    PoliticsOn = static_cast<int16_t>(c.politics);
    AiWar = static_cast<int16_t>(c.aiWar);
    NationSide(1) = static_cast<uint8_t>(c.side);
    DialogMode = 5;
    DiplomacyPhase();
    EXPECT_EQ(DiplomacyStepTrace(), c.steps) << c.what;
    EXPECT_EQ(DialogMode, 0) << c.what;
  }
}

TEST_F(Phase, ForeignTroopsOnTheHomeLand) {
  AiWar = 0;
  CurNation = 3;
  CurSide = 2;
  AddObjective(5, 5, 3, 2, 5);
  const int computer = Unit(5, 2, 2);
  const int aircraft = Unit(1, 3, 3);
  UnitData(aircraft, UnitField::TargetType) = kTargetAir;
  const int carried = Unit(2, 4, 4);
  UnitData(carried, UnitField::MapPresence) = kCarried;
  DiplomacyPhase();
  EXPECT_EQ(AtWar(5, 3), 1) << "a computer nation's troops on C's land mean war";
  EXPECT_EQ(UnitData(computer, UnitField::Strength), 10);
  EXPECT_EQ(AtWar(1, 3), 0) << "aircraft are left alone";
  EXPECT_EQ(AtWar(2, 3), 0) << "carried units are left alone";

  // A person's unit: the question; no interns it.
  MakeWorld();
  AiWar = 0;
  CurNation = 3;
  CurSide = 2;
  SideIsAI(7) = 0;
  AddObjective(5, 5, 3, 2, 5);
  const int person = Unit(5, 2, 2);
  Answer(false);
  DiplomacyPhase();
  EXPECT_EQ(AtWar(5, 3), 0);
  EXPECT_LE(UnitData(person, UnitField::Strength), 0) << "the unit is interned";

  // A land mass with an objective of another nation: nothing happens.
  MakeWorld();
  AiWar = 0;
  CurNation = 3;
  CurSide = 2;
  AddObjective(5, 5, 3, 2, 5);
  AddObjective(7, 7, 4, 2, 5);
  Unit(5, 2, 2);
  DiplomacyPhase();
  EXPECT_EQ(AtWar(5, 3), 0);
}

TEST_F(Phase, PoliticalStatusFromTheHomeland) {
  struct Case {
    int total, held, expected;
  };
  for (const Case c : {Case{3, 2, -33}, Case{4, 0, -75}, Case{4, 4, 0}, Case{0, 0, 0}}) {
    MakeWorld();
    AiWar = 0;
    for (int i = 0; i < c.total; ++i) AddObjective(i, 1, i < c.held ? 1 : 3, 1, 5, 1);
    DiplomacyPhase();
    EXPECT_EQ(PoliticalStatus(1), c.expected) << c.held << " of " << c.total;
  }
}

TEST_F(Phase, UpkeepOfRelations) {
  AiWar = 0;
  // Home objectives of a partner held by C go back to the partner.
  const int obj = AddObjective(2, 2, 1, 2, 5, 2);
  // Nation 3 holds one of C's home objectives: C's grievance against it.
  AddObjective(4, 4, 3, 2, 5, 1);
  AddObjective(6, 6, 1, 2, 5, 1);
  NationalMod(1, 3) = -199;
  NationalMod(4, 5) = -300;
  NationalMod(2, 1) = -7;
  // Nations of one side are made allies; a sideless nation loses its relations.
  Allied(1, 2) = Allied(2, 1) = 0;
  NationSide(4) = 0;
  SetWar(4, 5);
  DiplomacyPhase();
  EXPECT_EQ(Objectives(obj, ObjectiveField::OwnerNation), 2);
  EXPECT_EQ(HexOwner(2, 2, 0), 2);
  EXPECT_EQ(NationalMod(1, 3), -200) << "grievance, then the floor";
  EXPECT_EQ(NationalMod(4, 5), -200);
  EXPECT_EQ(NationalMod(2, 1), 0) << "partners regard each other at 0 or better";
  EXPECT_EQ(Allied(1, 2), 1);
  EXPECT_EQ(AtWar(4, 5), 0);
}

TEST_F(Phase, EveryFifthTurnGoodwillIsReturned) {
  AiWar = 0;
  AddObjective(1, 1, 1, 2, 5);
  NationalMod(3, 1) = 4;
  for (const int status : {0, -1}) {
    PoliticalStatus(1) = static_cast<int16_t>(status);
    NationalMod(1, 3) = 0;
    TurnNumber = 10;
    DiplomacyPhase();
    EXPECT_EQ(NationalMod(1, 3), status == 0 ? 1 : 0) << status;
  }
}

TEST_F(Phase, NoProductionLeftIsLoggedOncePerPhase) {
  AiWar = 0;
  AddObjective(1, 1, 1, 2, 5);
  NationProduction(1) = 0;
  SetWar(1, 3);
  PoliticalStatus(1) = 0;
  DiplomacyPhase();
  const auto log = TempLog();
  EXPECT_EQ(
      std::count(log.begin(), log.end(), "Turn  2: Ostland all production cities occupied. -100"),
      1);
  EXPECT_EQ(PoliticalStatus(1), -100);
}

TEST_F(Phase, LoneComputerNationJoinsTheAlliance) {
  AiWar = 0;
  SetWar(1, 3);
  SetWar(5, 3);
  DiplomacyPhase();
  EXPECT_EQ(NationSide(5), 1);
  EXPECT_EQ(Allied(5, 2), 1);
  const auto log = TempLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "Nordhavn joins the Axis"), log.end());

  // A human side refuses: the nation is aggrieved and regards the whole side at -100.
  MakeWorld();
  AiWar = 0;
  SideIsAI(1) = 0;
  SetWar(1, 3);
  SetWar(5, 3);
  Answer(false);
  DiplomacyPhase();
  EXPECT_EQ(NationSide(5), 7);
  EXPECT_EQ(NationAggrieved(5), 1);
  EXPECT_EQ(NationalMod(5, 1), -100);
  EXPECT_EQ(NationalMod(5, 2), -100);
  EXPECT_EQ(PeaceNation2, 1) << "the question names the side";
}

TEST_F(Phase, HumanNationIsInvitedOnceInThirtyTurns) {
  AiWar = 0;
  PoliticalAI(5) = 0;
  Answer(false);
  DiplomacyPhase();
  EXPECT_EQ(ScenarioBytes(5), 30);
  EXPECT_EQ(NationSide(5), 7);
  const size_t asked = session_.Modals().size();
  EXPECT_GE(asked, 1u);
  DiplomacyPhase();
  EXPECT_EQ(session_.Modals().size(), asked) << "no second invitation while the wait runs";
}

TEST_F(Phase, InvitedHumanNationAcceptsAndJoins) {
  AiWar = 0;
  PoliticalAI(5) = 0;
  Answer(true);
  DiplomacyPhase();
  EXPECT_EQ(NationSide(5), 1);
}

TEST_F(Phase, AllianceOffersAndBrokenAlliances) {
  NationalMod(5, 1) = NationalMod(1, 5) = 100;
  DiplomacyPhase();
  EXPECT_EQ(Allied(5, 1), 1);
  const auto log = TempLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "Turn  2: Nordhavn Allies with Ostland + 1"),
            log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Turn  2: Ostland Allies with Nordhavn + 1"),
            log.end());
  EXPECT_EQ(NationSide(5), 7) << "sides do not change";

  // A nation at war while C is at peace with everybody is not offered one.
  MakeWorld();
  NationalMod(5, 1) = NationalMod(1, 5) = 100;
  SetWar(5, 4);
  DiplomacyPhase();
  EXPECT_EQ(Allied(5, 1), 0);

  // An alliance breaks when attitudes sour, unless a truce still holds this turn.
  for (const int truce : {2, 0}) {
    MakeWorld();
    Allied(5, 1) = Allied(1, 5) = 1;
    NationalMod(5, 1) = -1;
    TruceTurn(5, 1) = static_cast<int16_t>(truce);
    DiplomacyPhase();
    EXPECT_EQ(Allied(5, 1), truce == 0 ? 0 : 1) << truce;
  }
}

TEST_F(Phase, ComputerNationDeclaresWarOnC) {
  TurnNumber = 10;
  AddObjective(1, 1, 1, 2, 5);
  NationalMod(5, 1) = -200;
  NationProduction(5) = 400;
  DiplomacyPhase();
  EXPECT_EQ(AtWar(5, 1), 1);
  EXPECT_EQ(AtWar(5, 2), 1) << "C's side goes to war with the declarer";

  // At attitude 0 the war is never considered.
  MakeWorld();
  TurnNumber = 10;
  AddObjective(1, 1, 1, 2, 5);
  NationProduction(5) = 400;
  DiplomacyPhase();
  EXPECT_EQ(AtWar(5, 1), 0);
}

TEST_F(Phase, ATruceHoldsThroughEveryPhaseOfRandomHostilityAndEndsWithIt) {
  // People play the Allies; Westmark (3) is human-run. Nordhavn (5), the computer's and
  // standing alone, made peace with the whole alliance at turn 2: a truce to turn 32.
  // Random hostility finds the alliance stronger than its enemies in every phase; in the
  // second case Nordhavn's troops are also left on Westmark's home land.
  for (const bool troops : {false, true}) {
    SCOPED_TRACE(troops ? "troops left on the land" : "random hostility alone");
    MakeWorld();
    SideIsAI(2) = 0;
    NationAI(3) = PoliticalAI(3) = StrategicAI(3) = TacticalAI(3) = 0;
    for (int k : {3, 4}) TruceTurn(5, k) = TruceTurn(k, 5) = 32;
    if (troops) {
      AddObjective(5, 5, 3, 2, 3);
      Unit(5, 2, 2);
    }
    int warTurn = 0;
    for (int turn = 2; turn <= 80 && warTurn == 0; ++turn) {
      // Each phase reseeds; a seed of its own per turn gives each phase its own draws.
      platform::basic::SetSeedSource([turn] { return 5000u + static_cast<uint32_t>(turn); });
      TurnNumber = static_cast<int16_t>(turn);
      CurNation = 3;
      CurSide = 2;
      DiplomacyPhase();
      if (AtWar(5, 3) != 0 || AtWar(5, 4) != 0) warTurn = turn;
    }
    platform::basic::SetSeedSource({});
    EXPECT_GT(warTurn, 32) << "no declaration while the truce runs";
    EXPECT_NE(warTurn, 0) << "the same phases bring war once the truce has ended";
    if (troops) EXPECT_EQ(warTurn, 33) << "the troops on the land mean war at once";
  }
}

TEST_F(Phase, ConsiderWarDeclarationWeighsStrength) {
  AddObjective(1, 1, 3, 2, 5);
  for (int k = 1; k <= NationCount; ++k) NationProduction(k) = 0;
  NationProduction(3) = 60;
  NationProduction(4) = 40;
  auto wars = [](int production, int trials) {
    NationProduction(5) = production;
    int yes = 0;
    for (int i = 0; i < trials; ++i) {
      int16_t a = 5, b = 3, result = 0;
      ConsiderWarDeclaration(a, b, result);
      yes += result;
    }
    return yes;
  };
  platform::basic::Randomize(3);
  EXPECT_EQ(wars(150, 200), 200) << "for 150 against 100: always";
  const int some = wars(20, 400);
  EXPECT_GT(some, 40) << "for 20 against 100: rolls 1 to 20";
  EXPECT_LT(some, 120);
  // 16-bit sums would overflow here; the ratio is still 3 or more.
  NationProduction(3) = NationProduction(4) = 10;
  ResearchPurchases(5) = 30000;
  EXPECT_EQ(wars(30000, 20), 20);

  int16_t a = 5, b = 2, result = 1;
  ConsiderWarDeclaration(a, b, result);
  EXPECT_EQ(result, 0) << "b owns no objective";
  ScenarioType = 2;
  ConsiderWarDeclaration(a, b, result);
  EXPECT_EQ(result, 1) << "world scenarios do not weigh";
}

}  // namespace
}  // namespace game::testing

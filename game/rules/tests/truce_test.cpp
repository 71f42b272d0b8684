// A truce holds through every way a war begins but a person's own declaration: the
// computer's declarations, random hostility, troops left on the land, a partner's call
// to war, a nation joining an alliance and any other side change all leave a pair at
// truce at peace, with its truce, until the truce ends.

#include <gtest/gtest.h>

#include <functional>

#include "game/rules/diplomacy_steps.h"
#include "game/rules/tests/diplomacy_fixture.h"
#include "game/world/war_and_truce.h"

namespace game::testing {
namespace {

using Truce = DiplomacyTest;

constexpr int kTruceEnd = 32;

TEST_F(Truce, HoldsThroughEveryWayAWarBeginsButAPersonsOwnDeclaration) {
  // Ostland (1) and Mittenia (2) are the Axis, Westmark (3) and Sudria (4) the Allies,
  // Nordhavn (5) stands alone; all computer-run unless a case says otherwise.
  struct Case {
    const char* what;
    int x, y;  // the pair at truce in the first run of the case
    std::function<void()> act;
    bool warDespiteTheTruce;
  };
  // Nordhavn, alone and at war with both Allies, and Ostland at war with Westmark: the
  // Axis has a common enemy with Nordhavn, and a join brings Sudria to war with Mittenia.
  const auto joinSituation = [this] {
    AiWar = 0;
    SetWar(1, 3);
    SetWar(5, 3);
    SetWar(5, 4);
    CurNation = 1;
    CurSide = 1;
  };
  const Case cases[] = {
      {"the computer's declaration of war (phase step)", 5, 1,
       [] {
         TurnNumber = 10;
         AddObjective(1, 1, 1, 2, 5);
         NationalMod(5, 1) = -200;
         NationProduction(5) = 400;
         DiplomacyPhase();
       },
       false},
      {"a declaration the game makes by itself", 5, 4,
       [] {
         int a = 5, b = 3;
         DeclareWar(a, b);
       },
       false},
      {"random hostility against a human alliance", 5, 3,
       [] {
         SideIsAI(2) = 0;
         NationAI(3) = PoliticalAI(3) = StrategicAI(3) = TacticalAI(3) = 0;
         for (int turn = 2; turn <= kTruceEnd && AtWar(5, 3) == 0; ++turn) {
           platform::basic::SetSeedSource([turn] { return 5000u + static_cast<uint32_t>(turn); });
           TurnNumber = static_cast<int16_t>(turn);
           CurNation = 3;
           CurSide = 2;
           DiplomacyPhase();
         }
         platform::basic::SetSeedSource({});
       },
       false},
      {"a computer nation's troops on the home land", 5, 3,
       [this] {
         AiWar = 0;
         CurNation = 3;
         CurSide = 2;
         AddObjective(5, 5, 3, 2, 5);
         Unit(5, 2, 2);
         DiplomacyPhase();
       },
       false},
      {"a person's troops on the home land", 5, 3,
       [this] {
         AiWar = 0;
         CurNation = 3;
         CurSide = 2;
         SideIsAI(7) = 0;
         NationAI(5) = PoliticalAI(5) = StrategicAI(5) = TacticalAI(5) = 0;
         ScenarioBytes(5) = 30;  // no invitation to the Allies in this phase
         AddObjective(5, 5, 3, 2, 5);
         const int u = Unit(5, 2, 2);
         Answer(true);
         const auto questions = [this] {
           int n = 0;
           for (const auto& m : session_.Modals()) n += m.form == "Form13";
           return n;
         };
         const int before = questions();
         DiplomacyPhase();
         const bool asked = questions() > before;
         // Asked war or internment only once the truce is gone; never interned while it runs.
         EXPECT_EQ(asked, TruceTurn(5, 3) == 0);
         EXPECT_EQ(UnitData(u, UnitField::Strength), 10);
       },
       false},
      {"a partner called to war by a person's declaration", 2, 5,
       [] {
         PoliticalAI(1) = 0;
         int a = 1, b = 5;
         PersonDeclaresWar(a, b);
         EXPECT_EQ(AtWar(1, 5), 1) << "the person's own nation goes to war";
       },
       false},
      {"a lone computer nation joining the alliance", 2, 4,
       [&joinSituation] {
         joinSituation();
         DiplomacyPhase();
         // The join is refused while it would break the truce; it goes ahead without one.
         EXPECT_EQ(NationSide(5), TruceTurn(2, 4) == 0 ? 1 : 7);
       },
       false},
      {"a side change that goes ahead (free state, invitation, politics window)", 2, 4,
       [&joinSituation] {
         joinSituation();
         NationSide(5) = 1;
         LogSideChange(5);
         EXPECT_EQ(NationSide(5), 1);
         EXPECT_EQ(AtWar(4, 1), 1) << "the other wars are carried over";
         EXPECT_EQ(AtWar(3, 2), 1);
       },
       false},
      {"a person's own declaration", 5, 3,
       [] {
         PoliticalAI(5) = 0;
         int a = 5, b = 3;
         PersonDeclaresWar(a, b);
       },
       true},
  };
  for (const Case& c : cases) {
    for (const bool truce : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (truce ? ", at truce" : ", without a truce"));
      MakeWorld();
      if (truce) TruceTurn(c.x, c.y) = TruceTurn(c.y, c.x) = kTruceEnd;
      c.act();
      const bool war = !truce || c.warDespiteTheTruce;
      EXPECT_EQ(AtWar(c.x, c.y), war ? 1 : 0);
      EXPECT_EQ(AtWar(c.y, c.x), war ? 1 : 0);
      EXPECT_EQ(TruceTurn(c.x, c.y), war ? 0 : kTruceEnd) << "the truce is kept beside the peace";
      EXPECT_EQ(TruceTurn(c.y, c.x), war ? 0 : kTruceEnd);
      platform::files::CloseAll();
    }
  }
}

TEST_F(Truce, WarIsNeverWrittenBesideARunningTruce) {
  // Either way the truce runs, the one write of war leaves the pair at peace; a truce
  // that has ended, or peace itself, is written.
  struct Case {
    int truce35, truce53, turn;
    bool war;
  };
  for (const Case c : {Case{9, 0, 5, false}, Case{0, 9, 5, false}, Case{9, 9, 9, false}, Case{9, 9, 10, true},
                       Case{0, 0, 5, true}}) {
    MakeWorld();
    TurnNumber = static_cast<int16_t>(c.turn);
    TruceTurn(3, 5) = static_cast<int16_t>(c.truce35);
    TruceTurn(5, 3) = static_cast<int16_t>(c.truce53);
    EXPECT_EQ(SetAtWar(5, 3, 1), c.war) << c.truce35 << " " << c.truce53 << " " << c.turn;
    EXPECT_EQ(AtWar(5, 3) == 1 && AtWar(3, 5) == 1, c.war);
    AtWar(5, 3) = AtWar(3, 5) = 1;
    EXPECT_TRUE(SetAtWar(5, 3, 0));
    EXPECT_EQ(AtWar(5, 3) + AtWar(3, 5), 0);
  }
}

}  // namespace
}  // namespace game::testing

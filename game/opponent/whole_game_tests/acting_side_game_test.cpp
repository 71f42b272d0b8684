// Who acts, watched over whole games: a person who presses every key and button that acts
// for a unit, clicks the nation rows of the main window and of the force review, leaves
// the force review, the casualty viewer and the Strategic View open, ends turns by the E
// key and by the hourglass button, saves with F5 and opens saves from the title, in hot
// seat and against the computer, and through both turn 0s of the sample campaign. Some of
// those acts are made with another side's unit left as the current one, as a pick made
// before the side changed would leave it.
// Watched from outside, after every act of a person:
// - in a person's phase, the acting nation is a nation of the side to move;
// - an act on a unit changes no record of any unit of another side, nor another side's
//   funds.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/commands/orders.h"
#include "game/commands/unit_commands.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/screens/force_review_window.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;

// Every record of the units that are not of the side to move, and the funds of every
// nation that is not of it.
struct OtherSides {
  int side = 0;
  std::vector<std::pair<int, std::vector<int16_t>>> units;
  std::vector<std::pair<int, int32_t>> funds;

  static OtherSides Take() {
    OtherSides o;
    o.side = CurSide;
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) == CurSide) continue;
      std::vector<int16_t> row;
      for (int f = UnitData.LBound(2); f <= UnitData.UBound(2); ++f) row.push_back(UnitData(u, f));
      o.units.emplace_back(u, std::move(row));
    }
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) != CurSide && Prestige.InBounds(n)) o.funds.emplace_back(n, Prestige(n));
    return o;
  }
  // The first differences in words; empty when there are none.
  std::string Differences(const OtherSides& now) const {
    std::ostringstream s;
    if (units.size() != now.units.size()) return "the other sides' units changed in number";
    int shown = 0;
    for (std::size_t i = 0; i < units.size() && shown < 4; ++i)
      for (std::size_t f = 0; f < units[i].second.size() && shown < 4; ++f)
        if (units[i].second[f] != now.units[i].second[f]) {
          s << "unit " << units[i].first << " of side " << now.units[i].second[FieldNumber(UnitField::Side)]
            << " field " << f + UnitData.LBound(2) << ": " << units[i].second[f] << " -> " << now.units[i].second[f]
            << "; ";
          ++shown;
        }
    for (std::size_t i = 0; i < funds.size() && i < now.funds.size(); ++i)
      if (funds[i] != now.funds[i])
        s << "the funds of nation " << funds[i].first << ": " << funds[i].second << " -> " << now.funds[i].second
          << "; ";
    return s.str();
  }
};

class ActingSide : public testing::WholeGameFixture {
 protected:
  ActingSide() : WholeGameFixture(20261217u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CopyShippedCampaignSave();
  }
  void TearDown() override {
    if (ReviewWindow().IsLoaded()) ReviewWindow().Unload();
    if (StrategicView().IsLoaded()) StrategicView().Unload();
    WholeGameFixture::TearDown();
  }

  void Hover() { MainWindow().Picture1_MouseMove(0, 0, 10, 10); }

  // The acting nation is one of the side to move whenever a person's act is taken.
  void ExpectActingNationOfSide(const std::string& when) {
    ++nationChecks_;
    if (!PersonsPhase()) return;
    EXPECT_TRUE(NationOfSideToMove(CurNation))
        << when << ": the acting nation " << CurNation << " is of side "
        << (NationSide.InBounds(CurNation) ? NationSide(CurNation) : -1) << ", the side to move is " << CurSide;
  }

  // An act of a person that is not the end of the side: afterwards no unit and no funds
  // of another side have changed, and the acting nation is of the side to move.
  void Watch(const std::string& what, const std::function<void()>& act) {
    const int side = CurSide, turn = TurnNumber;
    const std::string scenario = ScenarioFile;
    const OtherSides before = OtherSides::Take();
    act();
    ++acts_;
    ExpectActingNationOfSide(what);
    if (CurSide == side && TurnNumber == turn && ScenarioFile == scenario && MainWindowLoaded()) {
      const std::string changed = before.Differences(OtherSides::Take());
      EXPECT_TRUE(changed.empty()) << what << " (turn " << turn << ", side " << side << "): " << changed;
    }
  }

  // A unit of another side than the side to move, in play, with strength; 0 when none.
  static int UnitOfAnotherSide(int skip = 0) {
    int seen = 0;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) != CurSide && UnitInPlay(u) && UnitData(u, UnitField::Strength) > 0 &&
          seen++ >= skip)
        return u;
    return 0;
  }

  // Every act a person may aim at a unit, by key, button and list row.
  std::vector<std::pair<std::string, std::function<void()>>> UnitActs() {
    return {
        {"Space", [this] { Press(ui::vbKeySpace); }},
        {"M", [this] { Press('M'); }},
        {"F", [this] { Press('F'); }},
        {"T", [this] { Press('T'); }},
        {"shift C", [this] { Press('C', 1); }},
        {"the mount button", [this] { Button(2); }},
        {"the embark button", [this] { Button(3); ClickRight(); }},
        {"the disband button", [this] { Button(7); }},
        {"the replacements buttons", [this] { Button(9); Button(11); }},
        {"the resupply button", [this] { Button(10); }},
        {"the hold button", [this] { Button(30); }},
        {"the automatic move button", [this] { Button(31); }},
        {"the Go To button and a click", [this] {
           Button(29);
           ClickHex(MapMaxCol / 2, MapMaxRow / 2);
         }},
    };
  }

  // The nation rows of the main window and of the force review (when it is open), each
  // clicked, then N.
  void ClickNationRows(const std::string& when) {
    Form1& f = MainWindow();
    for (int i = 0; i < f.List1.ListCount(); ++i)
      Watch(when + ", the main window's nation row " + std::to_string(i) + " and N", [&] {
        session_.Select(f.List1, i);
        Press('N');
      });
    if (ReviewWindow().IsLoaded())
      for (int i = 0; i < ReviewWindow().List1.ListCount(); ++i)
        Watch(when + ", the force review's nation row " + std::to_string(i) + " and N", [&] {
          session_.Select(ReviewWindow().List1, i);
          Press('N');
        });
    if (StrategicView().IsLoaded())
      Watch(when + ", N in the Strategic View", [&] { session_.PressKey(StrategicView(), 'N', 0); });
  }

  // The person's round of acts in the side's phase: picks by N, B and the nation rows,
  // then every unit act once with the side's own pick and once with another side's unit
  // left current.
  void PersonTries(const std::string& when) {
    if (!MainWindowLoaded() || GameOver != 0) return;
    ExpectActingNationOfSide(when + ", before any act");
    Watch(when + ", N", [&] { Press('N'); });
    Watch(when + ", B", [&] { Press('B'); });
    ClickNationRows(when);
    for (const auto& [name, unitAct] : UnitActs()) {
      // A plain variable, not a structured binding: the watched lambda below uses it.
      const std::function<void()>& act = unitAct;
      if (!MainWindowLoaded() || GameOver != 0) return;
      const int other = UnitOfAnotherSide(acts_ % 3);
      if (other == 0) continue;
      Watch(when + ", " + name + " with unit " + std::to_string(other) + " of side " +
                std::to_string(UnitData(other, UnitField::Side)) + " left current",
            [&] {
              CurUnit = static_cast<int16_t>(other);
              act();
            });
      ++aimedAtOthers_;
    }
  }

  // The side's windows left open into the End.
  void OpenTheSidesWindows() {
    Button(17);  // the force review
    Button(18);  // the casualty viewer
    if (StrategicViewOn == 0) Press('Z');
  }

  int acts_ = 0, aimedAtOthers_ = 0, nationChecks_ = 0;
};

TEST_F(ActingSide, NoKeyButtonOrListActsForAnotherSideInHotSeatOrAgainstTheComputer) {
  for (const Players players : {Players::People, Players::FirstSideAPerson}) {
    const std::string who = players == Players::People ? "hot seat" : "against the computer";
    SCOPED_TRACE(who);
    ASSERT_TRUE(OpenFromTitle("duel.scn", players));
    ScenarioTurns = 4;
    Hover();  // the first move of the mouse over the map starts the game
    ASSERT_EQ(TurnNumber, 1);
    bool loaded = false;
    for (int ends = 0; GameOver == 0 && TurnNumber <= 3 && ends < 12; ++ends) {
      const std::string when = who + ", turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide);
      PersonTries(when);
      if (HasFatalFailure()) return;
      OpenTheSidesWindows();
      // The End by the key and by the button, in turn.
      if (ends % 2 == 0)
        Press('E');
      else
        Button(25);
      const std::string after = who + ", after the End of " + when;
      ExpectActingNationOfSide(after);
      PersonTries(after);
      if (TurnNumber == 2 && !loaded) {
        // A save, then the save of the other side opened from the title with the
        // windows still open.
        Press(ui::vbKeyF5);
        OpenTheSidesWindows();
        const int other = players == Players::People ? 3 - CurSide : CurSide;
        if (fs::exists(root_ / "sav" / ("autosav" + std::to_string(other) + ".sav"))) {
          ASSERT_TRUE(OpenSaveFromTitle("autosav" + std::to_string(other) + ".sav"));
          Hover();
          PersonTries(who + ", after a load of side " + std::to_string(other) + "'s save");
          loaded = true;
        }
      }
    }
    EXPECT_GE(TurnNumber, 3);
    // A new game from the title with the last game's windows left open.
    OpenTheSidesWindows();
    ASSERT_TRUE(OpenFromTitle("duel.scn", players));
    Hover();
    PersonTries(who + ", in a new game");
    MainWindow().Unload();
  }
  EXPECT_GT(aimedAtOthers_, 100);
  std::printf("[ game     ] duel, who acts: %d acts of a person watched, %d aimed at another side's unit\n", acts_,
              aimedAtOthers_);
}

TEST_F(ActingSide, AtBothTurnZerosOfTheSampleCampaignOnlyTheSideToMoveActs) {
  // The campaign from the title, both sides given to people, so that both sides' turn 0
  // of the next scenario are a person's.
  OpenFromTheTitlesList(TitleScreen().Label7, "campaign.sav", Players::People, true);
  if (HasFatalFailure()) return;
  ASSERT_EQ(CampaignMode, -1);
  ASSERT_EQ(TurnNumber, 0);
  ExpectActingNationOfSide("the campaign's first turn 0, before any act");
  PersonTries("the campaign's first turn 0");
  Hover();
  // The first scenario to its end, both people pressing E.
  for (int ends = 0; ends < 4 * 11 && ScenarioFile == "duel.scn" && GameOver == 0; ++ends) {
    if (ends == 3) PersonTries("the campaign's duel, turn " + std::to_string(TurnNumber));
    Press('E');
  }
  ASSERT_EQ(ScenarioFile, "northern.scn");
  ASSERT_EQ(TurnNumber, 0);
  // The next scenario's turn 0: each person's side deploys in its turn.
  int sidesSeen = 0;
  for (int step = 0; step < 4 && TurnNumber == 0 && GameOver == 0; ++step) {
    Hover();
    if (TurnNumber != 0) break;
    const std::string when = "the Northern Front's turn 0, side " + std::to_string(CurSide);
    ExpectActingNationOfSide(when + ", before any act");
    ++sidesSeen;
    PersonTries(when);
    OpenTheSidesWindows();
    if (step % 2 == 0)
      Press('E');
    else
      Button(25);
    ExpectActingNationOfSide("after the End of " + when);
  }
  EXPECT_GE(sidesSeen, 1) << "no side's turn 0 was a person's";
  EXPECT_EQ(TurnNumber, 1);
  PersonTries("the Northern Front's first turn");
  std::printf("[ game     ] sample campaign, who acts: %d acts of a person watched, %d aimed at another side's unit\n",
              acts_, aimedAtOthers_);
}

}  // namespace
}  // namespace game

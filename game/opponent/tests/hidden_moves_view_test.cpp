// What a person sees of the computer's hidden moves: the map goes to a computer action
// and marks it only where the person's side sees the hex, the economy line and the line
// under the small scroll bar keep the person's side's figures through the computer's
// turn, a scenario opens with the people's view built by the person's own nation, and
// the economy line after a load shows the nation the side's start would show.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/tests/peoples_view_fixture.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/title_window.h"
#include "game/view/solver_labels.h"
#include "game/view/tests/sample_game.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

using testing::HiddenMovesView;

// The map goes to an action of the computer, and marks it, where the person's side sees
// the hex; while nobody plays, or in the person's own turn, it goes everywhere.
TEST_F(HiddenMovesView, TheMapGoesToAnActionOnlyWhereThePersonsSideSeesIt) {
  Open("duel.scn");
  struct Case {
    const char* what;
    bool personPlays;
    int sideToMove;
    uint8_t seenByPeople;
    bool goes;
  } const cases[] = {
      {"computer's turn, hex the person's side sees", true, 2, 1, true},
      {"computer's turn, hex the person's side does not see", true, 2, 0, false},
      {"computer's turn, hex seen from afar only", true, 2, 2, false},
      {"the person's own turn, hex out of sight", true, 1, 0, true},
      {"nobody plays, hex out of sight", false, 2, 0, true},
  };
  // A hex far from the view's corner, so that centring on it moves the view.
  const int col = MapMaxCol - 3, row = MapMaxRow - 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sides(c.personPlays ? 1u << 1 : 0u);
    CurSide = static_cast<int16_t>(c.sideToMove);
    CurNation = static_cast<int16_t>(ActingNation(CurSide));
    UpdateSpotting(1);
    SpotMap(0, col, row) = c.seenByPeople;
    MainWindow().HScroll1.SetValue(0);
    MainWindow().VScroll1.SetValue(0);
    ScrollCol = ScrollRow = 0;
    ShowActionHex(col, row);
    EXPECT_EQ(ScrollCol != 0 || ScrollRow != 0, c.goes) << "view at " << ScrollCol << "," << ScrollRow;
  }
}

// Through the computer's whole turn the economy line shows the person's side's figures
// and the line under the small scroll bar no move target of the computer's.
TEST_F(HiddenMovesView, TheLabelsKeepThePersonsFiguresThroughTheComputersTurn) {
  constexpr int kPersonsSide = 1;
  int looked = 0;
  bool looking = false;
  session.Backend().OnRefresh([&](const platform::headless::RefreshRecord& r) {
    if (looking || !MainWindowLoaded() || r.control != &MainWindow().Picture1 || CurSide == kPersonsSide ||
        AITurnRunning != -1)
      return;
    looking = true;
    ++looked;
    const int person = ActingNation(kPersonsSide);
    EXPECT_EQ(MainWindow().Label2.Caption(), EconomyTextOf(kPersonsSide, person)) << "picture " << looked;
    EXPECT_EQ(MainWindow().Label10.Caption().rfind("unit ", 0), std::string::npos)
        << "picture " << looked << ": " << MainWindow().Label10.Caption();
    looking = false;
  });
  Open("duel.scn");
  session.Backend().showsWindowsToAPerson = true;
  Sides(1u << kPersonsSide);
  CurSide = kPersonsSide;
  CurNation = static_cast<int16_t>(ActingNation(kPersonsSide));
  // The computer's nation holds other figures than the person's.
  const int computer = ActingNation(2);
  Prestige(computer) = static_cast<int32_t>(Prestige(CurNation) + 777);
  UpdateSpotting(1);
  // A first turn: the person's side has not shown its figures yet.
  MainWindow().Label2.SetCaption("");
  EndTurn();
  ASSERT_EQ(TurnNumber, 2);
  EXPECT_GT(looked, 0);
}

// A scenario opened for a person on the second side against the computer: the people's
// view, which the map shows through the computer's first turn, is that side's own sight
// (its units seen where they stand), not the sight of a nation left over from loading.
TEST_F(HiddenMovesView, AnOpenedScenarioBuildsThePeoplesViewWithThePersonsNation) {
  platform::files::CloseAll();
  platform::files::SetInstallFolder(testing::SampleFolder("OpenedScenarioPeoplesView"));
  constexpr int kPersonsSide = 2;
  session.OnModal<Form2>([&](Form2& f) {
    // The two alliances: the Axis to the computer, the Allies to the person.
    for (int side = 1; side <= 2; ++side) {
      session.Select(f.List1, side - 1);
      session.Click(f.Label2(side == kPersonsSide ? 0 : 1));
    }
    session.Click(f.Label4);
  });
  GameOver = 0;
  EmailGame = 0;
  ListMode = "scn";
  SelectedFile = "northern.scn";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  ASSERT_EQ(SideIsAI(kPersonsSide), 0);
  const int sweden = NationNamed("Sweden");
  ASSERT_GT(sweden, 0);
  int own = 0, ownSeen = 0, swedishFar = 0, swedishFarSeen = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) < kOnMap ||
        UnitData(u, UnitField::EntryTurn) > TurnNumber || !OnMap(col, row))
      continue;
    if (UnitData(u, UnitField::Side) == kPersonsSide) {
      ++own;
      ownSeen += SpotMap(0, col, row) == 1;
    } else if (UnitData(u, UnitField::Nation) == sweden) {
      // A Swedish unit beyond the sight of every unit of the person's side.
      bool far = true;
      for (int v = 1; v <= UnitCount && far; ++v)
        if (UnitData(v, UnitField::Side) == kPersonsSide && UnitData(v, UnitField::Strength) > 0 &&
            HexDistance(col, row, UnitData(v, UnitField::Col), UnitData(v, UnitField::Row)) <=
                UnitData(v, UnitField::SpottingRange))
          far = false;
      if (!far) continue;
      ++swedishFar;
      swedishFarSeen += SpotMap(0, col, row) == 1;
    }
  }
  ASSERT_GT(own, 0);
  ASSERT_GT(swedishFar, 0);
  EXPECT_EQ(ownSeen, own);
  EXPECT_EQ(swedishFarSeen, 0);
}

// After a load, the economy line shows the nation the side's start shows: its first
// nation that people play, not its lowest nation, which the computer runs.
TEST_F(HiddenMovesView, AnOpenedSavedGameShowsTheFiguresOfTheSidesActingNation) {
  Open("northern.scn");
  constexpr int kAllies = 2;
  Sides(1u << kAllies);
  const int france = NationNamed("France"), britain = NationNamed("Britain");
  ASSERT_EQ(NationSide(france), kAllies);
  ASSERT_EQ(NationSide(britain), kAllies);
  ASSERT_LT(france, britain);
  // France is the computer's; Britain, a later nation of the side, the person's.
  NationAI(france) = PoliticalAI(france) = StrategicAI(france) = TacticalAI(france) = 1;
  Prestige(france) = 111;
  Prestige(britain) = 222;
  CurSide = kAllies;
  CurNation = static_cast<int16_t>(britain);
  UpdateSpotting(1);
  ASSERT_EQ(ActingNation(kAllies), britain);
  ASSERT_TRUE(Save_Game("\\sav\\acting.sav"));
  MainWindow().Unload();
  CurNation = 0;
  ListMode = "sav";
  SelectedFile = "acting.sav";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  ASSERT_EQ(CurSide, kAllies);
  EXPECT_EQ(CurNation, britain);
  EXPECT_EQ(MainWindow().Label2.Caption(), EconomyTextOf(kAllies, britain));
}

}  // namespace
}  // namespace game

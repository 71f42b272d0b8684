// Whole Border Duels in which the person leaves every window of the side or the game open
// (the force review, the casualty viewer, the objectives report, the Strategic View, the
// Unit Info window, the divisions window, the display options, the debug window and its
// unit editor, a message waiting for a Go To's hex) and then ends the side's turn by the
// E key or by the hourglass button, saves (F5) and loads that save, starts a new game
// from the title, or closes the main window, in hot seat and against the computer; or
// ends the last turn of a campaign's scenario, whose campaign step opens the next.
// Watched from outside, after each end: every window of the side or the game is closed,
// the Strategic View (which stays open from one side's turn to the next) shows the
// picture the side to move would see on opening it afresh, and the clicks and keys of
// every window still open leave the acting nation and the current unit the side to
// move's.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/commands/divisions_window.h"
#include "game/commands/main_window_services.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_info_window.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/casualty_window.h"
#include "game/screens/debug_window.h"
#include "game/screens/force_review_window.h"
#include "game/screens/objectives_report_window.h"
#include "game/screens/unit_editor_window.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

namespace ui = platform::ui;

// The windows of a side or of the game that a person opens.
enum class Window {
  Review, Casualties, Report, StrategicView, UnitInfo, Divisions, DisplayOptions, Debug, UnitEditor, Message,
  Count
};
constexpr int kWindows = static_cast<int>(Window::Count);
const char* Name(Window w) {
  constexpr const char* kNames[kWindows] = {"the force review",   "the casualty viewer", "the objectives report",
                                            "the Strategic View", "the Unit Info window", "the divisions window",
                                            "the display options", "the debug window",   "the unit editor",
                                            "the Go To's message"};
  return kNames[static_cast<int>(w)];
}
ui::Form& FormOf(Window w) {
  switch (w) {
    case Window::Review: return ReviewWindow();
    case Window::Casualties: return CasualtyWindow();
    case Window::Report: return ReportWindow();
    case Window::StrategicView: return StrategicView();
    case Window::UnitInfo: return UnitInfoWindow();
    case Window::Divisions: return DivisionsWindow();
    case Window::DisplayOptions: return DisplayOptions();
    case Window::Debug: return DebugWindow();
    case Window::UnitEditor: return UnitEditorWindow();
    default: return MessageWindow();
  }
}
bool Up(Window w) { return FormOf(w).IsLoaded() && FormOf(w).VisibleValue(); }

// How the side's turn or the game ends.
enum class Ending { EKey, Hourglass, SaveAndLoad, NewGameFromTitle, MainWindowClosed, CampaignStep };
const char* Name(Ending e) {
  switch (e) {
    case Ending::EKey: return "the E key";
    case Ending::Hourglass: return "the hourglass button";
    case Ending::SaveAndLoad: return "F5 and a load of that save";
    case Ending::NewGameFromTitle: return "a new game from the title";
    case Ending::MainWindowClosed: return "the main window's close";
    default: return "the E key at a campaign scenario's last turn";
  }
}
bool EndsTheGame(Ending e) { return e != Ending::EKey && e != Ending::Hourglass; }

std::vector<uint32_t> Pixels(const platform::gdi::Surface& s) {
  return std::vector<uint32_t>(s.Pixels(), s.Pixels() + static_cast<std::size_t>(s.Width()) * s.Height());
}

class WholeGamesSideWindows : public testing::WholeGameFixture {
 protected:
  WholeGamesSideWindows() : WholeGameFixture(20261217u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
  }
  void TearDown() override {
    for (int k = 0; k < kWindows; ++k)
      if (FormOf(static_cast<Window>(k)).IsLoaded()) FormOf(static_cast<Window>(k)).Unload();
    UnitInfoOn = 0;
    WholeGameFixture::TearDown();
  }

  // A new duel from the title, its first side to move.
  bool NewDuel(Players players) {
    if (!OpenFromTitle("duel.scn", players)) return false;
    EndTurn();  // the first move of the mouse over the map starts the game
    return CurSide >= 1;
  }

  static int OwnUnit() {
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == CurSide && UnitInPlay(u) && UnitData(u, UnitField::Moved) == 0 &&
          UnitData(u, UnitField::MaxStrength) > 1)
        return u;
    return 0;
  }
  void HoverHex(int col, int row) {
    int x = 0, y = 0;
    HexToPixel(col, row, x, y);
    session_.MouseMove(MainWindow().Picture1, 0, 0, static_cast<float>(x + HexColStep / 2 - ScrollCol * HexColStep),
                       static_cast<float>(y + HexRowStep / 2 - ScrollRow * HexRowStep));
  }

  // Every window of the side and the game opened as a person opens it; the ones that
  // came up are noted.
  void OpenEveryWindow(const std::string& when) {
    const int u = OwnUnit();
    ASSERT_GT(u, 0) << when;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    // The debug window (F12, shown at the next move over the map), its unit editor, and
    // the debug window again.
    Press(ui::vbKeyF12);
    HoverHex(col, row);
    if (DebugWindow().IsLoaded()) session_.Click(DebugWindow().Label9);
    Press(ui::vbKeyF12);
    HoverHex(col, row);
    // The Unit Info window shows the unit under the pointer once the button lit it.
    PickByClick(u);
    if (UnitInfoOn == 0) Button(15);
    HoverHex(col, row);
    Button(18);          // the casualty viewer
    Press(ui::vbKeyF6);  // the divisions window
    Press(ui::vbKeyF1);  // the display options
    // A Go To waits for its hex with its message up (a click on the map would close the
    // Strategic View).
    PickByClick(u);
    Button(29);
    Press('Z');          // the Strategic View
    Button(17);          // the force review (every press of the bar closes it first)
    Press(ui::vbKeyF4);  // the objectives report
    for (int k = 0; k < kWindows; ++k) {
      const Window w = static_cast<Window>(k);
      if (!Up(w)) ADD_FAILURE() << when << ": " << Name(w) << " did not open";
    }
    strategicBefore_ = Pixels(MainWindow().Picture2.hDC());
  }

  void End(Ending e, Players players) {
    switch (e) {
      case Ending::EKey: Press('E'); break;
      case Ending::Hourglass: Button(25); break;
      case Ending::SaveAndLoad: {
        const std::string save = "autosav" + std::to_string(CurSide) + ".sav";
        Press(ui::vbKeyF5);
        ASSERT_TRUE(OpenSaveFromTitle(save)) << save;
        break;
      }
      case Ending::NewGameFromTitle: ASSERT_TRUE(NewDuel(players)); break;
      case Ending::MainWindowClosed: session_.Close(MainWindow()); break;
    }
  }

  // The acting nation and the current unit are the side to move's (or none).
  static std::string WhoActs() {
    if (CurSide < 1 || CurSide > SideCount) return {};
    std::string s;
    if (CurNation > 0 && SideOfNation(CurNation) != CurSide)
      s += "the acting nation " + std::to_string(CurNation) + " is of side " + std::to_string(SideOfNation(CurNation)) + "; ";
    if (IsUnit(CurUnit) && UnitData(CurUnit, UnitField::Side) != CurSide)
      s += "the current unit " + std::to_string(CurUnit) + " is of side " +
           std::to_string(UnitData(CurUnit, UnitField::Side)) + "; ";
    return s;
  }

  // Every click and key of the windows still open.
  void ClickEveryOpenWindow(const std::string& when) {
    auto watch = [&](const char* what) {
      const std::string wrong = WhoActs();
      EXPECT_TRUE(wrong.empty()) << when << ", then " << what << ": " << wrong;
      ++clicks_;
    };
    if (Up(Window::StrategicView)) {
      Form18& v = StrategicView();
      session_.PressKey(v, 'N');
      watch("N in the Strategic View");
      if (v.IsLoaded()) session_.PressKey(v, 'B');
      watch("B in the Strategic View");
      if (v.IsLoaded()) session_.MouseDownAt(v, 20, 20);
      watch("a click on the Strategic View");
      for (int i = 0; v.IsLoaded() && i < v.List1.ListCount(); ++i) {
        session_.Select(v.List1, i);
        watch("a country of the Strategic View");
      }
    }
    if (Up(Window::DisplayOptions)) {
      ZoomOpt& o = DisplayOptions();
      for (int i = 0; o.IsLoaded() && i < 18; ++i) session_.Click(o.Label3(i));
      for (int i = 0; o.IsLoaded() && i < 3; ++i) session_.Click(o.Label4(i));
      if (o.IsLoaded()) session_.Click(o.Label1);
      watch("the display options' labels");
    }
    for (int k = 0; k < kWindows; ++k) {
      const Window w = static_cast<Window>(k);
      if (w != Window::StrategicView && w != Window::DisplayOptions && Up(w))
        ADD_FAILURE() << when << ": " << Name(w) << " is still open";
    }
  }

  void CheckAfter(Ending e, const std::string& when) {
    for (int k = 0; k < kWindows; ++k) {
      const Window w = static_cast<Window>(k);
      const bool stays = !EndsTheGame(e) && (w == Window::StrategicView || w == Window::DisplayOptions);
      if (!stays) EXPECT_FALSE(Up(w)) << when << ": " << Name(w) << " is still open";
    }
    EXPECT_FALSE(MainWindowLoaded() && MainWindow().Label9.Visible()) << when << ": the unit info label shows";
    if (!EndsTheGame(e)) {
      ASSERT_TRUE(MainWindowLoaded()) << when;
      EXPECT_TRUE(Up(Window::StrategicView)) << when << ": the Strategic View closed at the End";
      // What the window shows now is the strategic picture of this moment...
      Form18& v = StrategicView();
      const std::vector<uint32_t> shown = Pixels(v.hDC());
      const std::vector<uint32_t> picture = Pixels(MainWindow().Picture2.hDC());
      v.Blit18();
      EXPECT_EQ(Pixels(v.hDC()), shown) << when << ": the Strategic View shows another picture than its own";
      // ...and that picture is the one the side to move sees on opening the window afresh.
      session_.PressKey(v, 'Z');  // its own close
      ASSERT_FALSE(v.IsLoaded()) << when;
      Press('Z');
      ASSERT_TRUE(Up(Window::StrategicView)) << when;
      EXPECT_EQ(Pixels(MainWindow().Picture2.hDC()), picture)
          << when << ": the Strategic View shows side " << CurSide << " another picture than its own";
      if (picture != strategicBefore_) ++redrawn_;
      ++turnEnds_;
    }
    ClickEveryOpenWindow(when);
  }

  void Play(Players players, const char* who) {
    ASSERT_TRUE(NewDuel(players));
    const Ending endings[] = {Ending::EKey,        Ending::Hourglass,        Ending::EKey,
                              Ending::SaveAndLoad, Ending::NewGameFromTitle, Ending::Hourglass,
                              Ending::MainWindowClosed};
    for (const Ending e : endings) {
      if (!MainWindowLoaded()) ASSERT_TRUE(NewDuel(players));
      const std::string when = std::string(who) + ", turn " + std::to_string(TurnNumber) + ", side " +
                               std::to_string(CurSide) + ", every window open, then " + Name(e);
      OpenEveryWindow(when);
      if (HasFatalFailure()) return;
      End(e, players);
      if (HasFatalFailure()) return;
      CheckAfter(e, when);
      if (HasFatalFailure()) return;
      ++ends_;
    }
    // The picture the Strategic View showed the side before was another one.
    EXPECT_GT(redrawn_, 0) << who;
    std::printf("[ game     ] duel, %s: %d ends with all %d windows open (%d of them the side's turn), %d "
                "Strategic View pictures built again, %d clicks in windows left open\n",
                who, ends_, kWindows, turnEnds_, redrawn_, clicks_);
  }

  int ends_ = 0, clicks_ = 0, redrawn_ = 0, turnEnds_ = 0;
  std::vector<uint32_t> strategicBefore_;
};

// The sample campaign's duel, its first turn made its last: the E key ends it, and the
// campaign step opens the northern front, a game of its own.
TEST_F(WholeGamesSideWindows, TheCampaignStepEndsEveryWindowOfTheScenarioBefore) {
  CopyShippedCampaignSave();
  if (HasFatalFailure()) return;
  OpenFromTheTitlesList(TitleScreen().Label7, "campaign.sav", players_, false);
  if (HasFatalFailure()) return;
  ASSERT_EQ(CampaignMode, -1);
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts it
  ASSERT_EQ(TurnNumber, 1);
  ASSERT_EQ(ScenarioFile, "duel.scn");
  ScenarioTurns = TurnNumber;
  const std::string when = "the campaign's duel, its last turn, every window open, then the E key";
  OpenEveryWindow(when);
  if (HasFatalFailure()) return;
  Press('E');
  ASSERT_EQ(ScenarioFile, "northern.scn") << "no campaign step";
  ASSERT_EQ(TurnNumber, 0);
  CheckAfter(Ending::CampaignStep, when);
}

TEST_F(WholeGamesSideWindows, HotSeatEveryWindowOfTheSideEndsWithItsTurnAndItsGame) {
  Play(Players::People, "hot seat");
}

TEST_F(WholeGamesSideWindows, AgainstTheComputerEveryWindowOfTheSideEndsWithItsTurnAndItsGame) {
  Play(Players::FirstSideAPerson, "against the computer");
}

}  // namespace
}  // namespace game

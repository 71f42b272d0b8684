// The debug window: its opening, the edits of funds, reserves, date, turn and the
// computer-opponent value as a table of cases, the switch, the reset, the scenario
// writer's name controls and overwrite question, and the tools it hands over to.

#include "game/screens/debug_window.h"

#include <gtest/gtest.h>

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/screens/tests/screens_fixture.h"
#include "game/screens/unit_editor_window.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/map_state.h"
#include "game/world/objective_fields.h"

namespace game {
namespace {

using namespace game::testing;
namespace ui = platform::ui;

class DebugWindowTest : public ScreensWorld {
 protected:
  void SetUp() override {
    ScreensWorld::SetUp();
    // The window's edits are a person's: side 1 is a person's, in its phase.
    SideIsAI(1) = 0;
    SideName(1) = "Axis";
    SideName(2) = "Allies";
    SidePrestige(1) = 111;
    SidePrestige(2) = 222;
    // Only nation 1 gets reserves, so a box reading 0 for nation 3 and 50 for nation 1 shows which
    // entry was read.
    FuelReserve.Redim(basic::Dim(0, 3));
    AmmoReserve.Redim(basic::Dim(0, 3));
    FuelReserve(1) = 50;
    AmmoReserve(1) = 60;
    NationAI.Redim(basic::Dim(0, 3));
    NationAI(2) = 4;
    RailPointsUsed.Redim(basic::Dim(0, 3));
    GameDay = 10;
    DebugLevel = 11;
    DialogMode = 0;
    MapFileName = "little.map";
    StrategicMapFile = "little.bmp";
    ScenarioFolder = "\\scenario\\";
  }
  void TearDown() override {
    // Both windows may still be open when a test ends: the last test leaves the unit editor
    // showing.
    DebugWindow().Unload();
    UnitEditorWindow().Unload();
    ScreensWorld::TearDown();
  }
  Form11& Open() {
    Form11& w = DebugWindow();
    w.Show();
    return w;
  }
  // Selects a nation by its list line.
  void Choose(Form11& w, int nation) {
    // List lines count from 0 and ActiveNationList from 1, hence the i + 1.
    for (int i = 0; i < w.List1.ListCount(); ++i)
      if (ActiveNationList(i + 1) == nation) w.List1.SetListIndex(i);
    // A failed ASSERT leaves only this helper; the calling test goes on with the wrong nation
    // selected.
    ASSERT_EQ(w.SelectedNation, nation);
  }
};

TEST_F(DebugWindowTest, OpensOnTheActingNation) {
  CurNation = 7;  // beyond the nations: nation 0
  FreeSetupMode = -1;
  Form11& w = Open();
  EXPECT_EQ(w.Caption(), "Debug Testing Etc");
  EXPECT_EQ(CurNation, 0);
  EXPECT_EQ(w.SelectedNation, 0);
  EXPECT_EQ(w.Text2.Text(), "3");
  EXPECT_EQ(w.Text3.Text(), "10");
  EXPECT_EQ(w.Text4.Text(), "1942");
  EXPECT_EQ(w.Text5.Text(), "1");
  // Opening writes the switch as True or False, while pressing it writes ON or OFF. The stored
  // value is -1 for on and 0 for off.
  EXPECT_EQ(w.Command1.Caption(), "True");
  EXPECT_EQ(w.List1.ListCount(), 3);
  EXPECT_FALSE(w.Text6.Visible());
  EXPECT_FALSE(w.Label21(0).Visible());
  // Setting the button's value to true acts as a press, so its click handler has run by the next
  // line.
  w.Command1.SetValue(true);
  EXPECT_EQ(FreeSetupMode, 0);
  EXPECT_EQ(w.Command1.Caption(), "OFF");
  w.Command1.SetValue(true);
  EXPECT_EQ(FreeSetupMode, -1);
  EXPECT_EQ(w.Command1.Caption(), "ON");
  w.Unload();
  // SetUp left the level at 11; closing the window is what clears it.
  EXPECT_EQ(DebugLevel, 0);
  FreeSetupMode = 0;  // as every end of turn leaves it
  EXPECT_EQ(Open().Command1.Caption(), "False");
}

TEST_F(DebugWindowTest, NationBoxesFollowTheProductionRule) {
  struct Case {
    int rule;
    int nation;
    const char* funds;
    const char* fuel;
  };
  // Rule 0 shows the side's funds: 111 for nation 2 of side 1, 222 for nation 3 of side 2. Rule 1
  // shows the nation's own, 1000 or 700. Under rule 2 the funds and fuel boxes are not filled and
  // keep their initial texts, while the opponent value is shown under all three rules.
  for (Case c : {Case{0, 2, "111", "50"}, Case{0, 3, "222", "0"}, Case{1, 1, "1000", "50"},
                 Case{1, 3, "700", "0"}, Case{2, 1, "Text1", "Text8"}}) {
    SCOPED_TRACE(std::to_string(c.rule) + "/" + std::to_string(c.nation));
    PrestigeProduction = static_cast<int16_t>(c.rule);
    Form11& w = Open();
    Choose(w, c.nation);
    EXPECT_EQ(w.Text7.Text(), NationName(c.nation));
    EXPECT_EQ(w.Text1.Text(), c.funds);
    EXPECT_EQ(w.Text8.Text(), c.fuel);
    EXPECT_EQ(w.Text12.Text(), std::to_string(NationAI(c.nation)));
    w.Unload();
  }
}

TEST_F(DebugWindowTest, SaveChangesWritesWhatFitsItsField) {
  struct Case {
    const char* day;
    const char* month;
    const char* year;
    const char* funds;
    int wantDay, wantMonth, wantYear;
    int32_t wantFunds;
  };
  // A refused date part keeps its old value: day 30 is taken, but 31 and 0 leave 10. Halves round
  // to the even number, so "1.5" gives 2 while "6.5" gives 6 and "2.5" gives 2. Funds are never
  // refused here: "abc" is stored as 0 and "1e12" is held at 2147483647, the largest 32-bit value.
  for (Case c :
       {Case{"30", "12", "1943", "5000", 30, 12, 1943, 5000},
        Case{"31", "13", "0", "abc", 10, 3, 1942, 0}, Case{"0", "0", "-5", "2.5", 10, 3, 1942, 2},
        Case{"1.5", "6.5", "99999", "1e12", 2, 6, 1942, 2147483647}}) {
    SCOPED_TRACE(std::string(c.day) + " " + c.month + " " + c.year + " " + c.funds);
    // The old date must be put back for each case, since a refusal is recognised by 10, 3 and 1942
    // still standing.
    GameDay = 10;
    GameMonth = 3;
    GameYear = 1942;
    PrestigeProduction = 1;
    Form11& w = Open();
    Choose(w, 1);
    w.Text3.SetText(c.day);
    w.Text2.SetText(c.month);
    w.Text4.SetText(c.year);
    w.Text1.SetText(c.funds);
    // The same fuel is entered in each case, to show that a refused date part does not stop the
    // other boxes from being saved.
    w.Text8.SetText("77");
    session_.Click(w.Label18);
    EXPECT_EQ(GameDay, c.wantDay);
    EXPECT_EQ(GameMonth, c.wantMonth);
    EXPECT_EQ(GameYear, c.wantYear);
    EXPECT_EQ(Prestige(1), c.wantFunds);
    EXPECT_EQ(FuelReserve(1), 77);
    // The year in these cases is 1942 or 1943, so the value expected is 1945 each time.
    EXPECT_EQ(StartYear, std::max<int>(1945, GameYear));
    w.Unload();
  }
  // Under production rule 0 the side's funds; under rule 2 only the date.
  PrestigeProduction = 0;
  Form11& w = Open();
  // Nation 3 belongs to side 2, so under rule 0 its funds box is written to SidePrestige(2).
  Choose(w, 3);
  w.Text1.SetText("333");
  session_.Click(w.Label2);  // save and close
  EXPECT_EQ(SidePrestige(2), 333);
  EXPECT_FALSE(w.IsLoaded());
  PrestigeProduction = 2;
  // Read before the save, so that the comparison below shows the nation's funds untouched although
  // the date was saved.
  const int32_t funds = Prestige(1);
  Form11& again = Open();
  again.Text3.SetText("20");
  session_.Click(again.Label18);
  EXPECT_EQ(GameDay, 20);
  EXPECT_EQ(Prestige(1), funds);
  EXPECT_EQ(SidePrestige(2), 333);
}

TEST_F(DebugWindowTest, TurnBoxAndOpponentValue) {
  Form11& w = Open();
  w.Text5.SetText("");
  session_.Type(w.Text5, "12");
  EXPECT_EQ(TurnNumber, 12);
  // Two backspaces take "12" to "1" and then to nothing. The turn stays at 1 with the box empty,
  // whereas a typed "0" below is taken as turn 0.
  session_.Type(w.Text5, "\b\b");  // emptied on the way to another number
  EXPECT_EQ(TurnNumber, 1);
  session_.Type(w.Text5, "0");
  EXPECT_EQ(TurnNumber, 0);

  Choose(w, 2);
  struct Case {
    const char* text;
    int want;
    bool message;
  };
  // The cases build on each other, as a refused text leaves the value the last accepted one set.
  // "9.4" rounds to 9 and is stored; "9.5" rounds to 10, above the highest value, so 9 stays;
  // after "1" is stored, "x" leaves 1.
  for (Case c : {Case{"9.4", 9, false}, Case{"9.5", 9, true}, Case{"0", 9, true},
                 Case{"1", 1, false}, Case{"x", 1, true}}) {
    SCOPED_TRACE(c.text);
    session_.ClearRecords();
    w.Text12.SetText(c.text);
    session_.Click(w.Command3);
    EXPECT_EQ(NationAI(2), c.want);
    // This has to stop the test on a wrong count, because the next line reads the first box.
    ASSERT_EQ(session_.MessageBoxes().size(), c.message ? 1u : 0u);
    if (c.message) EXPECT_EQ(session_.MessageBoxes()[0].prompt, OpponentValuesText());
  }
  const std::string values = OpponentValuesText();
  EXPECT_EQ(values.rfind("Sorry try one of these.\r1 - Buy Cheap\r", 0), 0u);
  EXPECT_NE(values.find("\r5 - buy tanks\r6 - \r7 - defensive\r8 - objective based\r"),
            std::string::npos);
  // The last 37 characters are exactly this line with its leading separator, so nothing follows
  // value 9.
  EXPECT_EQ(values.substr(values.size() - 37), "\r9 - buy divisions (alt div movement)");
}

TEST_F(DebugWindowTest, ObjectiveFinderCentresTheMapOnAListedObjective) {
  MakeMap(80, 60);
  ObjectiveCount = 2;
  Objectives.Redim(basic::Dim(0, 2), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  Objectives(1, ObjectiveField::Col) = 2;
  Objectives(1, ObjectiveField::Row) = 2;
  Objectives(2, ObjectiveField::Col) = 70;
  Objectives(2, ObjectiveField::Row) = 50;
  // The view of the sample's hex geometry, on a map of one window.
  TileWidth = 60;
  TileHeight = 50;
  HexColStep = 45;
  HexRowStep = 50;
  ScrollState = 0;
  SectorCount = 1;
  AITurnRunning = 0;
  MainWindow().Load();
  LoadMapGraphics();
  Form11& w = Open();
  const int startCol = ScrollCol, startRow = ScrollRow;
  // With two objectives, 0 lies below the first number, 3 above the last, and "x" is no number;
  // none of them may move the view.
  for (const char* refused : {"0", "3", "x"}) {
    w.Text11.SetText(refused);
    session_.Click(w.Command2);
    EXPECT_EQ(ScrollCol, startCol) << refused;
    EXPECT_EQ(ScrollRow, startRow) << refused;
  }
  w.Text11.SetText("2");
  session_.Click(w.Command2);
  // The scroll position is the view's corner, not its centre, so it lies short of hex (70,50).
  // Loose bounds are enough to show that the view went there and, for objective 1 at column 2,
  // came back.
  EXPECT_GE(ScrollCol, 30);
  EXPECT_GE(ScrollRow, 20);
  w.Text11.SetText("1");
  session_.Click(w.Command2);
  EXPECT_LT(ScrollCol, 10);
  // This fixture's own TearDown closes only the debug and editor windows, so the main window is
  // closed here.
  MainWindow().Unload();
}

TEST_F(DebugWindowTest, ResetClearsTheMarksOfEveryUnit) {
  CurNation = 2;
  // Only the acting nation's count is cleared: nation 2 goes from 5 to 0 while nation 1 keeps its
  // 6.
  RailPointsUsed(2) = 5;
  RailPointsUsed(1) = 6;
  for (int k = 0; k < 3; ++k) {
    const int u = AddEquippedUnit(kRifles);
    UnitData(u, UnitField::Moved) = 1;
    UnitData(u, UnitField::Fired) = 1;
    UnitData(u, UnitField::MovesUsed) = 3;
    // The reset takes each unit's order from the low byte of this field. Unit 1 holds 0x102 and
    // gets 2, unit 2 holds 0x103 and gets 3, which is the 1 + u checked below.
    UnitData(u, UnitField::BombLoad) = static_cast<int16_t>(0x102 + k);
  }
  Form11& w = Open();
  w.Command4.SetValue(true);
  EXPECT_EQ(RailPointsUsed(2), 0);
  EXPECT_EQ(RailPointsUsed(1), 6);
  // The order table must reach the last unit before the loop may index it.
  ASSERT_EQ(UnitOrd.UBound(1), UnitCount);
  for (int u = 1; u <= 3; ++u) {
    EXPECT_EQ(UnitData(u, UnitField::Moved), 0);
    EXPECT_EQ(UnitData(u, UnitField::Fired), 0);
    EXPECT_EQ(UnitData(u, UnitField::MovesUsed), 0);
    EXPECT_EQ(UnitOrd(u), 1 + u);
  }
}

TEST_F(DebugWindowTest, SaveAsNewScenarioAsksBeforeReplacingEitherFile) {
  Form11& w = Open();
  // This only opens the name box with its default name. Label21(0) then saves and Label21(1)
  // cancels.
  w.Label20_Click();
  EXPECT_TRUE(w.Text6.Visible());
  EXPECT_EQ(w.Text6.Text(), "newscen");
  session_.Click(w.Label21(0));
  EXPECT_TRUE(fs::exists(dir_ / "scenario" / "newscen.oob"));
  EXPECT_TRUE(session_.MessageBoxes().empty());
  EXPECT_FALSE(w.Text6.Visible());

  struct Case {
    const char* existing;  // the one file of the name already there
    int answer;
    bool replaced;
  };
  // Either file alone is enough to raise the question, and it is asked once.
  for (Case c : {Case{"old.scn", ui::vbNo, false}, Case{"old.oob", ui::vbNo, false},
                 Case{"old.scn", ui::vbYes, true}}) {
    SCOPED_TRACE(std::string(c.existing) + (c.answer == ui::vbYes ? " yes" : " no"));
    // Both files go first, since an earlier case may have left or written them; then exactly one
    // is there.
    fs::remove(dir_ / "scenario" / "old.scn");
    fs::remove(dir_ / "scenario" / "old.oob");
    WriteFile(dir_ / "scenario" / c.existing, "kept");
    session_.ClearRecords();
    // The answer has to be waiting before the click, because the question is raised and answered
    // inside it.
    session_.AnswerMsgBox(c.answer);
    w.Label20_Click();
    w.Text6.SetText("old");
    session_.Click(w.Label21(0));
    ASSERT_EQ(session_.MessageBoxes().size(), 1u);
    EXPECT_EQ(session_.MessageBoxes()[0].prompt,
              "There is already a file with this name.\rOver write the old file ?");
    // A first byte of 'k' is the start of "kept", meaning that the old file was left alone.
    EXPECT_EQ(std::ifstream(dir_ / "scenario" / c.existing).get() == 'k', !c.replaced);
  }
  // Cancel writes nothing; an empty name is refused with a message.
  w.Label20_Click();
  w.Text6.SetText("other");
  session_.Click(w.Label21(1));
  EXPECT_FALSE(fs::exists(dir_ / "scenario" / "other.scn"));
  session_.ClearRecords();
  w.Label20_Click();
  w.Text6.SetText("");
  session_.Click(w.Label21(0));
  EXPECT_EQ(session_.MessageBoxes().size(), 1u);
}

TEST_F(DebugWindowTest, HandsOverToTheOtherTools) {
  // This call opens the window by itself; the test only fetches it and never calls Show.
  ShowHoverDebugTables("Road Hexsides: 1", "Objective Info");
  Form11& w = DebugWindow();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Label3.Caption(), "Road Hexsides: 1");
  EXPECT_EQ(w.Label12.Caption(), "Objective Info");

  session_.Click(w.Label13);
  EXPECT_EQ(DepotPlacementMode, 1);
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_EQ(DebugLevel, 0);
  // The mode is a global that closing the window does not clear, so it is put back by hand before
  // the next tool.
  DepotPlacementMode = 0;

  AddEquippedUnit(kRifles);
  CurUnit = 1;
  Open();
  // The editor takes over the current unit, set to 1 above, and the debug window closes behind it.
  session_.Click(w.Label9);
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_TRUE(UnitEditorWindow().Visible());
  EXPECT_EQ(UnitEditorWindow().ShownUnit, 1);

  // A map that cannot be read again leaves the map in play and the mode word alone.
  Open();
  DialogMode = 0;
  MapFileName = "missing.map";
  session_.ClearRecords();
  // The read fails with one message, and the map in play keeps its last column of 5.
  w.Command5.SetValue(true);
  EXPECT_EQ(DialogMode, 0);
  EXPECT_EQ(ScenarioFolder, "\\scenario\\");
  EXPECT_EQ(session_.MessageBoxes().size(), 1u);
  EXPECT_EQ(MapMaxCol, 5);
}

}  // namespace
}  // namespace game

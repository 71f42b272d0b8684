// The title screen and the windows around a game's start, driven as a player drives
// them on the sample installation: listing and describing, opening scenarios and
// saved games, the AI options, saving, the game options, and the end of a game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <set>
#include <utility>
#include <vector>

#include "game/commands/campaign_deployment.h"
#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/view/bitmap_resources.h"
#include "game/screens/force_tables.h"
#include "game/screens/screens.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/game_options_window.h"
#include "game/setup/options_file.h"
#include "game/setup/save_window.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/setup/tests/oob_units.h"
#include "game/setup/title_window.h"
#include "game/view/tests/sample_game.h"
#include "game/world/hex_stacks.h"
#include "game/world/objective_fields.h"
#include "game/world/work_files.h"
#include "game/view/view_settings.h"
#include "game/world/options_state.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::headless::Session;

class TitleScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::files::CloseAll();
    folder_ = testing::SampleFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::files::SetInstallFolder(folder_);
    ListMode = "scn";
    SelectedFile.clear();
    CampaignMode = 0;
    EmailGame = 0;
    TurnNumber = 0;
    UnitListMode = 0;
    HexOutlinesOn = 0;
  }
  void TearDown() override {
    if (MainWindowLoaded()) MainWindow().Unload();
    if (TitleScreen().IsLoaded()) TitleScreen().Unload();
    platform::files::CloseAll();
  }
  // The title screen with the scenario list shown.
  Form4& Title() {
    Form4& t = TitleScreen();
    t.Show();
    session.Click(t.Label5);
    return t;
  }
  static int IndexOf(platform::ui::ListBox& list, const std::string& text) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == text) return i;
    return -1;
  }
  // Opens an entry of the current list, with the AI options closed by "Done".
  void Open(Form4& t, const std::string& entry) {
    const int i = IndexOf(t.List1, entry);
    ASSERT_GE(i, 0) << entry;
    session.Select(t.List1, i);
    if (!doneScript_) session.OnModal<Form2>([this](Form2& f) { session.Click(f.Label4); });
    doneScript_ = true;
    session.Click(t.Label8);
  }
  static int UnitsOnMap(int side) {
    int n = 0;
    for (int u = 1; u <= UnitCount; ++u) {
      const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
      if (UnitData(u, UnitField::Side) != side || UnitData(u, UnitField::Strength) <= 0 || !OnMap(c, r)) continue;
      if (UnitData(u, UnitField::Class) >= kClassFighter && UnitData(u, UnitField::Class) <= kClassLevelBomber) continue;
      for (int k = HexGroundUnit(c, r); k > 0 && n >= 0; k = UnitData(k, UnitField::NextInStack))
        if (k == u) ++n;
    }
    return n;
  }

  // Replaces a text box's text as a player does: select all, type.
  void TypeOver(platform::ui::TextBox& box, const std::string& text) {
    box.SetText("");
    session.Type(box, text);
  }
  // The side of the first nation that is not on side 1.
  static int OtherSide() {
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) > 1) return NationSide(n);
    return 0;
  }

  Session session;
  fs::path folder_;
  bool doneScript_ = false;
};

TEST_F(TitleScreenTest, ListsAndDescribesTheFilesOfEachMode) {
  Form4& t = Title();
  EXPECT_EQ(t.Caption(), "Start");
  EXPECT_EQ(t.Label2.Caption(), "TRZ3: v807");
  for (const char* s : {"duel.scn", "northern.scn", "world.scn"}) EXPECT_GE(IndexOf(t.List1, s), 0) << s;
  EXPECT_FALSE(t.Label8.Visible());
  session.Select(t.List1, IndexOf(t.List1, "duel.scn"));
  EXPECT_TRUE(t.Label8.Visible());
  EXPECT_EQ(SelectedFile, "duel.scn");
  EXPECT_EQ(t.Label4(0).Caption().rfind("Border Duel   A quick battle", 0), 0u) << t.Label4(0).Caption();
  EXPECT_TRUE(t.Label4(1).Visible());
  EXPECT_EQ(ScenarioDescription, t.Label4(0).Caption().substr(0, ScenarioDescription.size()));

  // Empty lists say so, and Open does not act on the scenario chosen before.
  struct Case {
    platform::ui::Label* button;
    const char* message;
  } cases[] = {{&t.Label7, "No saved games found."}, {&t.Label11, "No email files found."}, {&t.Label6, "No Campaign files installed."}};
  for (const Case& c : cases) {
    session.Click(*c.button);
    EXPECT_EQ(t.List1.ListCount(), 0);
    EXPECT_TRUE(t.Label3.Visible());
    EXPECT_EQ(t.Label3.Caption(), c.message);
    EXPECT_FALSE(t.Label8.Visible());
    EXPECT_TRUE(SelectedFile.empty());
  }
  // A saved game and an e-mail turn are listed by their own buttons.
  std::ofstream(folder_ / "sav" / "a.sav") << "x";
  std::ofstream(folder_ / "sav" / "b.eml") << "x";
  session.Click(t.Label7);
  ASSERT_EQ(t.List1.ListCount(), 1);
  EXPECT_EQ(t.List1.List(0), "a.sav");
  EXPECT_EQ(SelectedFile, "a.sav");  // a single entry is selected at once
  session.Click(t.Label11);
  ASSERT_EQ(t.List1.ListCount(), 1);
  EXPECT_EQ(t.List1.List(0), "b.eml");
}

TEST_F(TitleScreenTest, FirstStartShowsPlaceNamesAndHidesLineOfSight) {
  if (TitleScreen().IsLoaded()) TitleScreen().Unload();
  DeleteGameBitmaps();  // as before the program's first title screen
  ShowHexNames = 0;
  ShowLOSBlocking = -1;
  Title();
  EXPECT_EQ(ShowHexNames, -1);
  EXPECT_EQ(ShowLOSBlocking, 0);
}

TEST_F(TitleScreenTest, DescriptionLinesOfShortAndLongFiles) {
  struct Case {
    const char* text;
    const char* line0;
    const char* line1;
    const char* line2;
  } cases[] = {
      {"A,B,C,D,E\r\n", "A   B   C", "D", "E"},
      {"A,B\r\n", "A   B", "", ""},
      {"\"Only one\"\r\n", "Only one", "", ""},
  };
  for (const Case& c : cases) {
    std::ofstream(folder_ / "d.txt", std::ios::binary) << c.text;
    const ScenarioDescriptionLines d = ReadScenarioDescription("\\d.txt");
    EXPECT_EQ(d.lines[0], c.line0);
    EXPECT_EQ(d.lines[1], c.line1);
    EXPECT_EQ(d.lines[2], c.line2);
    EXPECT_EQ(d.lines[3], "");
  }
  EXPECT_EQ(ReadScenarioDescription("\\missing.txt").lines[0], "");
}

TEST_F(TitleScreenTest, OpeningEachSampleScenarioShowsItsUnitsInTheMainWindow) {
  for (const char* scenario : {"duel.scn", "northern.scn", "world.scn"}) {
    Form4& t = Title();
    EmailGame = -1;  // left by an e-mail game played before in this run
    Open(t, scenario);
    EXPECT_EQ(EmailGame, 0);
    ASSERT_TRUE(MainWindowLoaded()) << scenario;
    EXPECT_FALSE(t.IsLoaded()) << scenario;
    EXPECT_EQ(ScenarioFile, scenario);
    EXPECT_EQ(TurnNumber, 0);
    EXPECT_EQ(CurSide, 0);
    EXPECT_GT(UnitCount, 0);
    if (std::string(scenario) != "world.scn") {
      EXPECT_GT(UnitsOnMap(1), 0) << scenario;            // the human side, deployed
      EXPECT_GT(UnitsOnMap(OtherSide()), 0) << scenario;  // the computer side
    }
    MainWindow().Unload();
  }
}

TEST_F(TitleScreenTest, MissingWorldFileOrScenarioKeepsTheTitleScreen) {
  Form4& t = Title();
  fs::remove(folder_ / "world" / "world.dat");
  session.Select(t.List1, IndexOf(t.List1, "world.scn"));
  session.Click(t.Label8);
  EXPECT_TRUE(t.IsLoaded());
  EXPECT_FALSE(MainWindowLoaded());
  ASSERT_FALSE(session.MessageTexts().empty());
  // The file is named by its own path in the installation.
  EXPECT_EQ(session.MessageTexts().back(), "\\world\\world.dat not found.");
  // A scenario removed after the listing: no main window over an empty world.
  SelectedFile = "gone.scn";
  session.Click(t.Label8);
  EXPECT_TRUE(t.IsLoaded());
  EXPECT_FALSE(MainWindowLoaded());
}

TEST_F(TitleScreenTest, HexGeometryTheMapCannotBeDrawnWithIsRefusedAndStartsNoGame) {
  // The data folder is the installation's own: this test writes a copy.
  fs::remove(folder_ / "data");
  fs::copy(fs::path(TRZ_INSTALL_DIR) / "data", folder_ / "data", fs::copy_options::recursive);
  const fs::path file = folder_ / "data" / "hex_info.txt";
  struct Case {
    const char* text;  // nullptr: no file
    bool usable;
    int tileWidth, colStep, rowStep;
  } cases[] = {
      {nullptr, true, 60, 45, 50},
      {"Width,61\r\nHeight,40\r\nTop,30\r\nUnitW,60\r\nUnitH,50\r\n", true, 61, 45, 40},
      {"Width,2,Height,2,Top,0,UnitW,1,UnitH,1", true, 2, 1, 2},
      {"Width,1000,Height,1000,Top,999,UnitW,1000,UnitH,1000", true, 1000, 999, 1000},
      {"Width,80,Height,60", true, 80, 55, 60},  // a short file keeps the other defaults
      {"Width,60,Height,,Top,30,UnitW,60,UnitH,50", false},
      {"Width,60,Height,0,Top,30,UnitW,60,UnitH,50", false},
      {"Width,1,Height,50,Top,0,UnitW,60,UnitH,50", false},  // column step 0
      {"Width,0", false},
      {"Width,60,Height,50,Top,60,UnitW,60,UnitH,50", false},
      {"Width,60,Height,50,Top,-1,UnitW,60,UnitH,50", false},
      {"Width,40000,Height,50,Top,30,UnitW,60,UnitH,50", false},
      {"Width,1e300,Height,50,Top,30,UnitW,60,UnitH,50", false},
      {"Width,60,Height,1001,Top,30,UnitW,60,UnitH,50", false},
      {"Width,60,Height,50,Top,30,UnitW,0,UnitH,50", false},
      {"Width,60,Height,50,Top,30,UnitW,60,UnitH,5000000000", false},
  };
  for (const Case& c : cases) {
    const std::string name = c.text ? c.text : "(no file)";
    fs::remove(file);
    if (c.text) std::ofstream(file, std::ios::binary) << c.text;
    if (TitleScreen().IsLoaded()) TitleScreen().Unload();
    const std::size_t shown = session.MessageTexts().size();
    Form4& t = Title();
    EXPECT_EQ(HexGeometryProblem().empty(), c.usable) << name;
    if (c.usable) {
      EXPECT_EQ(session.MessageTexts().size(), shown) << name;
      EXPECT_EQ(TileWidth, c.tileWidth) << name;
      EXPECT_EQ(HexColStep, c.colStep) << name;
      EXPECT_EQ(HexRowStep, c.rowStep) << name;
      continue;
    }
    // Refused at once with a message naming the file by its own path in the
    // installation; the drawing keeps the defaults.
    ASSERT_EQ(session.MessageTexts().size(), shown + 1) << name;
    EXPECT_EQ(session.MessageTexts().back().rfind("\\data\\hex_info.txt\rholds a hex geometry", 0), 0u)
        << session.MessageTexts().back();
    EXPECT_EQ(HexColStep, 45) << name;
    EXPECT_EQ(HexRowStep, 50) << name;
    // Open starts no game on it, and says why again.
    session.Select(t.List1, IndexOf(t.List1, "duel.scn"));
    session.Click(t.Label8);
    EXPECT_FALSE(MainWindowLoaded()) << name;
    EXPECT_TRUE(t.IsLoaded()) << name;
    EXPECT_EQ(session.MessageTexts().size(), shown + 2) << name;
    if (MainWindowLoaded()) MainWindow().Unload();
  }
  // A usable file again: the game starts.
  fs::remove(file);
  TitleScreen().Unload();
  Form4& t = Title();
  Open(t, "duel.scn");
  EXPECT_TRUE(MainWindowLoaded());
}

TEST_F(TitleScreenTest, AIOptionsSetEachSideAndNation) {
  Form4& t = Title();
  session.Select(t.List1, IndexOf(t.List1, "duel.scn"));
  std::vector<std::string> sideRows;
  int other = 0;
  session.OnModal<Form2>([&](Form2& f) {
    for (int i = 0; i < f.List1.ListCount(); ++i) sideRows.push_back(f.List1.List(i));
    // The computer side to human, then its first nation back to the computer with the
    // tactical level "Core-Human Aux-AI".
    other = OtherSide();
    ASSERT_GT(other, 1);
    session.Select(f.List1, other - 1);
    session.Click(f.Label2(0));
    session.Select(f.List2, 0);
    const int nation = f.SelectedNation();
    EXPECT_EQ(NationAI(nation), 0);
    session.Click(f.Option3(2));
    EXPECT_EQ(NationAI(nation), 1);
    EXPECT_EQ(TacticalAI(nation), 2);
    session.Click(f.Label4);
  });
  session.Click(t.Label8);
  ASSERT_EQ(static_cast<int>(sideRows.size()), SideCount);
  EXPECT_EQ(sideRows[0], SideName(1) + " H");
  EXPECT_EQ(sideRows[static_cast<size_t>(other - 1)], SideName(other) + " AI");
  EXPECT_EQ(SideIsAI(1), 0);
  EXPECT_EQ(SideIsAI(other), 0);
  ASSERT_TRUE(MainWindowLoaded());
  EXPECT_GT(UnitsOnMap(other), 0);
}

TEST_F(TitleScreenTest, AIOptionsNationHumanMakesItsSideHuman) {
  Form4& t = Title();
  session.Select(t.List1, IndexOf(t.List1, "northern.scn"));
  int other = 0;
  session.OnModal<Form2>([&](Form2& f) {
    other = OtherSide();
    session.Select(f.List1, other - 1);
    ASSERT_GE(f.List2.ListCount(), 2);
    session.Select(f.List2, 0);
    const int human = f.SelectedNation();
    // A computer side's nation: the Human / AI labels are hidden; "All AI" stays.
    EXPECT_FALSE(f.Label3(0).Visible());
    f.Label3_Click(0);
    EXPECT_EQ(NationAI(human), 0);
    EXPECT_EQ(SideIsAI(other), 0);
    // The side's other nations stay with the computer.
    for (int n = 1; n <= NationCount; ++n)
      if (n != human && NationSide(n) == other) {
        EXPECT_NE(NationAI(n), 0) << n;
      }
    session.Click(f.Label4);
  });
  session.Click(t.Label8);
  EXPECT_EQ(SideIsAI(other), 0);
}

// Where each nation has a side of its own beside the alliances, a nation's side that it
// left for an alliance names the alliance in the coalitions list instead of a control
// that the nation does not have: the two lists agree on who plays each nation.
TEST_F(TitleScreenTest, AIOptionsCoalitionRowsAgreeWithTheCountries) {
  Form4& t = Title();
  session.Select(t.List1, IndexOf(t.List1, "northern.scn"));
  std::vector<std::string> sideRows, countryRows;
  session.OnModal<Form2>([&](Form2& f) {
    // Axis to the computer, Allies to a person.
    session.Select(f.List1, 0);
    session.Click(f.Label2(1));
    session.Select(f.List1, 1);
    session.Click(f.Label2(0));
    for (int i = 0; i < f.List1.ListCount(); ++i) sideRows.push_back(f.List1.List(i));
    for (int i = 0; i < f.List2.ListCount(); ++i) countryRows.push_back(f.List2.List(i));
    session.Click(f.Label4);
  });
  session.Click(t.Label8);
  // The sides of the nations not in this scenario stay as they are: no country row
  // names them.
  const std::vector<std::string> sides = {
      "Axis AI",          "Allies H",          "Germany ( Axis )",   "Italy ( Axis )",
      "Hungary ( Axis )", "France ( Allies )", "Britain ( Allies )", "Poland ( Allies )",
      "USSR AI",          "USA AI",            "Sweden AI",          "Spain AI"};
  EXPECT_EQ(sideRows, sides);
  const std::vector<std::string> countries = {"France H", "Britain H", "Poland H"};
  EXPECT_EQ(countryRows, countries);
}

TEST_F(TitleScreenTest, GameSavedFromTheSaveWindowOpensAgainToTheSameState) {
  Form4& t = Title();
  Open(t, "duel.scn");
  ASSERT_TRUE(MainWindowLoaded());
  CurSide = 1;
  TurnNumber = 3;
  const int units = UnitCount;
  const int16_t strength = UnitData(1, UnitField::Strength);
  DialogMode = kSaveWindowSave;
  session.OnModal<Form8>([&](Form8& f) {
    EXPECT_EQ(f.Text1.Text(), "d_" + SideName(1) + "003");
    EXPECT_FALSE(f.Text1.Visible());
    session.Click(f.Label3);
    EXPECT_TRUE(f.Text1.Visible());
    f.Text1.SetText("..\\my game");  // pasted
    session.Click(f.Label4);
  });
  LastAnswer = 0;
  ShowSaveWindow();
  EXPECT_EQ(LastAnswer, 1) << SaveWindow().SaveName();
  // The typed name stays a file of the save folder.
  EXPECT_TRUE(fs::exists(folder_ / "sav" / "_my game.sav"));
  MainWindow().Unload();
  UnitCount = 0;

  Form4& again = TitleScreen();
  again.Show();
  session.Click(again.Label7);
  Open(again, "_my game.sav");
  ASSERT_TRUE(MainWindowLoaded());
  EXPECT_FALSE(again.IsLoaded());
  EXPECT_EQ(UnitCount, units);
  EXPECT_EQ(TurnNumber, 3);
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(UnitData(1, UnitField::Strength), strength);
  EXPECT_EQ(NationSide(CurNation), 1);
}

// A game left by Exit and " NO " brings back the title listing what it listed before the
// game, chosen as at its first showing: the scenarios with none chosen, or the saved
// games with their single entry, the game left, chosen.
TEST_F(TitleScreenTest, AGameLeftUnsavedBringsBackTheTitlesList) {
  session.OnModal<Form8>([this](Form8& f) {
    if (DialogMode == kSaveWindowExit) {
      session.Click(f.Label2);  // " NO "
      return;
    }
    session.Click(f.Label3);  // a name of the person's own
    f.Text1.SetText("kept");
    session.Click(f.Label4);
  });
  const auto leave = [] {
    CurSide = 1;
    TurnNumber = 1;
    MainWindow().Label5_MouseUp(26, 0, 0, 0.0f, 0.0f);
    ASSERT_FALSE(MainWindowLoaded());
  };
  Form4& t = Title();
  const int scenarios = t.List1.ListCount();
  ASSERT_GT(scenarios, 1);
  Open(t, "duel.scn");
  ASSERT_TRUE(MainWindowLoaded());
  DialogMode = kSaveWindowSave;
  ShowSaveWindow();
  ASSERT_TRUE(fs::exists(folder_ / "sav" / "kept.sav"));
  leave();
  ASSERT_TRUE(t.IsLoaded() && t.Visible());
  EXPECT_EQ(t.List1.ListCount(), scenarios);
  EXPECT_GE(IndexOf(t.List1, "duel.scn"), 0);
  EXPECT_EQ(t.List1.ListIndex(), -1);
  EXPECT_FALSE(t.Label8.Visible());

  session.Click(t.Label7);
  ASSERT_EQ(t.List1.ListCount(), 1);
  session.Click(t.Label8);
  ASSERT_TRUE(MainWindowLoaded());
  leave();
  ASSERT_TRUE(t.IsLoaded() && t.Visible());
  ASSERT_EQ(t.List1.ListCount(), 1);
  EXPECT_EQ(t.List1.List(0), "kept.sav");
  EXPECT_EQ(SelectedFile, "kept.sav");
  EXPECT_TRUE(t.Label8.Visible());
}

TEST_F(TitleScreenTest, SaveWindowModes) {
  ScenarioFile = "Poland.scn";
  SideName.Redim(platform::basic::Dim(0, 2));
  SideName(1) = "Axis";
  SideCount = 2;
  CurSide = 1;
  TurnNumber = 12;
  EXPECT_EQ(DefaultSaveName(kSaveWindowSave), "P_Axis012");
  EXPECT_EQ(DefaultSaveName(kSaveWindowEmail), "");
  EmailGame = -1;
  EXPECT_EQ(DefaultSaveName(kSaveWindowEmail), "Axis012");
  EXPECT_EQ(DefaultSaveName(kSaveWindowHistory), "Poland000");
  std::ofstream(folder_ / "history" / "Poland000.log") << "x";
  EXPECT_EQ(DefaultSaveName(kSaveWindowHistory), "Poland001");
  EXPECT_EQ(TurnText(1234), "234");

  // Quitting: " NO " ends the game without saving; "Yes" only shows the name box.
  session.OnModal<Form8>([&](Form8& f) {
    if (DialogMode == kSaveWindowExit) {
      session.Click(f.Label3);
      EXPECT_TRUE(f.Label4.Visible());
      EXPECT_EQ(f.Label4.Caption(), "Save");
      session.Click(f.Label2);
    } else {
      EXPECT_EQ(f.Label5.Caption(), "Log History File ?");
      session.Click(f.Label3);
      session.Click(f.Label4);
    }
  });
  DialogMode = kSaveWindowExit;
  GameOver = 0;
  ShowSaveWindow();
  EXPECT_EQ(GameOver, -1);

  // History log: the name is written into a new log file.
  DialogMode = kSaveWindowHistory;
  ShowSaveWindow();
  EXPECT_EQ(HistoryLogPath, "Poland001");
  EXPECT_TRUE(fs::exists(folder_ / "history" / "Poland001.log"));
}

TEST_F(TitleScreenTest, SavingWithoutANameSaysSoAndKeepsTheWindowOpen) {
  ScenarioFile = "duel.scn";
  SideName.Redim(platform::basic::Dim(0, 2));
  SideName(1) = "Axis";
  SideCount = 2;
  CurSide = 1;
  TurnNumber = 3;
  for (const int mode : {kSaveWindowSave, kSaveWindowEmail, kSaveWindowHistory}) {
    SCOPED_TRACE(mode);
    ClearMessageBoxHistory();
    bool stillOpen = false;
    session.OnModal<Form8>([&](Form8& f) {
      if (mode != kSaveWindowEmail) session.Click(f.Label3);  // shows the name box
      TypeOver(f.Text1, "");
      session.Click(mode == kSaveWindowEmail ? f.Label3 : f.Label4);
      stillOpen = f.IsLoaded() && f.Visible();
      session.Click(f.Label1);
    });
    DialogMode = static_cast<int16_t>(mode);
    LastAnswer = 0;
    ShowSaveWindow();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(LastAnswer, 0);
    ASSERT_EQ(MessageBoxHistory().size(), 1u);
    EXPECT_EQ(MessageBoxHistory()[0], "Please type a file name.");
  }
  EXPECT_FALSE(fs::exists(folder_ / "sav" / ".sav"));
}

TEST_F(TitleScreenTest, GameOptionsWindowChangesAndSavesOptions) {
  LoadOptions();
  TurnNumber = 0;
  UnitCount = 0;
  SideCount = 0;
  Form14& f = GameOptionsWindow();
  f.Show();
  session.Click(f.Label5(0));
  EXPECT_EQ(SupplyRule, 0);
  EXPECT_FALSE(f.Text1.Enabled());
  EXPECT_TRUE(f.Label5(0).FontBold());
  EXPECT_FALSE(f.Label5(1).FontBold());
  session.Click(f.Label5(2));
  EXPECT_TRUE(f.Text1.Enabled());
  // The depot rule is chosen like the others, under a caption that names it.
  EXPECT_EQ(f.Label5(4).Caption(), " Depots ");
  session.Click(f.Label5(4));
  EXPECT_EQ(SupplyRule, 4);
  EXPECT_TRUE(f.Label5(4).FontBold());
  EXPECT_TRUE(f.Text1.Enabled());
  session.Click(f.Label5(2));
  EXPECT_EQ(SupplyRule, 2);
  session.Click(f.Label10(3));
  EXPECT_EQ(CombatSystem, 2);
  session.Click(f.Label10(0));  // the row title
  EXPECT_EQ(CombatSystem, 2);
  session.Click(f.Label22(2));
  EXPECT_TRUE(f.Text2.Visible());
  TypeOver(f.Text1, "-3");
  EXPECT_EQ(FuelPercentage, 1);
  TypeOver(f.Text1, "250");
  EXPECT_EQ(FuelPercentage, 250);
  session.Click(f.Label27);
  EXPECT_FALSE(f.Label30.Visible());
  f.Unload();
  SupplyRule = 1;
  CombatSystem = 0;
  FuelPercentage = 5;
  LoadOptions();
  EXPECT_EQ(SupplyRule, 2);
  EXPECT_EQ(CombatSystem, 2);
  EXPECT_EQ(NavalAirRules, 1);
  EXPECT_EQ(FuelPercentage, 250);
}

TEST_F(TitleScreenTest, ClosingGameOptionsConvertsNavalTransportsToTheStandardRule) {
  ASSERT_TRUE(BasicArrays());
  ASSERT_TRUE(Start_Scenario("duel.scn"));
  PlaceDueUnits();
  for (int u = 1; u <= UnitCount; ++u) deploy(1, 0);
  int loaded = 0, empty = 0;
  for (int u = 1; u <= UnitCount && !empty; ++u) {
    if (UnitData(u, UnitField::Side) != 1 || UnitData(u, UnitField::Strength) <= 0 || !OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row))) continue;
    if (!loaded) loaded = u; else empty = u;
  }
  ASSERT_GT(empty, 0);
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Class) == kClassNavalTransport) UnitData(u, UnitField::Strength) = 0;
  for (int u : {loaded, empty}) UnitData(u, UnitField::Class) = kClassNavalTransport;
  UnitData(loaded, UnitField::Passenger) = 1;
  UnitData(empty, UnitField::Passenger) = 0;
  TurnNumber = 2;
  NavalTransport = 1;
  Form14& f = GameOptionsWindow();
  f.Show();
  session.Click(f.Label13);
  f.Unload();
  EXPECT_EQ(NavalTransportAvailable(1), 2);
  EXPECT_EQ(NavalTransportInUse(1), 1);
  EXPECT_EQ(UnitData(empty, UnitField::Strength), 0);
  EXPECT_GT(UnitData(loaded, UnitField::Strength), 0);

  // Back to the stay-on-map rule: the pools keep the transports they hold.
  f.Show();
  session.Click(f.Label14);
  f.Unload();
  EXPECT_EQ(NavalTransport, 1);
  EXPECT_EQ(NavalTransportAvailable(1), 2);
  // Switching and switching back before closing converts nothing.
  f.Show();
  session.Click(f.Label13);
  session.Click(f.Label14);
  f.Unload();
  EXPECT_EQ(NavalTransportAvailable(1), 2);
}

TEST_F(TitleScreenTest, ResultsOfASingleGame) {
  ASSERT_TRUE(BasicArrays());
  ASSERT_TRUE(Start_Scenario("duel.scn"));
  ASSERT_GE(ObjectiveCount, 2);
  // Side 1 holds every objective: major victory; then one secondary objective lost.
  for (int i = 1; i <= ObjectiveCount; ++i) Objectives(i, ObjectiveField::OwnerSide) = 1;
  int secondary = 0, primary = 0;
  for (int i = 1; i <= ObjectiveCount; ++i) {
    const int f = HexOwner(Objectives(i, ObjectiveField::Col), Objectives(i, ObjectiveField::Row), 1);
    if (f >= 2 && !primary) primary = i;
    if (f < 2 && !secondary) secondary = i;
  }
  CurSide = 2;
  const size_t before = MessageWindowHistory().size();
  VictoryStep();
  EXPECT_EQ(CurSide, 2);
  // Only the two sides that have nations get a result, not every movement sequence.
  ASSERT_GT(SideCount, 2);
  const size_t sides = 2;
  const int other = OtherSide();
  ASSERT_EQ(MessageWindowHistory().size(), before + sides);
  EXPECT_EQ(MessageWindowHistory()[before], SideName(1) + ": Major victory");
  // The other side has lost primary objectives to side 1.
  EXPECT_EQ(MessageWindowHistory()[before + 1], SideName(other) + ": Loss");
  if (secondary) {
    Objectives(secondary, ObjectiveField::OwnerSide) = static_cast<int16_t>(other);
    VictoryStep();
    EXPECT_EQ(MessageWindowHistory()[before + sides], SideName(1) + ": Minor Victory");
  }
  if (primary) {
    Objectives(primary, ObjectiveField::OwnerSide) = static_cast<int16_t>(other);
    const size_t start = MessageWindowHistory().size();
    VictoryStep();
    EXPECT_EQ(MessageWindowHistory()[start], SideName(1) + ": Loss");
    EXPECT_EQ(MessageWindowHistory()[start + 1], SideName(other) + ": Loss");
  }
}

// The Border Duel's description names the objectives that decide the game, and only
// those: a side loses at the end while another side holds one of the primary
// objectives or oil resources, so left where they start, both sides lose.
TEST_F(TitleScreenTest, BorderDuelDescriptionNamesTheObjectivesThatDecide) {
  ASSERT_TRUE(BasicArrays());
  ASSERT_TRUE(Start_Scenario("duel.scn"));
  const ScenarioDescriptionLines d = ReadScenarioDescription("\\scenario\\duel.txt");
  std::string text;
  for (const std::string& line : d.lines) text += line + "\n";
  int deciding = 0;
  for (int i = 1; i <= ObjectiveCount; ++i) {
    const int col = Objectives(i, ObjectiveField::Col), row = Objectives(i, ObjectiveField::Row);
    std::string name = HexPlaceName(col, row);
    name.erase(name.find_last_not_of(std::string(" \0", 2)) + 1);
    SCOPED_TRACE(name);
    ASSERT_FALSE(name.empty());
    const bool decides = HexOwner(col, row, 1) >= 2;
    deciding += decides ? 1 : 0;
    EXPECT_EQ(text.find(name) != std::string::npos, decides);
  }
  EXPECT_EQ(deciding, 6);
  CurSide = 1;
  const size_t before = MessageWindowHistory().size();
  VictoryStep();
  ASSERT_EQ(MessageWindowHistory().size(), before + 2);
  for (size_t k = before; k < before + 2; ++k)
    EXPECT_NE(MessageWindowHistory()[k].find(": Loss"), std::string::npos)
        << MessageWindowHistory()[k];
}

TEST_F(TitleScreenTest, CampaignStepCarriesCoreUnitsToTheNextScenario) {
  // A campaign of its own in a real scenario folder.
  fs::remove(folder_ / "scenario");
  fs::copy(fs::path(TRZ_INSTALL_DIR) / "scenario", folder_ / "scenario", fs::copy_options::recursive);
  std::ofstream(folder_ / "scenario" / "test.cam", std::ios::binary)
      << "1\r\nduel,northern,northern,LOSS,5,100,50,10\r\n";
  ASSERT_TRUE(BasicArrays());
  ASSERT_TRUE(Start_Scenario("duel.scn"));
  PlaceDueUnits();
  CampaignMode = -1;
  CampaignFile = "test.cam";
  SideIsAI(1) = 0;
  int core = 0;
  for (int u = 1; u <= UnitCount && !core; ++u)
    if (UnitData(u, UnitField::Side) == 1 && UnitData(u, UnitField::Strength) > 0) core = u;
  ASSERT_GT(core, 0);
  UnitData(core, UnitField::Core) = kCoreUnit;
  const int16_t equipment = UnitData(core, UnitField::Equipment);
  const std::string name = ReadUnitName(core);
  // Side 1 holds every primary objective: a major victory moves on to "northern".
  for (int i = 1; i <= ObjectiveCount; ++i) Objectives(i, ObjectiveField::OwnerSide) = 1;
  SidePrestige(1) = 1000;
  VictoryStep();
  EXPECT_EQ(ScenarioFile, "northern.scn");
  EXPECT_EQ(CampaignMode, -1);
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(SidePrestige(1), 1100);
  EXPECT_EQ(SideIsAI(1), 0);
  int carried = 0;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == 1 && UnitData(u, UnitField::Core) == kCoreUnit && UnitData(u, UnitField::Equipment) == equipment &&
        UnitData(u, UnitField::EntryTurn) == -1 && ReadUnitName(u) == name)
      carried = u;
  ASSERT_GT(carried, 0);
  EXPECT_EQ(carried, 1);  // side 1's kept core units come first
  EXPECT_EQ(UnitData(carried, UnitField::Strength), 10);
  EXPECT_EQ(UnitData(carried, UnitField::Col), 0);
}

// Who controls a nation: its computer flag and its three levels.
struct Control {
  int16_t ai;
  uint8_t political, strategic, tactical;
  bool operator==(const Control&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Control& c) {
  return os << "NationAI " << c.ai << ", levels " << int{c.political} << int{c.strategic}
            << int{c.tactical};
}
Control ControlOf(int n) {
  return {NationAI(n), PoliticalAI(n), StrategicAI(n), TacticalAI(n)};
}
void SetControl(int n, Control c) {
  NationAI(n) = c.ai;
  PoliticalAI(n) = c.political;
  StrategicAI(n) = c.strategic;
  TacticalAI(n) = c.tactical;
}
int NationNamed(const std::string& name) {
  for (int n = 1; n <= NationCount; ++n)
    if (NationName(n) == name) return n;
  return 0;
}

TEST_F(TitleScreenTest, CampaignStepKeepsWhoControlsEachNationAndCarriesNoUnitAboveItsMaximum) {
  fs::remove(folder_ / "scenario");
  fs::copy(fs::path(TRZ_INSTALL_DIR) / "scenario", folder_ / "scenario",
           fs::copy_options::recursive);
  std::ofstream(folder_ / "scenario" / "camp.cam", std::ios::binary)
      << "1\r\nduel,northern,northern,northern,5,100,50,10\r\n";
  ASSERT_TRUE(BasicArrays());
  // The next scenario's deployment hexes, as its map marks them.
  ASSERT_TRUE(Start_Scenario("northern.scn"));
  std::vector<std::pair<int, int>> deployment;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (MoveCostMap(c, r) > 0) deployment.emplace_back(c, r);
  const auto onDeployment = [&](int u) {
    const std::pair<int, int> hex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
    return std::find(deployment.begin(), deployment.end(), hex) != deployment.end();
  };
  std::set<int> sidesOnDeployment;
  for (int u = 1; u <= UnitCount; ++u)
    if (onDeployment(u)) sidesOnDeployment.insert(UnitData(u, UnitField::Side));
  ASSERT_TRUE(sidesOnDeployment.count(1) && sidesOnDeployment.count(2))
      << "both sides start on deployment hexes";

  // The duel: a person plays Germany, with its tactical command split ("Core-Human
  // Aux-AI"); the computer plays Britain, whose flag carries a posture.
  ASSERT_TRUE(Start_Scenario("duel.scn"));
  PlaceDueUnits();
  CampaignMode = -1;
  CampaignFile = "camp.cam";
  const int germany = NationNamed("Germany"), britain = NationNamed("Britain");
  ASSERT_EQ(NationSide(germany), 1);
  ASSERT_EQ(NationSide(britain), 2);
  SideIsAI(1) = 0;
  SideIsAI(2) = 1;
  const Control germanyControl{1, 0, 0, 2}, britainControl{57, 1, 1, 1};
  SetControl(germany, germanyControl);
  SetControl(britain, britainControl);
  // A core unit of each side, one of them half-size and worn down.
  int cores = 0;
  for (int u = 1; u <= UnitCount && cores < 4; ++u) {
    const int side = UnitData(u, UnitField::Side);
    if (UnitData(u, UnitField::Strength) <= 0 || side < 1 || side > 2) continue;
    UnitData(u, UnitField::Core) = kCoreUnit;
    if (cores < 2) {
      UnitData(u, UnitField::MaxStrength) = 5;
      UnitData(u, UnitField::Strength) = 3;
    }
    ++cores;
  }
  for (int i = 1; i <= ObjectiveCount; ++i) Objectives(i, ObjectiveField::OwnerSide) = 1;
  VictoryStep();
  ASSERT_EQ(ScenarioFile, "northern.scn");
  ASSERT_EQ(TurnNumber, 0);

  // The nations that played on keep their control; the others are wholly their side's.
  const struct {
    const char* nation;
    Control control;
  } expected[] = {{"Germany", germanyControl}, {"Britain", britainControl},
                  {"Italy", {0, 0, 0, 0}},     {"Hungary", {0, 0, 0, 0}},
                  {"France", {1, 1, 1, 1}},    {"Poland", {1, 1, 1, 1}},
                  {"Sweden", {1, 1, 1, 1}}};
  const auto expectControl = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(SideIsAI(1), 0);
    EXPECT_NE(SideIsAI(2), 0);
    for (const auto& e : expected) {
      const int n = NationNamed(e.nation);
      ASSERT_GT(n, 0) << e.nation;
      EXPECT_EQ(ControlOf(n), e.control) << e.nation;
    }
  };
  expectControl("after the step");

  // No unit above its maximum; the half-size core units arrive at their full 5.
  int halfSize = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    EXPECT_LE(UnitData(u, UnitField::Strength), UnitData(u, UnitField::MaxStrength))
        << "unit " << u;
    if (UnitData(u, UnitField::Core) == kCoreUnit && UnitData(u, UnitField::MaxStrength) == 5) {
      ++halfSize;
      EXPECT_EQ(UnitData(u, UnitField::Strength), 5) << "unit " << u;
    }
  }
  EXPECT_EQ(halfSize, 2);
  // The scenario's units of every side that stood on a deployment hex made room.
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::EntryTurn) == -1) continue;
    EXPECT_FALSE(onDeployment(u)) << "unit " << u << " of side " << UnitData(u, UnitField::Side)
                                  << " at (" << UnitData(u, UnitField::Col) << ","
                                  << UnitData(u, UnitField::Row) << ")";
  }

  // A save of the new scenario opens with the same control, and the unit check leaves
  // the computer's side to the computer.
  ASSERT_TRUE(Save_Game("\\sav\\campaign.sav"));
  SetControl(britain, {0, 0, 0, 0});
  ASSERT_TRUE(LoadSavedGame("\\sav\\campaign.sav"));
  ValidateUnits();
  expectControl("after a save and open");
}

// Every core unit of the duel, of both sides, goes on into the next scenario. A side the
// computer plays has each of its kept units in play on a hex that takes it (never a land
// unit on the sea in place of a ship or of the aircraft over it); a person's wait for
// their deployment. With the first side a person's and with it the computer's.
// The next scenario's own units left to their player to place (entry turn -1), looked
// at after a campaign step: a person's wait for the side's deployment list; a computer's
// stand on their own hexes, in play. Returns how many wait and how many stand.
std::pair<int, int> ScenarioUnitsLeftToTheirPlayer(const fs::path& oob) {
  int waiting = 0, standing = 0;
  for (const testing::OobUnitLine& line : testing::UnitsPlacedByPlayer(oob))
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != line.Side() ||
          platform::basic::Trim(platform::basic::TrimRecordString(ReadUnitName(u))) != line.StoredName())
        continue;
      SCOPED_TRACE(line.StoredName());
      EXPECT_EQ(UnitData(u, UnitField::Col), line.Col());
      EXPECT_EQ(UnitData(u, UnitField::Row), line.Row());
      if (!SideIsComputer(line.Side())) {
        EXPECT_TRUE(UnitWaitsForDeployment(u));
        waiting += UnitWaitsForDeployment(u);
        continue;
      }
      EXPECT_TRUE(UnitInPlay(u));
      EXPECT_EQ(UnitData(u, UnitField::EntryTurn), 0);
      standing += UnitInPlay(u);
    }
  return {waiting, standing};
}

// A campaign step with no core unit kept, into a Northern Front one of whose units left
// to their player stands off the deployment hexes: with the first side a person's, the
// units on those hexes make room for the carried core units as every unit there does,
// and the other waits for the side's deployment list, whose end puts it on its own hex;
// with the first side the computer's, all three stand on their own hexes.
TEST_F(TitleScreenTest, CampaignStepLeavesTheScenariosUnitsOfItsPlayerToTheListOrTheComputer) {
  fs::remove(folder_ / "scenario");
  fs::copy(fs::path(TRZ_INSTALL_DIR) / "scenario", folder_ / "scenario", fs::copy_options::recursive);
  std::ofstream(folder_ / "scenario" / "camp.cam", std::ios::binary)
      << "1\r\nduel,northern,northern,northern,5,100,50,10\r\n";
  const fs::path oob = folder_ / "scenario" / "northern.oob";
  {
    std::ifstream in(oob, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string from = "\"1st Mountain Div\",36,24,", to = "\"1st Mountain Div\",33,31,";
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), to);
    in.close();
    std::ofstream(oob, std::ios::binary) << text;
  }
  ASSERT_EQ(testing::UnitsPlacedByPlayer(oob).size(), 3u);
  for (const bool firstSideComputer : {false, true}) {
    SCOPED_TRACE(firstSideComputer ? "the first side the computer's" : "the first side a person's");
    ASSERT_TRUE(BasicArrays());
    ASSERT_TRUE(Start_Scenario("duel.scn"));
    PlaceDueUnits();
    CampaignMode = -1;
    CampaignFile = "camp.cam";
    SideIsAI(1) = firstSideComputer ? 1 : 0;
    SideIsAI(2) = 1;
    for (int i = 1; i <= ObjectiveCount; ++i) Objectives(i, ObjectiveField::OwnerSide) = 1;
    VictoryStep();
    ASSERT_EQ(ScenarioFile, "northern.scn");
    ASSERT_EQ(TurnNumber, 0);
    const auto [waiting, standing] = ScenarioUnitsLeftToTheirPlayer(oob);
    EXPECT_EQ(waiting, firstSideComputer ? 0 : 1);
    EXPECT_EQ(standing, firstSideComputer ? 3 : 0);
    if (!firstSideComputer) {
      EXPECT_EQ(PlaceWaitingUnitsOnDeploymentHexes(1), 0);
      int u = 0;
      for (int k = 1; k <= UnitCount; ++k)
        if (platform::basic::Trim(platform::basic::TrimRecordString(ReadUnitName(k))) == "1st Mountain Div") u = k;
      ASSERT_GT(u, 0);
      EXPECT_TRUE(UnitInPlay(u));
      EXPECT_EQ(UnitData(u, UnitField::Col), 33);
      EXPECT_EQ(UnitData(u, UnitField::Row), 31);
    }
    CampaignMode = 0;
  }
}

TEST_F(TitleScreenTest, CampaignStepPutsTheComputersKeptUnitsOnlyWhereTheyMayStand) {
  fs::remove(folder_ / "scenario");
  fs::copy(fs::path(TRZ_INSTALL_DIR) / "scenario", folder_ / "scenario", fs::copy_options::recursive);
  std::ofstream(folder_ / "scenario" / "camp.cam", std::ios::binary)
      << "1\r\nduel,northern,northern,northern,5,100,50,10\r\n";
  for (const bool firstSideComputer : {false, true}) {
    SCOPED_TRACE(firstSideComputer ? "the first side the computer's" : "the first side a person's");
    ASSERT_TRUE(BasicArrays());
    ASSERT_TRUE(Start_Scenario("duel.scn"));
    PlaceDueUnits();
    CampaignMode = -1;
    CampaignFile = "camp.cam";
    SideIsAI(1) = firstSideComputer ? 1 : 0;
    SideIsAI(2) = 1;
    int kept = 0;
    for (int u = 1; u <= UnitCount; ++u) {
      const int side = UnitData(u, UnitField::Side);
      if (UnitData(u, UnitField::Strength) <= 0 || side < 1 || side > 2) continue;
      UnitData(u, UnitField::Core) = kCoreUnit;
      WriteUnitName(u, "Kept " + std::to_string(u));
      ++kept;
    }
    for (int i = 1; i <= ObjectiveCount; ++i) Objectives(i, ObjectiveField::OwnerSide) = 1;
    VictoryStep();
    ASSERT_EQ(ScenarioFile, "northern.scn");
    ASSERT_EQ(TurnNumber, 0);
    int carried = 0, standing = 0;
    for (int u = 1; u <= UnitCount; ++u) {
      if (ReadUnitName(u).rfind("Kept ", 0) != 0) continue;
      ++carried;
      const int side = UnitData(u, UnitField::Side);
      const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      const std::string where = ReadUnitName(u) + " of side " + std::to_string(side) + " at (" +
                                std::to_string(col) + "," + std::to_string(row) + ")";
      if (!SideIsComputer(side)) {
        EXPECT_TRUE(UnitWaitsForDeployment(u)) << where;
        continue;
      }
      ++standing;
      EXPECT_TRUE(UnitInPlay(u)) << where;
      EXPECT_TRUE(MoveModeMayBePlacedOn(UnitData(u, UnitField::MoveMode), col, row))
          << where << " on terrain " << int{HexLayers(col, row, 0)};
    }
    EXPECT_EQ(carried, kept);
    EXPECT_GT(standing, 0);
    // The scenario's own units left to their player (a computer's side may have given
    // them up to kept units taking their place).
    const auto [waitingOwn, standingOwn] = ScenarioUnitsLeftToTheirPlayer(folder_ / "scenario" / "northern.oob");
    EXPECT_EQ(firstSideComputer ? waitingOwn : standingOwn, 0);
    // No unit of the computer's stands where it may not.
    for (int u = 1; u <= UnitCount; ++u) {
      if (!UnitInPlay(u) || !SideIsComputer(UnitData(u, UnitField::Side))) continue;
      EXPECT_TRUE(MoveModeMayBePlacedOn(UnitData(u, UnitField::MoveMode), UnitData(u, UnitField::Col),
                                        UnitData(u, UnitField::Row)))
          << "unit " << u << " " << ReadUnitName(u);
    }
    CampaignMode = 0;
  }
}

TEST_F(TitleScreenTest, CampaignLossOrMissingRecordStartsNothing) {
  fs::remove(folder_ / "scenario");
  fs::copy(fs::path(TRZ_INSTALL_DIR) / "scenario", folder_ / "scenario", fs::copy_options::recursive);
  std::ofstream(folder_ / "scenario" / "test.cam", std::ios::binary) << "1\r\nduel,northern,northern,LOSS,5,100,50,10\r\n";
  std::ofstream(folder_ / "scenario" / "short.cam", std::ios::binary) << "1\r\nduel,northern\r\n";
  ASSERT_TRUE(BasicArrays());
  ASSERT_TRUE(Start_Scenario("duel.scn"));
  CampaignMode = -1;
  SideIsAI(1) = 0;
  for (int i = 1; i <= ObjectiveCount; ++i) Objectives(i, ObjectiveField::OwnerSide) = static_cast<int16_t>(OtherSide());
  SidePrestige(1) = 1000;
  CampaignFile = "test.cam";
  VictoryStep();
  EXPECT_EQ(ScenarioFile, "duel.scn");
  EXPECT_EQ(SidePrestige(1), 1010);
  CampaignFile = "short.cam";
  VictoryStep();
  EXPECT_EQ(ScenarioFile, "duel.scn");
  EXPECT_EQ(SidePrestige(1), 1010);
  // A campaign file without an entry for the scenario ends the campaign with it, as a
  // single game ends: each side is told its result.
  ASSERT_FALSE(MessageWindowHistory().empty());
  EXPECT_NE(MessageWindowHistory().back().find(": "), std::string::npos) << MessageWindowHistory().back();
}

}  // namespace
}  // namespace game

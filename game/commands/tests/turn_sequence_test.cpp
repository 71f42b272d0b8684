// The side loop: hot-seat and all-computer games of the sample scenarios played to
// their end by EndTurn alone, the calendar, the political news and decay, and the
// sudden victory.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/commands/objectives.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_panels.h"
#include "game/view/bitmap_resources.h"
#include "game/setup/game_end.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/commands/question_window.h"
#include "game/setup/save_window.h"
#include "game/setup/title_window.h"
#include "platform/files/dir.h"
#include "platform/ui/constants.h"
#include "game/view/main_window.h"
#include "game/world/engine.h"
#include "platform/headless/session.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/files/paths.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const fs::path kInstall = TRZ_INSTALL_DIR;

// A scratch installation reading the sample's data and scenarios, writing its own files.
fs::path SampleInstall() {
  if (!fs::exists(kInstall / "scenario" / "duel.scn")) return {};
  const fs::path root = FreshInstallFolder();
  for (const char* folder : {"data", "default", "scenario", "mapedit", "graphics", "nationtiles", "flags"})
    if (fs::exists(kInstall / folder)) fs::create_directory_symlink(kInstall / folder, root / folder);
  for (const char* file : {"weather.txt", "flags.xy", "opt_set.txt"})
    if (fs::exists(kInstall / file)) fs::copy_file(kInstall / file, root / file);
  for (const char* folder : {"sav", "ai", "history", "temp"}) fs::create_directories(root / folder);
  return root;
}

struct CloseAll {
  ~CloseAll() { platform::files::CloseAll(); }
};

class SampleGame : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    root_ = SampleInstall();
    if (root_.empty()) GTEST_SKIP() << "the sample installation has not been generated in " << kInstall;
    ResetOrders();
    GameOver = 0;
    EmailGame = 0;
    ASSERT_TRUE(BasicArrays());
    ASSERT_TRUE(Start_Scenario(std::string(GetParam()) + ".scn")) << MessageBoxHistory().back();
    // A new game takes its options from the options file; these games play with
    // autosaves and transports that stay on the map.
    AutoSave = 1;
    NavalTransport = 1;
    PlaceDueUnits();
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::EntryTurn) <= TurnNumber && UnitData(u, UnitField::MapPresence) >= 0 &&
          !SideIsComputer(UnitData(u, UnitField::Side)))
        PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
    CurUnit = 0;
    CurSide = 0;
    CheckObjectives();
  }
  CloseAll close_;
  fs::path root_;
};

// Days of the game's calendar (months of 30 days) since year 0.
int Days() { return (GameYear * 12 + GameMonth - 1) * 30 + GameDay; }

TEST_P(SampleGame, HotSeatRunsToTheLastTurnByEndTurnAlone) {
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 0;
  for (int n = 1; n <= NationCount; ++n) NationAI(n) = 0;
  const int turns = ScenarioTurns;
  ASSERT_GT(turns, 1);
  const int start = Days();
  const auto shown = MessageWindowHistory().size();
  EndTurn();  // the first mouse movement over the map starts the game
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(Days(), start);
  int ends = 1;
  while (TurnNumber <= turns && ends < 10 * turns * SideCount) {
    const int side = CurSide, turn = TurnNumber, days = Days();
    ASSERT_FALSE(SideIsComputer(side));
    EXPECT_EQ(CurUnit, 0);
    EXPECT_EQ(SideOfNation(CurNation), side);
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) == side) {
        ASSERT_EQ(UnitData(u, UnitField::MovesUsed), 0);
      }
    }
    EndTurn();
    ++ends;
    if (TurnNumber > turns) break;
    if (TurnNumber == turn) {
      EXPECT_GT(CurSide, side);
      EXPECT_EQ(Days(), days);
    } else {
      EXPECT_EQ(TurnNumber, turn + 1);
      EXPECT_EQ(Days(), days + static_cast<int>(DaysPerTurn));
    }
  }
  EXPECT_EQ(TurnNumber, turns + 1);
  // The game is over at once, and the results name only the sides that have nations:
  // one line each, each a result.
  EXPECT_EQ(GameOver, -1);
  EXPECT_GT(MessageWindowHistory().size(), shown);
  std::vector<std::string> results;
  for (auto it = MessageWindowHistory().begin() + static_cast<long>(shown); it != MessageWindowHistory().end(); ++it)
    if (const std::string& m = *it;m.find(": Loss") != std::string::npos || m.find(": Major victory") != std::string::npos ||
        m.find(": Minor Victory") != std::string::npos)
      results.push_back(m);
  int sidesInPlay = 0;
  for (int s = 1; s <= SideCount; ++s) {
    bool any = false;
    for (int n = 1; n <= NationCount; ++n) any = any || NationSide(n) == s;
    if (!any) continue;
    ++sidesInPlay;
    EXPECT_EQ(std::count_if(results.begin(), results.end(), [&](const std::string& m) { return m.rfind(SideName(s) + ":", 0) == 0; }), 1)
        << SideName(s);
  }
  EXPECT_EQ(static_cast<int>(results.size()), sidesInPlay);
  EXPECT_LT(sidesInPlay, SideCount);  // the sample has movement sequences without nations
  // A further End shows nothing again.
  const auto shownAtEnd = MessageWindowHistory().size();
  EndTurn();
  EXPECT_EQ(MessageWindowHistory().size(), shownAtEnd);
  EXPECT_EQ(EndTurnDepthPeak(), 1);
  for (int s = 1; s <= SideCount; ++s)
    EXPECT_TRUE(platform::files::Exists(SideAutoSavePath(s))) << SideAutoSavePath(s);
}

TEST_P(SampleGame, AllComputerGameRunsInOneLoopWithoutNesting) {
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
  // Every nation is the computer's at all three levels, as the AI Options set it.
  for (int n = 1; n <= NationCount; ++n) NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
  EndTurn();
  EXPECT_EQ(TurnNumber, ScenarioTurns + 1);
  EXPECT_EQ(EndTurnDepthPeak(), 1);
  // Every new turn of a game without people writes the numbered autosave.
  EXPECT_TRUE(platform::files::Exists("\\sav\\autosav" + std::to_string(SideCount + 1) + ".sav"));
}

TEST_P(SampleGame, F5SavesTheSidesAutosave) {
  platform::headless::Session s;
  MainWindow().Load();
  for (int side = 1; side <= SideCount; ++side) SideIsAI(side) = 0;
  EndTurn();
  ASSERT_EQ(CurSide, 1);
  const std::string path = "\\sav\\autosav1.sav";
  if (platform::files::Exists(path)) platform::files::Kill(path);
  int key = platform::ui::vbKeyF5;
  MainWindow().Form_KeyDown(key, 0);
  EXPECT_TRUE(platform::files::Exists(path));
  MainWindow().Unload();
}

TEST_P(SampleGame, EndInAnEmailGameSavesTheTurnFileAndEndsNoSide) {
  platform::headless::Session s;
  MainWindow().Load();
  for (int side = 1; side <= SideCount; ++side) SideIsAI(side) = 0;
  for (int n = 1; n <= NationCount; ++n) NationAI(n) = 0;
  EndTurn();
  ASSERT_EQ(CurSide, 1);
  const int turn = TurnNumber;
  EmailGame = -1;
  GameOver = 0;
  s.OnModal<Form13>([&](Form13& f) {
    s.MouseDown(f.Label3, platform::ui::vbLeftButton, 0, 1, 1);
    s.MouseUp(f.Label3, platform::ui::vbLeftButton, 0, 1, 1);
  });
  s.OnModal<Form8>([&](Form8& f) { s.Click(f.Label3); });  // OK with the default name
  EndButton();
  EXPECT_EQ(GameOver, -1);
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(TurnNumber, turn);
  EXPECT_TRUE(platform::files::Exists(EmailGamePath)) << EmailGamePath;
  EXPECT_NE(EmailGamePath.find(".eml"), std::string::npos);
  EmailGame = 0;
  GameOver = 0;
  MainWindow().Unload();
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleGame, ::testing::Values("duel", "northern"));


// A small two-side game on a drawn map for the single steps.
void TinyGame(int turns) {
  OrdersMap({".....", ".....", "....."});
  SideName.Redim(basic::Dim(0, SideCount));
  SideName(1) = "Reds";
  SideName(2) = "Blues";
  SideName(3) = "Greys";
  PoliticalStatus.Redim(basic::Dim(0, NationCount));
  ScenarioTurns = static_cast<int16_t>(turns);
  TurnNumber = 1;
  CurSide = 1;
  GameOver = 0;
  AutoSave = 0;
  EmailGame = 0;
  GameDay = 28;
  GameMonth = 12;
  GameYear = 1942;
  DaysPerTurn = 7;
  ObjectiveCount = 0;
  for (int nation = 1; nation <= 3; ++nation) AddMover(nation, nation, 1, kLeg, 3);  // no sudden victory
}

TEST(Calendar, CarriesDaysIntoMonthsAndYears) {
  const struct {
    int day, month, perTurn, newDay, newMonth, yearsOn;
  } cases[] = {
      {28, 12, 7, 5, 1, 1},    // into a new year
      {28, 5, 7, 5, 6, 0},     // one month on
      {10, 5, 7, 17, 5, 0},    // same month
      {20, 11, 45, 5, 1, 1},   // a turn longer than a month carries every month
      {1, 1, 95, 6, 4, 0},
  };
  for (const auto& c : cases) {
    TinyGame(5);
    GameDay = static_cast<uint8_t>(c.day);
    GameMonth = static_cast<uint8_t>(c.month);
    DaysPerTurn = c.perTurn;
    CurSide = 3;  // the last side: the next EndTurn starts a new turn
    EndTurn();
    EXPECT_EQ(TurnNumber, 2);
    EXPECT_EQ(GameDay, c.newDay) << c.day << "+" << c.perTurn;
    EXPECT_EQ(GameMonth, c.newMonth) << c.day << "+" << c.perTurn;
    EXPECT_EQ(GameYear, 1942 + c.yearsOn);
  }
}

TEST(PoliticalStatus, NewsForTheHighestAndLowestThenDecay) {
  TinyGame(5);
  PoliticalStatus(1) = 40;
  PoliticalStatus(2) = 0;
  PoliticalStatus(3) = -5;
  PoliticalStatus(4) = -100;
  CurSide = 3;
  const auto shown = MessageWindowHistory().size();
  EndTurn();
  const auto& h = MessageWindowHistory();
  std::vector<std::string> news;
  for (auto it = h.begin() + static_cast<long>(shown); it != h.end(); ++it)
    if (it->find("Political Status") != std::string::npos) news.push_back(*it);
  // -100 is the lowest: no "lowest" news at all.
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0], "Nation1 has the highest Political Status with 40");
  EXPECT_EQ(PoliticalStatus(1), 36);
  EXPECT_EQ(PoliticalStatus(2), 0);
  EXPECT_EQ(PoliticalStatus(3), -4);
  EXPECT_EQ(PoliticalStatus(4), -90);
}

TEST(PoliticalStatus, NewsNamesOnlyNationsThatTakePart) {
  // Nation 4 is in the nation list but not in the scenario (side 0).
  const struct {
    int absentStatus;
    std::vector<std::string> expected;
  } cases[] = {
      {0, {"Nation1 has the highest Political Status with 40"}},
      {90, {"Nation1 has the highest Political Status with 40"}},
      {-50, {"Nation1 has the highest Political Status with 40"}},
  };
  for (const auto& c : cases) {
    TinyGame(5);
    NationSide(4) = 0;
    PoliticalStatus(1) = 40;
    PoliticalStatus(2) = 10;
    PoliticalStatus(3) = 5;
    PoliticalStatus(4) = static_cast<int16_t>(c.absentStatus);
    CurSide = 3;
    const auto shown = MessageWindowHistory().size();
    EndTurn();
    const auto& h = MessageWindowHistory();
    std::vector<std::string> news;
    for (auto it = h.begin() + static_cast<long>(shown); it != h.end(); ++it)
      if (it->find("Political Status") != std::string::npos) news.push_back(*it);
    EXPECT_EQ(news, c.expected) << "absent nation at " << c.absentStatus;
  }
}

TEST(SuddenVictory, ASideHoldingEveryObjectiveWithNoEnemyLeftWinsAtOnce) {
  TinyGame(5);
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) != 1) UnitData(u, UnitField::Strength) = 0;
  const int plane = AddMover(3, 3, 1, kAir, 10, 2, 1);  // enemy aircraft alone do not count
  (void)plane;
  ObjectiveCount = 1;
  Objectives.Redim(basic::Dim(0, 1), basic::Dim(0, 5));
  Objectives(1, ObjectiveField::Col) = 1;
  Objectives(1, ObjectiveField::Row) = 1;
  Objectives(1, ObjectiveField::OwnerSide) = 1;
  CurSide = 1;
  const auto shown = MessageWindowHistory().size();
  EndTurn();
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_GT(MessageWindowHistory().size(), shown);
  const auto& h = MessageWindowHistory();
  EXPECT_NE(std::find(h.begin() + static_cast<long>(shown), h.end(), "Reds: Major victory"), h.end());
}

TEST(HotSeat, TheNextSideSeesNothingOfTheLastSidesSelection) {
  platform::headless::Session s;
  MainWindow().Load();
  TinyGame(5);
  for (int side = 1; side <= SideCount; ++side) SideIsAI(side) = 0;
  for (int n = 1; n <= NationCount; ++n) NationAI(n) = 0;
  Prestige(3) = 77;
  Form1& f = MainWindow();
  f.Label1.SetCaption("[1] Reds' tank");
  f.Label4.SetCaption("[1] Reds' tank(10/10)");
  f.Label2.SetCaption("Production: 5");
  // The panel of Reds' unit: its medals and its transport painted beside the text,
  // from sheets of one colour each.
  const DC icons = UnitIconsDC, medals = MedalsDC;
  const int16_t perRow = UnitIconsPerRow;
  UnitIconsDC = std::make_shared<platform::gdi::Surface>(UnitIconWidth, UnitIconHeight);
  std::fill_n(UnitIconsDC->Pixels(), UnitIconWidth * UnitIconHeight, 0x00FF00u);
  UnitIconsPerRow = 1;
  MedalsDC = std::make_shared<platform::gdi::Surface>(8, 24);
  std::fill_n(MedalsDC->Pixels(), 8 * 24, 0xFF0000u);
  UnitData(1, UnitField::OrganicTransport) = 1;
  UnitData(1, UnitField::Mounted) = 0;
  UnitData(1, UnitField::Experience) = 250;
  uLabel4(1);
  Show_Passengers(1);
  const auto painted = [&f](int x0, int y0, int w, int h) {
    const uint32_t back = platform::gdi::Surface::FromColour(f.BackColor());
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (f.hDC().Contains(x, y) && (f.hDC().Row(y)[x] & 0xFFFFFFu) != (back & 0xFFFFFFu)) ++n;
    return n;
  };
  const int ribbonX = f.Label4.Left() + f.Label4.Width(), ribbonY = f.Label4.Top();
  const int slotX = f.Label6.Left(), slotY = f.Label6.Top();
  ASSERT_GT(painted(ribbonX, ribbonY, 60, 16), 0);
  ASSERT_GT(painted(slotX, slotY, UnitIconWidth, UnitIconHeight), 0);
  CurSide = 1;
  CurNation = 1;
  CurUnit = 1;
  EndTurn();
  ASSERT_EQ(CurSide, 2);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(f.Label1.Caption(), "");
  EXPECT_EQ(f.Label4.Caption(), "");
  EXPECT_EQ(painted(ribbonX, ribbonY, 60, 16), 0) << "medals left";
  EXPECT_EQ(painted(slotX, slotY, UnitIconWidth, UnitIconHeight), 0) << "transport left";
  UnitIconsDC = icons;
  MedalsDC = medals;
  UnitIconsPerRow = perRow;
  // The reserves line shows the new side's own figures at once.
  EXPECT_NE(f.Label2.Caption().find("77"), std::string::npos) << f.Label2.Caption();
  f.Unload();
}

TEST(Autosave, SideNamesCannotLeaveTheSaveFolder) {
  TinyGame(5);
  SideName(1) = "..\\..\\evil";
  const std::string path = SideAutoSavePath(1);
  EXPECT_EQ(path.rfind("\\sav\\", 0), 0u);
  EXPECT_EQ(path.find("..\\"), std::string::npos);
  EXPECT_EQ(path.find('\\', 5), std::string::npos);
}

// A human side's units on standing orders stop at the start of its turn when an enemy
// is in sight of them; those that see none go on.
TEST(StandingOrderAlarm, AnEnemyInSightStopsTheOrdersAtTheStartOfTheSide) {
  TinyGame(5);
  for (int side = 1; side <= SideCount; ++side) SideIsAI(side) = 0;
  for (int n = 1; n <= NationCount; ++n) NationAI(n) = 0;
  const int watcher = 3;  // nation 3 (side 2) at (3, 1), two hexes from nation 1's unit
  ASSERT_EQ(UnitData(watcher, UnitField::Side), 2);
  const int blind = AddMover(3, 4, 2, kLeg, 3);
  for (const int u : {watcher, blind}) {
    UnitData(u, UnitField::Orders) = kOrdersGoTo;
    UnitData(u, UnitField::DestCol) = 0;
    UnitData(u, UnitField::DestRow) = 0;
  }
  UnitData(watcher, UnitField::SpottingRange) = 2;
  UnitData(blind, UnitField::SpottingRange) = 0;
  CurSide = 1;
  EndTurn();
  ASSERT_EQ(CurSide, 2);
  EXPECT_EQ(UnitData(watcher, UnitField::Orders), 0);
  EXPECT_EQ(UnitData(blind, UnitField::Orders), kOrdersGoTo);
}

// In a world game a unit off the map may stand outside the loaded window with world
// coordinates, here (1, 2), which read as a window hex would lie beside an enemy in
// sight of it: its Hold order stays until it stands in the window. A unit on the map
// beside the same enemy (nation 1's unit at (1, 1)) stops. Outside world games an off-map
// unit's hex is the last one it stood on, and is judged.
TEST(StandingOrderAlarm, AUnitOutsideAWorldWindowIsNotJudgedByItsWorldHex) {
  TinyGame(5);
  for (int side = 1; side <= SideCount; ++side) SideIsAI(side) = 0;
  for (int n = 1; n <= NationCount; ++n) NationAI(n) = 0;
  const int onMap = AddMover(3, 2, 2, kLeg, 3);
  const int outside = AddMover(3, 4, 2, kLeg, 3);
  RemoveUnitFromHex(outside);
  UnitData(outside, UnitField::MapPresence) = kOffMapAboard;
  UnitData(outside, UnitField::Col) = 1;
  UnitData(outside, UnitField::Row) = 2;
  for (const int u : {onMap, outside}) {
    UnitData(u, UnitField::Orders) = kOrdersHold;
    UnitData(u, UnitField::SpottingRange) = 1;
  }
  for (const int scenarioType : {2, 0}) {
    SCOPED_TRACE(scenarioType == 2 ? "a world game" : "a map game: the last hex it stood on");
    ScenarioType = static_cast<int16_t>(scenarioType);
    for (const int u : {onMap, outside}) UnitData(u, UnitField::Orders) = kOrdersHold;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
    CurSide = 2;
    StandingOrderAlarm();
    EXPECT_EQ(UnitData(onMap, UnitField::Orders), 0);
    EXPECT_EQ(UnitData(outside, UnitField::Orders), scenarioType == 2 ? kOrdersHold : 0);
  }
  ScenarioType = 0;
}

}  // namespace
}  // namespace game

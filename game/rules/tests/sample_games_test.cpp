// Whole games of the sample installation with the turn rules on: both map scenarios
// played hot seat for 20 turns, with every file the rules write read back, the
// world of sectors played to turn 5, saved and loaded with its owners, and the world
// played by the computer alone after one of its window files was lost.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "game/combat/tests/attack_watch.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/computer_turn.h"
#include "game/rules/tests/rules_fixture.h"
#include "game/screens/screens.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/error_log.h"
#include "game/world/hex_geometry.h"
#include "game/world/stack_check.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"
#include "platform/files/binary_file.h"
#include "platform/files/text_input.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const fs::path kInstall = TRZ_INSTALL_DIR;

// A scratch installation reading the sample's data and scenarios; the world's files,
// which a world game writes, are copied.
fs::path SampleInstall() {
  if (!fs::exists(kInstall / "scenario" / "duel.scn")) return {};
  const fs::path root = FreshInstallFolder();
  for (const char* folder : {"data", "default", "scenario", "mapedit", "graphics", "nationtiles", "flags", "sounds"})
    if (fs::exists(kInstall / folder)) fs::create_directory_symlink(kInstall / folder, root / folder);
  for (const char* folder : {"world", "worldsectors"})
    if (fs::exists(kInstall / folder)) fs::copy(kInstall / folder, root / folder, fs::copy_options::recursive);
  for (const char* file : {"weather.txt", "flags.xy", "opt_set.txt"})
    if (fs::exists(kInstall / file)) fs::copy_file(kInstall / file, root / file);
  for (const char* folder : {"sav", "ai", "history", "temp"}) fs::create_directories(root / folder);
  return root;
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Starts a scenario as the title screen does, every side played by people.
void StartHotSeat(const std::string& scenario) {
  ResetOrders();
  GameOver = 0;
  EmailGame = 0;
  ClearMessageBoxHistory();
  ASSERT_TRUE(BasicArrays());
  ASSERT_TRUE(Start_Scenario(scenario)) << MessageBoxHistory().back();
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 0;
  for (int n = 1; n <= NationCount; ++n) NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 0;
  NavalTransport = 1;
  PlaceDueUnits();
  // As the title's opening does, each side of people places what the scenario leaves to
  // its player on its own hexes.
  for (int s = 1; s <= SideCount; ++s) {
    SetSideToMove(s);
    deploy(s, 0);
  }
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::EntryTurn) <= TurnNumber && UnitData(u, UnitField::MapPresence) >= 0 && ScenarioType != 2)
      PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
  CurUnit = 0;
  SetSideToMove(0);
}

// Moves a land unit onto an objective of a nation it is at war with and takes it; the
// objective row, or 0 when the map offers none.
int CaptureSomething(int& taker) {
  for (int k = 1; k <= ObjectiveCount; ++k) {
    const int c = Objectives(k, ObjectiveField::Col), r = Objectives(k, ObjectiveField::Row);
    if (!OnMap(c, r) || HexGroundUnit(c, r) != 0 || HexLayers(c, r, 0) == 0) continue;
    const int owner = Objectives(k, ObjectiveField::OwnerNation);
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::MapPresence) != kOnMap || UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::StackLayer) != 0) continue;
      if (UnitData(u, UnitField::TargetType) > 1 || !IsAtWar(UnitData(u, UnitField::Nation), owner)) continue;
      RemoveUnitFromHex(u);
      PutUnitInHex(c, r, u);
      CaptureObjectiveHex(static_cast<int16_t>(u));
      taker = UnitData(u, UnitField::Nation);
      return k;
    }
  }
  return 0;
}

class HotSeatWithRules : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    root_ = SampleInstall();
    if (root_.empty()) GTEST_SKIP() << "the sample installation has not been generated in " << kInstall;
  }
  void TearDown() override { platform::files::CloseAll(); }
  platform::headless::Session session_;
  fs::path root_;
};

TEST_P(HotSeatWithRules, TwentyTurnsAndEveryFileWrittenReadsBack) {
  StartHotSeat(std::string(GetParam()) + ".scn");
  WeatherRules = 1;
  PrestigeProduction = 1;
  Partisans = 1;
  LendLease = 1;
  AutoSave = 1;
  DisbandOption = 2;
  HistoryLogPath = "hotseat";
  ScenarioTurns = 20;
  std::vector<int32_t> startFunds;
  for (int n = 1; n <= NationCount; ++n) startFunds.push_back(Prestige(n));
  EndTurn();
  int captured = 0, taker = 0, ends = 0;
  while (TurnNumber <= 20 && GameOver == 0 && ends < 20 * (SideCount + 1)) {
    if (TurnNumber == 3 && captured == 0) captured = CaptureSomething(taker);
    EndTurn();
    ++ends;
  }
  EXPECT_GT(TurnNumber, 20);
  ASSERT_GT(captured, 0);
  // The weather of the last turn: codes of the weather table only.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) ASSERT_LE(WeatherMap(c, r), 23);
  // Production paid the nations every turn.
  int richer = 0;
  for (int n = 1; n <= NationCount; ++n)
    richer += Prestige(n) + Reserves(n) + AirBudget(n) + NavalBudget(n) > startFunds[static_cast<std::size_t>(n - 1)];
  EXPECT_GT(richer, 0);

  // The history log: quoted records, the capture among them.
  platform::files::TextInput log;
  ASSERT_TRUE(log.OpenReal(root_ / "history" / "hotseat.log"));
  std::vector<std::string> lines;
  while (!log.Eof()) lines.push_back(log.ReadItem());
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find(" captures hex ("), std::string::npos) << lines[0];
  // The capture turn kept for the computer opponent.
  platform::files::BinaryFile turns;
  ASSERT_TRUE(turns.OpenReadOnly(CaptureTurnFilePath()));
  EXPECT_EQ(turns.GetInt16(2 * static_cast<int64_t>(captured)), 3);
  turns.Close();
  // Each side's autosave loads and saves back byte for byte.
  for (int s = 1; s <= SideCount; ++s) {
    const std::string path = SideAutoSavePath(s);
    if (!platform::files::Exists(path)) continue;
    ASSERT_TRUE(LoadSavedGame(path)) << MessageBoxHistory().back();
    EXPECT_EQ(HistoryLogPath, "hotseat");
    ASSERT_TRUE(Save_Game("\\sav\\again.sav"));
    const auto saved = Bytes(platform::files::Resolve(path)), again = Bytes(root_ / "sav" / "again.sav");
    std::size_t at = 0;
    while (at < saved.size() && at < again.size() && saved[at] == again[at]) ++at;
    EXPECT_TRUE(saved == again) << path << ": " << saved.size() << " and " << again.size()
                                << " bytes, the first difference at byte " << at << " ("
                                << (at < saved.size() ? int(static_cast<unsigned char>(saved[at])) : -1) << " -> "
                                << (at < again.size() ? int(static_cast<unsigned char>(again[at])) : -1) << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, HotSeatWithRules, ::testing::Values("duel", "northern"));

// The random draws of a test's games come from a fixed seed, not from the clock that
// the tests before it have moved on; the clock is the source again afterwards.
struct FixedSeed {
  explicit FixedSeed(uint32_t seed) {
    platform::basic::SetSeedSource([seed] { return seed; });
  }
  ~FixedSeed() { platform::basic::SetSeedSource({}); }
};

// The options a test sets, given back for the games of the tests after it.
struct KeptOptions {
  int16_t supplyRule = SupplyRule, autoSave = AutoSave;
  ~KeptOptions() {
    SupplyRule = supplyRule;
    AutoSave = autoSave;
  }
};

TEST(WorldGame, PlayedToTurnFiveLoadsWithItsOwnersAndSavesAgainByteForByte) {
  platform::headless::Session session;
  const FixedSeed seed(20261214u);
  const fs::path root = SampleInstall();
  if (root.empty() || !fs::exists(root / "world" / "world.dat")) GTEST_SKIP() << "no sample world in " << kInstall;
  StartHotSeat("world.scn");
  ASSERT_EQ(ScenarioType, 2);
  Partisans = 1;  // the uprisings walk the world's windows every new turn
  EndTurn();  // turn 0's production builds the world tables
  ASSERT_GT(WorldObjectiveCount, 0);
  while (TurnNumber < 3) EndTurn();
  int taker = 0;
  const int k = CaptureSomething(taker);
  ASSERT_GT(k, 0);
  const int wc = WindowToWorldColumn(Objectives(k, ObjectiveField::Col)), wr = WindowToWorldRow(Objectives(k, ObjectiveField::Row));
  // The capture goes to the taker, or to the objective's home nation where that is the
  // taker's ally; the world's owner follows the hex.
  const int holder = HexOwner(Objectives(k, ObjectiveField::Col), Objectives(k, ObjectiveField::Row), 0);
  EXPECT_TRUE(holder == taker || Allied(holder, taker) != 0) << holder << " holds what " << taker << " took";
  taker = holder;
  EXPECT_EQ(WorldOwner(wc, wr), taker);
  // The window moves away and back: the capture stays.
  const int16_t col = SectorCol, row = SectorRow;
  SectorCol = static_cast<int16_t>(col + 3);
  LoadMapSector();
  SectorCol = col;
  SectorRow = row;
  LoadMapSector();
  EXPECT_EQ(HexOwner(Objectives(k, ObjectiveField::Col), Objectives(k, ObjectiveField::Row), 0), taker);
  while (TurnNumber < 5) EndTurn();
  ASSERT_EQ(TurnNumber, 5);
  const auto owners = WorldOwner;
  ASSERT_TRUE(Save_Game("\\sav\\world5.sav"));
  SectorCol = static_cast<int16_t>(SectorCol + 3);
  LoadMapSector();
  ASSERT_TRUE(LoadSavedGame("\\sav\\world5.sav")) << MessageBoxHistory().back();
  EXPECT_TRUE(WorldOwner == owners);
  EXPECT_EQ(WorldOwner(wc, wr), taker);
  int ownedInWindow = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) ownedInWindow += HexOwner(c, r, 0) != 0;
  EXPECT_GT(ownedInWindow, 0) << "the window keeps its owners";
  ASSERT_TRUE(Save_Game("\\sav\\again.sav"));
  EXPECT_TRUE(Bytes(root / "sav" / "world5.sav") == Bytes(root / "sav" / "again.sav"));
  platform::files::CloseAll();
}

// Every living unit that lies in the loaded window but stands off the map in world
// coordinates, one a line: a train's rider excepted, which stays aboard, and after the
// first turn an arrival still waiting, which may have found no hex that takes it.
std::string UnitsLeftOffTheWindow() {
  std::string out;
  // The corner of the window loaded (the computer names the next one before it loads it).
  const int x0 = SectorColSaved * SectorWidth, y0 = SectorRowSaved * SectorHeight;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::MapPresence) != kOffMapAboard ||
        UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::EntryTurn) > TurnNumber ||
        (TurnNumber > 1 && UnitData(u, UnitField::EntryTurn) >= 1) || RidesTrain(u))
      continue;
    int col = UnitData(u, UnitField::Col) - x0;
    if (col < 0) col += WorldMaxCol;
    const int row = UnitData(u, UnitField::Row) - y0;
    if (MapHexInPlay(col, row))
      out += "unit " + std::to_string(u) + " at window hex " + std::to_string(col) + "," +
             std::to_string(row) + "\n";
  }
  return out;
}

// Every unit on the map whose hex is none of the world's (window column 0 or row 0).
std::string UnitsOffTheWorldsHexes() {
  std::string out;
  for (int u = 1; u <= UnitCount; ++u) {
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (UnitData(u, UnitField::MapPresence) >= kOnMap && UnitData(u, UnitField::Strength) > 0 &&
        !MapHexInPlay(col, row))
      out += "unit " + std::to_string(u) + " at window hex " + std::to_string(col) + "," +
             std::to_string(row) + "\n";
  }
  return out;
}

// A person who plays side 1 of the world against the computer sees their units from
// the first turn on, whatever the supply rule (under rules 0 and 1 no supply trace
// loads a window at the side's start): the window the side starts in holds every unit
// that lies in it, in the first turn as in the next ones, and the side's autosave of
// the first turn loads and saves back byte for byte.
TEST(WorldGame, APersonOnSideOneSeesTheirUnitsFromTheFirstTurnUnderEverySupplyRule) {
  platform::headless::Session session;
  const FixedSeed seed(20261214u);
  session.OnModal<Form2>([&session](Form2& f) { session.Click(f.Label4); });
  const fs::path root = SampleInstall();
  if (root.empty() || !fs::exists(root / "world" / "world.dat"))
    GTEST_SKIP() << "no sample world in " << kInstall;
  const KeptOptions kept;
  for (int rule = 0; rule <= 4; ++rule) {
    StartHotSeat("world.scn");
    ASSERT_EQ(ScenarioType, 2);
    for (int s = 2; s <= SideCount; ++s) SideIsAI(s) = 1;
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) != 1) NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
    SupplyRule = static_cast<int16_t>(rule);
    AutoSave = 1;
    EndTurn();
    ASSERT_EQ(TurnNumber, 1);
    ASSERT_EQ(CurSide, 1);
    EXPECT_EQ(UnitsLeftOffTheWindow(), "") << "supply rule " << rule;
    int shown = 0;
    for (int u = 1; u <= UnitCount; ++u)
      shown += UnitData(u, UnitField::Side) == 1 && UnitShownOnMap(u);
    EXPECT_GT(shown, 0) << "supply rule " << rule;

    const std::string path = SideAutoSavePath(1);
    ASSERT_TRUE(platform::files::Exists(path)) << path;
    ASSERT_TRUE(LoadSavedGame(path)) << MessageBoxHistory().back();
    ASSERT_TRUE(Save_Game("\\sav\\again.sav"));
    EXPECT_TRUE(Bytes(platform::files::Resolve(path)) == Bytes(root / "sav" / "again.sav"))
        << "supply rule " << rule;

    // Under the rules that trace no supply the computer plays side 2; at each start of
    // side 1 its window holds its units, every one on a hex of the world.
    while (rule <= 1 && TurnNumber < 4 && GameOver == 0) {
      EndTurn();
      ASSERT_EQ(CurSide, 1);
      EXPECT_EQ(UnitsLeftOffTheWindow(), "") << "supply rule " << rule << ", turn " << TurnNumber;
      EXPECT_EQ(UnitsOffTheWorldsHexes(), "") << "supply rule " << rule << ", turn " << TurnNumber;
    }
    platform::files::CloseAll();
  }
}

// Clicks the middle of a hex of the map, wherever the view is scrolled.
void ClickHex(int col, int row) {
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  x += HexColStep / 2;
  y += HexRowStep / 2;
  MainWindow().Picture1_MouseDown(platform::ui::vbLeftButton, 0,
                                  static_cast<float>(x - ScrollCol * HexColStep),
                                  static_cast<float>(y - ScrollRow * HexRowStep));
}

// A person who plays side 1 of the world picks each of their units in the first two
// turns and clicks the hex of the window's column 0 or row 0 nearest to it: no range
// marks such a hex, no click moves a unit there, and at each start of side 1 every unit
// on the map stands on a hex of the world and the window holds every unit that lies in
// it.
// The bars page world windows at their ends only in a world game: a map game started
// or a saved map game opened after a world game in the same program scrolls its own map,
// counts one sector and loads no window of the world.
TEST(WorldGame, OnlyAWorldGamesBarsPageItsWindows) {
  platform::headless::Session session;
  const FixedSeed seed(20261216u);
  const fs::path root = SampleInstall();
  if (root.empty() || !fs::exists(root / "world" / "world.dat"))
    GTEST_SKIP() << "no sample world in " << kInstall;
  StartHotSeat("duel.scn");
  EndTurn();
  ASSERT_TRUE(Save_Game("\\sav\\duel_paging.sav"));
  StartHotSeat("world.scn");
  ASSERT_EQ(ScenarioType, 2);
  EXPECT_EQ(ScrollState, -1);
  StartHotSeat("duel.scn");
  EXPECT_EQ(ScrollState, 0);
  StartHotSeat("world.scn");
  ASSERT_EQ(ScrollState, -1);
  ClearMessageBoxHistory();
  ASSERT_GT(SectorCount, 1);
  ASSERT_TRUE(LoadSavedGame("\\sav\\duel_paging.sav"));
  EXPECT_EQ(ScenarioType, 1);
  EXPECT_EQ(ScrollState, 0);
  EXPECT_EQ(SectorCount, 1);
  EndTurn();
  for (const std::string& m : MessageBoxHistory())
    EXPECT_EQ(m.find("\\world\\"), std::string::npos) << m;
}

TEST(WorldGame, APersonsClicksTowardTheWindowsEdgeKeepEveryUnitOnTheWorld) {
  platform::headless::Session session;
  const FixedSeed seed(20261214u);
  session.OnModal<Form2>([&session](Form2& f) { session.Click(f.Label4); });
  const fs::path root = SampleInstall();
  if (root.empty() || !fs::exists(root / "world" / "world.dat"))
    GTEST_SKIP() << "no sample world in " << kInstall;
  const KeptOptions kept;
  StartHotSeat("world.scn");
  ASSERT_EQ(ScenarioType, 2);
  for (int s = 2; s <= SideCount; ++s) SideIsAI(s) = 1;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) != 1) NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
  SupplyRule = 0;
  AutoSave = 0;
  EndTurn();
  int clicks = 0, edgeMarks = 0;
  while (TurnNumber <= 2 && GameOver == 0) {
    ASSERT_EQ(CurSide, 1);
    EXPECT_EQ(UnitsOffTheWorldsHexes(), "") << "turn " << TurnNumber;
    EXPECT_EQ(UnitsLeftOffTheWindow(), "") << "turn " << TurnNumber;
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != 1 || UnitData(u, UnitField::Strength) <= 0 ||
          UnitData(u, UnitField::MapPresence) < kOnMap || UnitData(u, UnitField::Moved) != 0)
        continue;
      const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      if (!MapHexInPlay(col, row)) continue;  // reported above
      CurUnit = static_cast<int16_t>(u);
      CurNation = UnitData(u, UnitField::Nation);
      PickUpStuff();
      for (int c = 0; c <= MapMaxCol; ++c)
        for (int r = 0; r <= MapMaxRow; ++r)
          edgeMarks +=
              !MapHexInPlay(c, r) && MoveCostMap(c, r) >= 1 && MoveCostMap(c, r) <= OverlayKind;
      if (HexDistance(col, row, 0, row) <= HexDistance(col, row, col, 0))
        ClickHex(0, row);
      else
        ClickHex(col, 0);
      ++clicks;
      EXPECT_EQ(UnitsOffTheWorldsHexes(), "") << "turn " << TurnNumber << ", unit " << u;
    }
    CurUnit = 0;
    EndTurn();
  }
  EXPECT_GT(clicks, 0);
  EXPECT_EQ(edgeMarks, 0);
  EXPECT_EQ(FindStackFaults().size(), 0u) << DescribeStackFaults(FindStackFaults());
  platform::files::CloseAll();
}

// A world game the computer plays alone, with no supply trace to load windows at a
// side's start: after every step of the computer's turns and at every new turn, each
// unit on the map stands on a hex of the world, and the loaded window holds every unit
// that has stood on the map and lies in it.
TEST(WorldGame, TheComputerKeepsEveryUnitOnHexesOfTheWorld) {
  platform::headless::Session session;
  const FixedSeed seed(975u);
  const KeptOptions kept;
  std::string firstFault;
  auto check = [&firstFault](std::string_view where) {
    if (!firstFault.empty()) return;
    std::string faults = UnitsOffTheWorldsHexes() + UnitsLeftOffTheWindow();
    if (!faults.empty())
      firstFault = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) +
                   ", " + std::string(where) + ":\n" + faults;
  };
  session.OnModal<Form2>([&](Form2& f) {
    check("new turn");
    session.Click(f.Label4);
  });
  const fs::path root = SampleInstall();
  if (root.empty() || !fs::exists(root / "world" / "world.dat"))
    GTEST_SKIP() << "no sample world in " << kInstall;
  StartHotSeat("world.scn");
  MainWindow();
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
  for (int n = 1; n <= NationCount; ++n)
    NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
  ScenarioTurns = 12;
  SupplyRule = 0;
  TurnStepWatcher = [&check](std::string_view step) { check(step); };
  EndTurn();
  TurnStepWatcher = {};
  EXPECT_EQ(GameOver, -1);
  EXPECT_EQ(firstFault, "");
  platform::files::CloseAll();
}

// An installation that loses a window file once a world game is open, in a game the
// computer plays alone: no box waits for an answer, each failed load goes to the error
// log with its turn and side, and the world stays whole: its tables hold every
// objective, and in every window that can be read each objective's owner is its hex's.
// Every attack of the game is made on the map in play and within reach (AttackWatch).
TEST(WorldGame, AWindowFileLostWhileNobodyPlaysIsLoggedAndTheWorldStaysWhole) {
  platform::headless::Session session;
  // The computer alone shows the AI options at each new turn; nobody changes them.
  session.OnModal<Form2>([&session](Form2& f) { session.Click(f.Label4); });
  const fs::path root = SampleInstall();
  if (root.empty() || !fs::exists(root / "world" / "world.dat"))
    GTEST_SKIP() << "no sample world in " << kInstall;
  fs::copy_file(kInstall / "trzlabel.txt", root / "trzlabel.txt");
  StartHotSeat("world.scn");
  MainWindow();  // open, as the title screen leaves it
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
  for (int n = 1; n <= NationCount; ++n)
    NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
  ScenarioTurns = 3;
  const std::size_t boxes = MessageBoxHistory().size();
  ASSERT_TRUE(fs::remove(root / "world" / "s0300.map"));

  AttackWatch attacks;
  EndTurn();  // the computer plays every side to the end of the game
  EXPECT_EQ(attacks.faultCount(), 0) << attacks.Describe();
  EXPECT_GT(attacks.attacks(), 0) << "the watch met no attack";

  EXPECT_EQ(GameOver, -1);
  EXPECT_EQ(MessageBoxHistory().size(), boxes) << MessageBoxHistory().back();
  std::ifstream log(root / "errors.log");
  std::string line;
  std::set<int> turns;
  while (std::getline(log, line)) {
    int turn = -1, side = -1;
    char comma = 0;
    std::string word, sideWord;
    std::istringstream in(line);
    in >> word >> turn >> comma >> sideWord >> side;
    EXPECT_TRUE(word == "Turn" && comma == ',' && sideWord == "side" && side >= 0 &&
                side <= SideCount)
        << line;
    EXPECT_NE(line.find(": \\world\\s0300.map not found."), std::string::npos) << line;
    turns.insert(turn);
  }
  // Every turn's production walks the whole world, the lost window's sectors included:
  // turns 0 to 3, and turn 4, whose start ends the game.
  EXPECT_EQ(turns, (std::set<int>{0, 1, 2, 3, 4}));

  EXPECT_EQ(WorldObjectiveCount, 26);
  for (int n = 1; n <= WorldObjectiveCount; ++n)
    EXPECT_EQ(WorldObjectiveAt(WorldObjectivePos(0, n), WorldObjectivePos(1, n)), n)
        << "record " << n;
  for (int c = 0; c <= SectorsAcross; ++c)
    for (int r = 0; r <= SectorsDown - 2; ++r) {
      if (!fs::exists(root / "world" / ("s" + SectorCode(c, r) + ".map"))) continue;
      SectorCol = static_cast<int16_t>(c);
      SectorRow = static_cast<int16_t>(r);
      ASSERT_TRUE(LoadMapSector());
      for (int k = 1; k <= ObjectiveCount; ++k) {
        const int col = Objectives(k, ObjectiveField::Col),
                  row = Objectives(k, ObjectiveField::Row);
        EXPECT_EQ(Objectives(k, ObjectiveField::OwnerNation), HexOwner(col, row, 0))
            << "window " << SectorCode(c, r) << ", objective at (" << col << ", " << row << ")";
      }
    }
  MainWindow().Unload();
  platform::files::CloseAll();
}

}  // namespace
}  // namespace game

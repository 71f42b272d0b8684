// The scenario writer: the exact text of both files for a small game, the safe and
// refused names, and sample scenarios written out and started again with the game's
// own loaders, at their start and in the middle of a game.

#include "game/screens/scenario_writer.h"

#include <gtest/gtest.h>

#include "game/commands/turn_sequence.h"
#include "game/screens/tests/screens_fixture.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/view/tests/sample_game.h"
#include "game/world/map_state.h"
#include "game/world/platform_services.h"
#include "game/world/work_files.h"

namespace game {
namespace {

using namespace game::testing;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScenarioWriter : public ScreensWorld {
 protected:
  void SetUp() override {
    ScreensWorld::SetUp();
    MapFileName = "little.map";
    StrategicMapFile = "little.bmp";
    WeatherRules = 0;
    CurWeather = 2;
    GroundCondition = 1;
    WeatherZone = 1;
    PoliticsOn = 0;
    SideName(1) = "Axis, North";
    SideName(2) = "Allies";
    NationTileRow(1) = 0;
    NationTileRow(2) = 4;
    NationTileRow(3) = 2;
    ProductionRate.Redim(basic::Dim(0, 3));
    ProductionRate(0) = 1.25f;
    ProductionRate(1) = 1.5f;
    ProductionRate(2) = 1;
    ProductionRate(3) = 20;
    // A unit with a truck, an air transport carrying a second unit of infantry.
    const int rifles = AddEquippedUnit(kRifles, kTruck);
    UnitData(rifles, UnitField::Entrenchment) = 15;
    UnitData(rifles, UnitField::Experience) = 120;
    const int plane = AddUnit(3, 0, 2, 3, 8, 1);
    ApplyRecord(plane, kDakota, 0);
    WriteUnitName(plane, "Dakota");
    const int guards = AddUnit(3, 0, 2, 3, 7);
    ApplyRecord(guards, kRifles, 0);
    WriteUnitName(guards, "Guards, \"1st\"");
    UnitData(plane, UnitField::Passenger) = static_cast<int16_t>(guards);
    UnitData(guards, UnitField::CarriedByType) = kDakota;
    UnitData(guards, UnitField::CarriedBy) = static_cast<int16_t>(plane);
    UnitData(guards, UnitField::EntryTurn) = 4;
    MaxCoreUnits(1) = 20;
    MaxCoreUnits(2) = 15;
    MaxAuxUnits(1) = 5;
    MaxAuxUnits(2) = 4;
    ScenarioTurns = 30;
    GameDay = 14;
    DaysPerTurn = 3.5;
    PrestigePool(1) = 100;
    PrestigePool(2) = 50;
    PrestigeInterval(1) = 2;
    PrestigeInterval(2) = 3;
    SidePrestige(1) = 500;
    SidePrestige(2) = -1;
    AirTransportAvailable(1) = 2;
    AirTransportAvailable(2) = -3;
    NavalTransportAvailable(1) = 1;
  }
};

TEST_F(ScenarioWriter, WritesBothFilesInTheLoadersLayout) {
  ASSERT_TRUE(CreateScn("little"));
  EXPECT_EQ(ReadAll(dir_ / "scenario" / "little.scn"),
            "little.map\rlittle.bmp\rlittle.oob\rweather,rain\rground condition,muddy\rweather "
            "zone,moderate\r"
            "Politics,false\rScenarion type,1\rdefault");
  const std::string expected =
      "* Movement sequences or sides\r2\r\n"
      "* sequence/side names\rAxis; North\rAllies\r"
      "* Total number of nations in the scenario\r3\r"
      "* Nation Number-Nation name-production-move sequence-strength tile-id number\r"
      "1,Alpha,1.5,1,1\r2,Beta,1,1,5\r3,Gamma,20,2,3\r"
      "* number of starting units in scenario\r3\r\n"
      "* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of "
      "entry-trans1-trans2\r"
      "Rifles              ,1,1,10,15,1,1,1,120,0,2,0\r\n"
      "Dakota              ,2,3,8,0,2,3,6,0,0,0,0\r\n"
      "Guards; '1st'       ,2,3,7,0,2,3,1,0,4,0,6\r\n"
      "* Side 1 Nations Available\r\n1,2,0,0,0,0\r"
      "* Side 2 Nations Available\r\n3,0,0,0,0,0\r"
      "* 6 unknown bytes\r\n0,0,0,0,0,0\r\n"
      "* Side 1 max Core units\r\n20\r\n* Side 1 max Aux units\r\n5\r\n"
      "* Side 2 max Core units\r\n15\r\n* Side 2 max Aux units\r\n4\r\n"
      "* Scenario Turns\r\n30\r\n"
      "* Day Month Year\r\n14,3,1942\r\n"
      "* unknown byte\r\n0\r\n"
      "* Days per turn\r\n3.5\r\n"
      "* Side 1 prestige pool\r\n100\r* Side 2 prestige pool\r\n50\r"
      "* Side 1 prestige interval\r\n2\r\n* Side 2 prestige interval\r\n3\r\n"
      "* number of core and aux units starting on map for side 1 and side 2 (old "
      "stuff)\r0,0,0,0\r\n"
      "* Side 1 prestige\r\n500\r\n* Side 2 prestige\r\n0\r\n"
      "* Side 1 Air transport available\r\n2\r\n* Side 2 Air transport available\r\n0\r\n"
      "* Side 1 Naval transport available\r\n1\r\n* Side 2 Naval transport available\r\n0\r\n"
      "* 8 unknown bytes\r\n0,0,0,0,0,0,0,0\r\n"
      "* first turn multiplier\r1.25";
  EXPECT_EQ(ReadAll(dir_ / "scenario" / "little.oob"), expected);
}

TEST_F(ScenarioWriter, WeatherRuleNationListsAndOldCounts) {
  WeatherRules = 1;
  EXPECT_NE(ScenarioSettingsText("x").find(
                "\rweather,clear\rground conditions,dry\rweather zone, variable\r"),
            std::string::npos);
  WeatherRules = 2;
  CurWeather = 9;  // a code outside the words leaves the key alone
  EXPECT_NE(ScenarioSettingsText("x").find("\rweather,\rground condition,muddy\r"),
            std::string::npos);
  PoliticsOn = -1;
  EXPECT_NE(ScenarioSettingsText("x").find("\rPolitics,true\r"), std::string::npos);

  // Eight nations on side 1: six are listed, with no run-together digits.
  MakeNations({1, 1, 1, 1, 1, 1, 1, 1, 2});
  for (int n = 1; n <= 9; ++n) NationName(n) = "N" + std::to_string(n);
  ProductionRate.Redim(basic::Dim(0, 9));
  std::string oob = OrderOfBattleText();
  EXPECT_NE(
      oob.find(
          "* Side 1 Nations Available\r\n1,2,3,4,5,6\r* Side 2 Nations Available\r\n9,0,0,0,0,0\r"),
      std::string::npos);

  // Converted scenarios carry their counts of core and auxiliary units in play.
  ScenarioType = 0;
  CoreUsed.Redim(basic::Dim(0, 2));
  AuxUsed.Redim(basic::Dim(0, 2));
  RedimUnitTables(0);
  for (int core : {kCoreUnit, kCoreUnit, kAuxiliaryUnit}) {
    const int u = AddUnit(9, 0, 1, 1);
    UnitData(u, UnitField::Core) = static_cast<int16_t>(core);
  }
  oob = OrderOfBattleText();
  EXPECT_NE(oob.find("(old stuff)\r0,2,0,1\r\n"), std::string::npos) << oob;
}

TEST_F(ScenarioWriter, NamesStayInTheScenarioFolderAndAnEmptyNameIsRefused) {
  ASSERT_TRUE(CreateScn("../outside"));
  EXPECT_FALSE(fs::exists(dir_ / "outside.scn"));
  EXPECT_TRUE(fs::exists(dir_ / "scenario" / "_outside.scn"))
      << NewScenarioPath("../outside", ".scn");
  EXPECT_EQ(
      ReadAll(dir_ / "scenario" / "_outside.scn").find("little.map\rlittle.bmp\r_outside.oob\r"),
      0u);

  session_.ClearRecords();
  EXPECT_FALSE(CreateScn("  "));
  ASSERT_EQ(session_.MessageBoxes().size(), 1u);
  EXPECT_FALSE(fs::exists(dir_ / "scenario" / ".scn"));
  EXPECT_FALSE(fs::exists(dir_ / "scenario" / "_.scn"));
}

TEST_F(ScenarioWriter, ReplacesAScenarioOnlyOnceBothNewFilesAreWhole) {
  WriteFile(dir_ / "scenario" / "old.scn", "old settings");
  WriteFile(dir_ / "scenario" / "old.oob", "old battle");
  ASSERT_TRUE(CreateScn("old"));
  EXPECT_EQ(ReadAll(dir_ / "scenario" / "old.scn").substr(0, 10), "little.map");
  EXPECT_EQ(ReadAll(dir_ / "scenario" / "old.oob").substr(0, 6), "* Move");

  // A file that cannot be made (a folder is in the way) keeps both old files.
  WriteFile(dir_ / "scenario" / "kept.scn", "kept settings");
  WriteFile(dir_ / "scenario" / "kept.oob", "kept battle");
  fs::create_directories(dir_ / "scenario" / "kept.oob.new" / "x");
  session_.ClearRecords();
  EXPECT_FALSE(CreateScn("kept"));
  EXPECT_EQ(session_.MessageBoxes().size(), 1u);
  EXPECT_EQ(ReadAll(dir_ / "scenario" / "kept.scn"), "kept settings");
  EXPECT_FALSE(fs::exists(dir_ / "scenario" / "kept.scn.new"));
  EXPECT_FALSE(fs::exists(dir_ / "scenario" / "kept.scn.old"));
  EXPECT_EQ(ReadAll(dir_ / "scenario" / "kept.oob"), "kept battle");
}

// ---- Round trips through the game's own loaders on the sample scenarios ----

const fs::path kInstall = TRZ_INSTALL_DIR;

struct GameFacts {
  std::vector<std::array<int, 11>> units;
  std::vector<std::string> unitNames, sideNames, nationNames;
  std::vector<int> nationSides, tileRows, sideValues;
  std::vector<float> rates;
  std::string settings;
  int day = 0, month = 0, year = 0, turns = 0;
  double daysPerTurn = 0;
  bool operator==(const GameFacts&) const = default;
};

GameFacts Facts() {
  GameFacts f;
  for (int u = 1; u <= UnitCount; ++u) {
    std::array<int, 11> row{};
    int i = 0;
    for (UnitField k :
         {UnitField::Col, UnitField::Row, UnitField::Strength, UnitField::Entrenchment,
          UnitField::Side, UnitField::Nation, UnitField::Equipment, UnitField::Experience,
          UnitField::EntryTurn, UnitField::OrganicTransport, UnitField::CarriedByType})
      row[static_cast<size_t>(i++)] = UnitData(u, k);
    f.units.push_back(row);
    f.unitNames.push_back(ReadUnitName(u));
  }
  for (int s = 1; s <= SideCount; ++s) {
    f.sideNames.push_back(SideName(s));
    for (int v : {int(MaxCoreUnits(s)), int(MaxAuxUnits(s)), int(PrestigePool(s)),
                  int(PrestigeInterval(s)), int(SidePrestige(s)), int(AirTransportAvailable(s))})
      f.sideValues.push_back(v);
  }
  for (int n = 0; n <= NationCount; ++n) {
    f.nationNames.push_back(NationSide(n) ? NationName(n) : "");
    f.nationSides.push_back(NationSide(n));
    f.tileRows.push_back(NationSide(n) ? NationTileRow(n) : 0);
    f.rates.push_back(NationSide(n) || n == 0 ? ProductionRate(n) : 0);
  }
  f.settings = MapFileName + "|" + StrategicMapFile + "|" + std::to_string(CurWeather) +
               std::to_string(GroundCondition) + std::to_string(WeatherZone) + "|" +
               std::to_string(PoliticsOn) + "|" + std::to_string(ScenarioType) + "|" +
               DataSetFolder;
  f.day = GameDay;
  f.month = GameMonth;
  f.year = GameYear;
  f.turns = ScenarioTurns;
  f.daysPerTurn = DaysPerTurn;
  return f;
}

class SampleRoundTrip : public ::testing::TestWithParam<std::tuple<const char*, bool>> {
 protected:
  void SetUp() override {
    if (!fs::exists(kInstall / "scenario" / "duel.scn"))
      GTEST_SKIP() << "no sample installation in " << kInstall;
    root_ = FreshInstallFolder();
    // The sample seen through links, with copies of the folders a game writes into: the
    // scenario folder and the world's window files.
    for (const auto& entry : fs::directory_iterator(kInstall)) {
      const std::string n = entry.path().filename().string();
      if (n == "sav" || n == "ai" || n == "history" || n == "temp")
        fs::create_directories(root_ / n);
      else if (n == "scenario" || n == "world")
        fs::copy(entry.path(), root_ / n, fs::copy_options::recursive);
      else if (entry.is_directory())
        fs::create_directory_symlink(entry.path(), root_ / n);
      else
        fs::copy_file(entry.path(), root_ / n);
    }
    ClearMessageBoxHistory();
    CampaignMode = 0;
    DataSetFolder = "default";
    ScenarioFolder = "\\scenario\\";
    FreeSetupMode = 0;
    ASSERT_TRUE(BasicArrays());
  }
  void TearDown() override { platform::files::CloseAll(); }
  fs::path root_;
  platform::headless::Session session_;
};

TEST_P(SampleRoundTrip, LoadsBackToTheSameGame) {
  const auto [name, midGame] = GetParam();
  ASSERT_TRUE(Start_Scenario(std::string(name) + ".scn")) << MessageBoxHistory().back();
  if (midGame) {
    // A game some turns on: moved, worn, dug-in and lost units, a new date and funds,
    // other weather and rates.
    TurnNumber = 5;
    GameDay = 21;
    GameMonth = 7;
    GameYear = static_cast<int16_t>(GameYear + 1);
    UnitData(1, UnitField::Col) = static_cast<int16_t>(MapMaxCol - 1);
    UnitData(1, UnitField::Entrenchment) = 37;
    UnitData(1, UnitField::Experience) = 250;
    UnitData(2, UnitField::Strength) = 0;
    UnitData(UnitCount, UnitField::Strength) = 3;
    WriteUnitName(UnitCount, "Worn, tired");
    SidePrestige(1) = 1234;
    SidePrestige(2) = -50;
    WeatherRules = 0;
    CurWeather = 3;
    GroundCondition = 2;
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n)) ProductionRate(n) = static_cast<float>(ProductionRate(n) * 1.5);
    ProductionRate(0) = 0.5f;
  }
  ASSERT_TRUE(CreateScn("copy"));
  GameFacts before = Facts();
  // The comma of a name is the one character the files cannot carry.
  for (std::string& n : before.unitNames) std::replace(n.begin(), n.end(), ',', ';');
  const std::string oob = ReadAll(root_ / "scenario" / "copy.oob");
  ASSERT_TRUE(Start_Scenario("copy.scn")) << MessageBoxHistory().back();
  EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().front();
  const GameFacts after = Facts();
  EXPECT_EQ(after.units, before.units);
  EXPECT_EQ(after.unitNames, before.unitNames);
  EXPECT_EQ(after.sideNames, before.sideNames);
  EXPECT_EQ(after.nationNames, before.nationNames);
  EXPECT_EQ(after.nationSides, before.nationSides);
  EXPECT_EQ(after.tileRows, before.tileRows);
  for (size_t n = 0; n < before.rates.size(); ++n)
    EXPECT_NEAR(after.rates[n], before.rates[n], 1e-4 * (1 + before.rates[n])) << n;
  EXPECT_EQ(after.sideValues, before.sideValues);
  EXPECT_EQ(after.settings, before.settings);
  EXPECT_EQ(std::tie(after.day, after.month, after.year, after.turns, after.daysPerTurn),
            std::tie(before.day, before.month, before.year, before.turns, before.daysPerTurn));
  // Written again, the new scenario gives the same order of battle.
  ASSERT_TRUE(CreateScn("copy2"));
  EXPECT_EQ(ReadAll(root_ / "scenario" / "copy2.oob"), oob);
}

// A game played for some turns through the main window's end of turn.
class PlayedRoundTrip : public game::testing::SampleView {};

TEST_F(PlayedRoundTrip, AGameSomeTurnsOnLoadsBackToTheSameGame) {
  if (!fs::exists(kInstall / "scenario" / "duel.scn"))
    GTEST_SKIP() << "no sample installation in " << kInstall;
  Open("duel.scn");
  // The scenario folder is written to: a copy of its own in place of the link.
  const fs::path root = platform::files::InstallFolder();
  fs::remove(root / "scenario");
  fs::copy(kInstall / "scenario", root / "scenario", fs::copy_options::recursive);
  const int start = TurnNumber;
  for (int k = 0; k < 6 && TurnNumber < start + 3; ++k) EndTurn();
  ASSERT_GE(TurnNumber, start + 3);
  UnitData(1, UnitField::Entrenchment) = 12;
  ASSERT_TRUE(CreateScn("played"));
  GameFacts before = Facts();
  for (std::string& n : before.unitNames) std::replace(n.begin(), n.end(), ',', ';');
  MainWindow().Unload();
  ClearMessageBoxHistory();
  ASSERT_TRUE(Start_Scenario("played.scn")) << MessageBoxHistory().back();
  const GameFacts after = Facts();
  EXPECT_EQ(after.units, before.units);
  EXPECT_EQ(after.unitNames, before.unitNames);
  EXPECT_EQ(after.nationNames, before.nationNames);
  EXPECT_EQ(after.sideValues, before.sideValues);
  EXPECT_EQ(after.settings, before.settings);
  EXPECT_EQ(std::tie(after.day, after.month, after.year),
            std::tie(before.day, before.month, before.year));
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleRoundTrip,
                         ::testing::Combine(::testing::Values("duel", "northern", "world"),
                                            ::testing::Bool()));

}  // namespace
}  // namespace game

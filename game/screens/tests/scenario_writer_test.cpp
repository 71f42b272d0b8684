// The scenario writer: the exact text of both files for a small game, the safe and
// refused names, and sample scenarios written out and started again with the game's
// own loaders, at their start and in the middle of a game.

#include "game/screens/scenario_writer.h"

#include <gtest/gtest.h>

#include "game/commands/map_clicks.h"
#include "game/commands/turn_sequence.h"
#include "game/screens/tests/screens_fixture.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/view/tests/sample_game.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/move_cost_rules.h"
#include "game/world/movement_globals.h"
#include "game/world/purchase_lists.h"
#include "game/world/transports.h"
#include "game/world/unit_records.h"
#include "game/world/map_state.h"
#include "game/world/platform_services.h"
#include "game/world/work_files.h"
#include "platform/files/text_input.h"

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
      "* Side 1 Naval transport available\r\n1\r\n* Side 2 Naval transport available\r\n-2\r\n"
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
  // Counts past what a byte holds stay at 255 rather than wrapping to a few.
  for (int k = 0; k < 300; ++k) {
    const int u = AddUnit(9, 0, 2, 1);
    UnitData(u, UnitField::Core) = kCoreUnit;
  }
  oob = OrderOfBattleText();
  EXPECT_NE(oob.find("(old stuff)\r0,255,0,1\r\n"), std::string::npos);
}

// The twelve items of unit u's line in an order of battle, read as the loader reads
// them.
std::vector<std::string> UnitItems(const std::string& oob, int u) {
  const std::string head = "trans1-trans2\r";
  size_t at = oob.find(head);
  if (at == std::string::npos) return {};
  at += head.size();
  for (int k = 1; k < u; ++k) at = oob.find("\r\n", at) + 2;
  platform::files::TextInput in;
  in.OpenText(oob.substr(at, oob.find("\r\n", at) - at));
  std::vector<std::string> items;
  while (!in.Eof()) items.push_back(in.ReadItem());
  return items;
}

// A unit on a train, on a naval transport at sea and in a carrier's hangar; the
// names a plain item would lose; an empty strategic-map name.
TEST_F(ScenarioWriter, CarriedUnitsAreWrittenStandingAndNamesAndSettingsKeepTheirItems) {
  for (int c = 4; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = kTerrainSea;
  const auto carried = [](int u, int by, int presence, int col, int row) {
    RemoveUnitFromHex(u);
    UnitData(u, UnitField::MapPresence) = static_cast<int16_t>(presence);
    UnitData(u, UnitField::CarriedBy) = static_cast<int16_t>(by);
    UnitData(u, UnitField::Col) = static_cast<int16_t>(col);
    UnitData(u, UnitField::Row) = static_cast<int16_t>(row);
  };
  const int train = AddUnit(1, kClassGroundTransport, 0, 3);
  ApplyRecord(train, kRailCars, 0);
  UnitData(train, UnitField::MoveMode) = kMoveModeRail;
  const int rider = AddEquippedUnit(kRifles);
  carried(rider, train, kOffMapAboard, 3, 0);
  UnitData(train, UnitField::Passenger) = static_cast<int16_t>(rider);
  const int ship = AddUnit(1, kClassNavalTransport, 4, 2, 8);
  const int sailor = AddEquippedUnit(kRifles);
  carried(sailor, ship, kCarried, 4, 2);
  UnitData(sailor, UnitField::CarriedByType) = kDepot;
  UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(sailor);
  const int carrier = AddUnit(3, kClassCarrier, 5, 4);
  const int flyer = AddUnit(3, kClassFighter, 2, 2, 6, kLayerAir);
  ApplyRecord(flyer, kDakota, 0);
  UnitData(flyer, UnitField::Class) = kClassFighter;
  carried(flyer, carrier, kCarried, 2, 2);
  UnitData(flyer, UnitField::AboardCarrier) = static_cast<int16_t>(carrier);
  const int blank = AddEquippedUnit(kRifles);
  WriteUnitName(blank, "");
  const int leading = AddEquippedUnit(kRifles);
  WriteUnitName(leading, "  Lead");
  StrategicMapFile = "";

  NavalTransport = 0;
  std::string oob = OrderOfBattleText();
  // The train is empty: its passenger's unit number is no transport type.
  EXPECT_EQ(UnitItems(oob, train)[10], "0") << oob;
  // The rider stands beside the train, whose stack has no room for it.
  const auto hex = [&](int u) {
    const auto items = UnitItems(oob, u);
    return std::pair<int, int>(std::stoi(items[1]), std::stoi(items[2]));
  };
  EXPECT_EQ(HexDistance(hex(rider).first, hex(rider).second, 0, 3), 1);
  // The sailor stands on the nearest land; its transport, made for it, is gone.
  EXPECT_EQ(HexDistance(hex(sailor).first, hex(sailor).second, 4, 2), 1);
  EXPECT_NE(HexLayers(hex(sailor).first, hex(sailor).second, 0), kTerrainSea);
  EXPECT_EQ(UnitItems(oob, sailor)[11], "0");
  EXPECT_EQ(UnitItems(oob, ship)[3], "0");
  // The aircraft is at its carrier's hex, where the carrier would release it.
  EXPECT_EQ(hex(flyer), std::make_pair(5, 4));
  EXPECT_EQ(UnitItems(oob, flyer)[10], "0");
  // A blank name is the equipment's name, which the loader gives it; leading blanks
  // stay inside quotes.
  EXPECT_EQ(UnitItems(oob, blank)[0], "Rifles");
  EXPECT_EQ(UnitItems(oob, leading)[0], "  Lead              ");
  EXPECT_NE(ScenarioSettingsText("x").find("little.map\r\"\"\rx.oob\r"), std::string::npos);

  // Transports that stay on the map stay, empty, when their passengers are put down.
  NavalTransport = 1;
  oob = OrderOfBattleText();
  EXPECT_EQ(UnitItems(oob, ship)[3], "8");
  EXPECT_EQ(UnitItems(oob, ship)[10], "0");
}

// A unit put down from its transport joins only a stack whose every nation it may
// share a hex with; a carrier's aircraft all stand on its hex, where its release puts
// them, though together they pass the stack limit.
TEST_F(ScenarioWriter, CarriedUnitsJoinOnlyAlliedStacksAndACarriersAircraftStayOnItsHex) {
  for (int c = 4; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = kTerrainSea;
  const auto aboard = [](int u, int by) {
    RemoveUnitFromHex(u);
    UnitData(u, UnitField::MapPresence) = kCarried;
    UnitData(u, UnitField::CarriedBy) = static_cast<int16_t>(by);
    UnitData(u, UnitField::Col) = UnitData(by, UnitField::Col);
    UnitData(u, UnitField::Row) = UnitData(by, UnitField::Row);
  };
  // Nations 1 and 2 share a side but are no longer allied; a unit of nation 2 holds the
  // hex where a unit of nation 1 comes down from its transport plane.
  Allied(1, 2) = Allied(2, 1) = 0;
  AddUnit(2, kClassInfantry, 3, 1, 2);
  const int plane = AddUnit(1, kClassAirTransport, 3, 1, 5, kLayerAir);
  const int rider = AddEquippedUnit(kRifles);
  aboard(rider, plane);
  UnitData(plane, UnitField::Passenger) = static_cast<int16_t>(rider);
  const int carrier = AddUnit(3, kClassCarrier, 5, 4);
  std::vector<int> squadrons;
  for (int k = 0; k < 3; ++k) {
    const int a = AddUnit(3, kClassFighter, 5, 4, 6, kLayerAir);
    aboard(a, carrier);
    UnitData(a, UnitField::AboardCarrier) = static_cast<int16_t>(carrier);
    squadrons.push_back(a);
  }
  ASSERT_GT(3 * 6, StackLimit);
  for (int rules : {0, 1}) {
    SCOPED_TRACE("naval and air rules " + std::to_string(rules));
    NavalAirRules = static_cast<int16_t>(rules);
    const std::string oob = OrderOfBattleText();
    const auto hex = [&](int u) {
      const auto items = UnitItems(oob, u);
      return std::pair<int, int>(std::stoi(items[1]), std::stoi(items[2]));
    };
    EXPECT_EQ(HexDistance(hex(rider).first, hex(rider).second, 3, 1), 1) << oob;
    for (int a : squadrons) EXPECT_EQ(hex(a), std::make_pair(5, 4)) << "unit " << a;
  }
}

TEST_F(ScenarioWriter, ACarriedUnitWithNowhereToStandIsRefusedBeforeAnythingIsWritten) {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = kTerrainSea;
  const int ship = AddUnit(1, kClassNavalTransport, 4, 2);
  const int sailor = AddEquippedUnit(kRifles);
  RemoveUnitFromHex(sailor);
  UnitData(sailor, UnitField::MapPresence) = kCarried;
  UnitData(sailor, UnitField::CarriedBy) = static_cast<int16_t>(ship);
  UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(sailor);
  session_.ClearRecords();
  EXPECT_FALSE(CreateScn("adrift"));
  ASSERT_EQ(session_.MessageBoxes().size(), 1u);
  EXPECT_NE(session_.MessageBoxes()[0].prompt.find("Unit # " + std::to_string(sailor)), std::string::npos)
      << session_.MessageBoxes()[0].prompt;
  EXPECT_FALSE(fs::exists(dir_ / "scenario" / "adrift.scn"));
  EXPECT_FALSE(fs::exists(dir_ / "scenario" / "adrift.oob"));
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
    for (int v :
         {int(MaxCoreUnits(s)), int(MaxAuxUnits(s)), int(PrestigePool(s)), int(PrestigeInterval(s)),
          int(SidePrestige(s)), int(AirTransportAvailable(s)), int(NavalTransportAvailable(s))})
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

// A unit put aboard by the game's own procedures, and where its carrier stood when
// the game was written.
struct Aboard {
  int unit = 0, carrier = 0;
  int col = 0, row = 0;
  bool madeForIt = false;  // a transport that exists only while it carries
};

bool StandsOnLand(int u) {
  const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
  return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) == kOnMap &&
         UnitData(u, UnitField::EntryTurn) <= 0 && OnMap(c, r) &&
         UnitData(u, UnitField::StackLayer) == kLayerSurface &&
         UnitData(u, UnitField::Class) < kClassFortification &&
         UnitData(u, UnitField::MoveMode) != kMoveModeNaval && UnitData(u, UnitField::Mounted) == 0 &&
         HexLayers(c, r, 0) != kTerrainSea;
}

// A neighbour of the unit's hex on the map whose terrain is (or is not) sea and whose
// surface stack is empty.
bool FreeNeighbour(int u, bool sea, int& col, int& row) {
  bool found = false;
  WalkRing(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 1, [&](int c, int r) -> bool {
    if (!OnMap(c, r) || (HexLayers(c, r, 0) == kTerrainSea) != sea || HexGroundUnit(c, r) != 0 ||
        (!sea && movement::IsInlandWater(HexLayers(c, r, 0))))
      return true;
    col = c;
    row = r;
    found = true;
    return false;
  });
  return found;
}

void ActAs(int u) {
  CurSide = UnitData(u, UnitField::Side);
  CurNation = UnitData(u, UnitField::Nation);
}

void MoveTo(int u, int col, int row) {
  RemoveUnitFromHex(u);
  PutUnitInHex(col, row, u);
}

// Puts units aboard as a game does, through the game's own procedures: a land unit on
// a naval transport at sea, one on an air transport that then flies out over the sea,
// an aircraft in the hangar of a carrier that then sails on, and a land unit on a
// train. Each kind the scenario allows is done once.
std::vector<Aboard> PutUnitsAboard() {
  std::vector<Aboard> out;
  const auto used = [&](int u) {
    for (const Aboard& a : out)
      if (a.unit == u || a.carrier == u) return true;
    return false;
  };
  const auto record = [&](int u, bool madeForIt) {
    const int t = UnitData(u, UnitField::CarriedBy);
    out.push_back({u, t, UnitData(t, UnitField::Col), UnitData(t, UnitField::Row), madeForIt});
  };
  NavalTransport = 0;
  AITurnRunning = -1;
  // The land unit first marches to an empty hex of the coast.
  for (int u = 1; u <= UnitCount; ++u) {
    const int side = UnitData(u, UnitField::Side);
    if (!StandsOnLand(u) || SideNavalTransport(side, TransportField::Equipment) <= 0) continue;
    const int from_col = UnitData(u, UnitField::Col), from_row = UnitData(u, UnitField::Row);
    int c = 0, r = 0;
    for (int col = 0; col <= MapMaxCol; ++col)
      for (int row = 0; row <= MapMaxRow; ++row) {
        const int t = HexLayers(col, row, 0);
        if (HexGroundUnit(col, row) != 0 || t == kTerrainSea || movement::IsInlandWater(t)) continue;
        MoveTo(u, col, row);
        if (FreeNeighbour(u, true, c, r)) col = MapMaxCol + 1, row = MapMaxRow + 1;
        else MoveTo(u, from_col, from_row);
      }
    if (UnitData(u, UnitField::Col) == from_col && UnitData(u, UnitField::Row) == from_row) continue;
    ActAs(u);
    AirTransportUnit(u, c, r);
    if (UnitData(u, UnitField::MapPresence) != kCarried) continue;
    record(u, true);
    break;
  }
  // A land unit that may fly first marches to an airfield its side holds or no one
  // holds, and boards there. The sample's airfields hold full air stacks: the stack
  // limit is lifted for the boarding, and the transport flies out at once below.
  for (int u = 1; u <= UnitCount; ++u) {
    const int side = UnitData(u, UnitField::Side);
    if (!StandsOnLand(u) || used(u) || SideAirTransport(side, TransportField::Equipment) <= 0 ||
        UnitData(u, UnitField::PassengerType) <= 1)
      continue;
    const int from_col = UnitData(u, UnitField::Col), from_row = UnitData(u, UnitField::Row);
    ActAs(u);
    const int16_t limit = StackLimit;
    StackLimit = 1000;
    for (int col = 0; col <= MapMaxCol && UnitData(u, UnitField::MapPresence) != kCarried; ++col)
      for (int row = 0; row <= MapMaxRow && UnitData(u, UnitField::MapPresence) != kCarried;
           ++row) {
        const int top = HexGroundUnit(col, row);
        if (HexLayers(col, row, 0) != kTerrainAirfield ||
            (top != 0 && UnitData(top, UnitField::Side) != side))
          continue;
        MoveTo(u, col, row);
        if (!MountAirTransport(u, 0)) MoveTo(u, from_col, from_row);
      }
    StackLimit = limit;
    if (UnitData(u, UnitField::MapPresence) != kCarried) continue;
    const int t = UnitData(u, UnitField::CarriedBy);
    // Out over the nearest sea with room in the air.
    for (int d = 1, moved = 0; d <= MapMaxCol + MapMaxRow && !moved; ++d)
      WalkRing(UnitData(t, UnitField::Col), UnitData(t, UnitField::Row), d, [&](int c, int r) -> bool {
        if (!OnMap(c, r) || HexLayers(c, r, 0) != kTerrainSea || HexAirUnit(c, r) != 0) return true;
        MoveTo(t, c, r);
        moved = 1;
        return false;
      });
    record(u, true);
    break;
  }
  for (int k = 1; k <= UnitCount && out.size() < 3; ++k) {
    if (UnitData(k, UnitField::Class) != kClassCarrier || UnitData(k, UnitField::Strength) <= 0 ||
        UnitData(k, UnitField::MapPresence) != kOnMap)
      continue;
    for (int a = 1; a <= UnitCount; ++a) {
      const int cls = UnitData(a, UnitField::Class);
      if (UnitData(a, UnitField::Side) != UnitData(k, UnitField::Side) ||
          UnitData(a, UnitField::StackLayer) != kLayerAir || cls < kClassFighter || cls > kClassLevelBomber ||
          UnitData(a, UnitField::Strength) <= 0 || UnitData(a, UnitField::MapPresence) != kOnMap ||
          UnitData(a, UnitField::EntryTurn) > 0)
        continue;
      ActAs(a);
      LandAircraftOnCarrier(a, k);
      if (UnitData(a, UnitField::MapPresence) != kCarried) continue;
      int c = 0, r = 0;
      if (FreeNeighbour(k, true, c, r)) MoveTo(k, c, r);
      record(a, false);
      break;
    }
  }
  for (int u = 1; u <= UnitCount; ++u) {
    int c = 0, r = 0;
    if (!StandsOnLand(u) || used(u) || !FreeNeighbour(u, false, c, r)) continue;
    ActAs(u);
    CreateNewUnit(GenericEqp4, 0, c, r);
    const int train = CurUnit;
    if (UnitData(train, UnitField::Class) != kClassGroundTransport ||
        UnitData(train, UnitField::MoveMode) != kMoveModeRail)
      break;
    BoardTransport(train, u);
    record(u, false);
    break;
  }
  AITurnRunning = 0;
  return out;
}

// Every live unit aboard a transport, a train or a carrier's hangar.
std::vector<Aboard> UnitsAboard() {
  std::vector<Aboard> out;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) >= kOnMap) continue;
    const int t = UnitData(u, UnitField::CarriedBy);
    if (t < 1 || t > UnitCount || t == u || UnitData(t, UnitField::Strength) <= 0) continue;
    const int cls = UnitData(t, UnitField::Class);
    const bool transport = cls == kClassAirTransport || cls == kClassNavalTransport;
    const bool train = cls == kClassGroundTransport && UnitData(t, UnitField::MoveMode) == kMoveModeRail;
    if (cls == kClassCarrier ? UnitData(u, UnitField::StackLayer) != kLayerAir
                             : !(transport || train) || UnitData(t, UnitField::Passenger) != u)
      continue;
    out.push_back({u, t, UnitData(t, UnitField::Col), UnitData(t, UnitField::Row), transport && NavalTransport == 0});
  }
  return out;
}

// What the new scenario makes of the units aboard: each stands on the map near where
// its carrier was (at that hex when it has room) on ground of its kind, beside
// units of nations allied with it only and within the stack limit; an aircraft of a
// carrier's hangar stands on the carrier's hex, as the carrier's release puts it,
// whatever the strength of the air stack there. The transports are empty, and those
// made for their passengers are gone. The expected facts take these hexes.
void ExpectStandingAndTakeTheirHexes(const std::vector<Aboard>& aboard, GameFacts& expected) {
  for (const Aboard& a : aboard) {
    auto& row = expected.units[static_cast<size_t>(a.unit - 1)];
    auto& carrier = expected.units[static_cast<size_t>(a.carrier - 1)];
    const int c = UnitData(a.unit, UnitField::Col), r = UnitData(a.unit, UnitField::Row);
    const int layer = UnitData(a.unit, UnitField::StackLayer);
    SCOPED_TRACE("unit " + std::to_string(a.unit) + " at " + std::to_string(c) + "," + std::to_string(r));
    EXPECT_EQ(UnitData(a.unit, UnitField::MapPresence), kOnMap);
    const bool hangar = UnitData(a.carrier, UnitField::Class) == kClassCarrier;
    if (hangar) {
      EXPECT_EQ(std::make_pair(c, r), std::make_pair(a.col, a.row));
    }
    EXPECT_LE(HexDistance(c, r, a.col, a.row), 2);
    if (layer == kLayerAir) {
      row[9] = 0;  // an aircraft has no organic transport
    } else {
      EXPECT_NE(HexLayers(c, r, 0), kTerrainSea);
      carrier[9] = 0;
    }
    int strength = 0;
    for (int w = 1; w <= UnitCount; ++w)
      if (UnitData(w, UnitField::Strength) > 0 && UnitData(w, UnitField::Col) == c &&
          UnitData(w, UnitField::Row) == r && UnitData(w, UnitField::StackLayer) == layer &&
          UnitData(w, UnitField::EntryTurn) <= 0) {
        EXPECT_TRUE(
            NationsAllied(UnitData(w, UnitField::Nation), UnitData(a.unit, UnitField::Nation)))
            << "unit " << w;
        strength += UnitData(w, UnitField::Strength);
      }
    if (!hangar) {
      EXPECT_LE(strength, StackLimit);
    }
    row[0] = c;
    row[1] = r;
    row[10] = 0;
    if (a.madeForIt) carrier[2] = 0;
  }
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
  std::vector<Aboard> aboard;
  int blank = 0;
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
    // Renamed units: a name with leading blanks and a blank one.
    WriteUnitName(UnitCount - 1, "  Leading blanks");
    blank = UnitCount - 2;
    WriteUnitName(blank, "");
    StrategicMapFile = "";
    // The units due stand on their hexes; some go aboard transports and carriers.
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::EntryTurn) <= 0 &&
          UnitData(u, UnitField::MapPresence) >= 0 && OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)))
        PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
    // A world scenario just started has every unit outside its sector window, so
    // nothing stands to go aboard.
    const size_t boarded = PutUnitsAboard().size();
    if (ScenarioType != 2) EXPECT_EQ(boarded, 4u);
    aboard = UnitsAboard();
    EXPECT_EQ(aboard.size(), boarded);
    // The second side has lost every naval transport it had.
    NavalTransportAvailable(2) = 0;
    ClearMessageBoxHistory();
  }
  if (ScenarioType == 2) {
    // A world of sectors is the world scenario's alone: the writer refuses to copy it in
    // words, and writes nothing.
    session_.ClearRecords();
    EXPECT_FALSE(CreateScn("copy"));
    ASSERT_EQ(session_.MessageBoxes().size(), 1u);
    EXPECT_NE(session_.MessageBoxes().front().prompt.find("was not written"), std::string::npos)
        << session_.MessageBoxes().front().prompt;
    EXPECT_FALSE(fs::exists(root_ / "scenario" / "copy.scn"));
    EXPECT_FALSE(fs::exists(root_ / "scenario" / "copy.oob"));
    // Nor does the world's settings file start a game under another name: no save of it
    // would open.
    fs::copy_file(root_ / "scenario" / "world.scn", root_ / "scenario" / "kwlq.scn");
    ClearMessageBoxHistory();
    EXPECT_FALSE(Start_Scenario("kwlq.scn"));
    ASSERT_FALSE(MessageBoxHistory().empty());
    EXPECT_NE(MessageBoxHistory().back().find("kwlq.scn cannot be played"), std::string::npos)
        << MessageBoxHistory().back();
    return;
  }
  ASSERT_TRUE(CreateScn("copy"));
  GameFacts before = Facts();
  // The comma of a name is the one character the files cannot carry.
  for (std::string& n : before.unitNames) std::replace(n.begin(), n.end(), ',', ';');
  if (blank > 0) {
    // A blank name is given the equipment's, on loading as in the file.
    std::string type;
    ReadEquipmentName(UnitData(blank, UnitField::Equipment), type);
    type = TrimRecordString(std::string_view(type));
    type.resize(20, ' ');
    before.unitNames[static_cast<size_t>(blank - 1)] = type;
  }
  const std::string oob = ReadAll(root_ / "scenario" / "copy.oob");
  ASSERT_TRUE(Start_Scenario("copy.scn")) << MessageBoxHistory().back();
  EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().front();
  const GameFacts after = Facts();
  ExpectStandingAndTakeTheirHexes(aboard, before);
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
  // Units go aboard through the game's own procedures, as in a turn of the side.
  const int16_t side = CurSide, nation = CurNation;
  PutUnitsAboard();
  CurSide = side;
  CurNation = nation;
  const std::vector<Aboard> aboard = UnitsAboard();
  EXPECT_GE(aboard.size(), 4u);
  ASSERT_TRUE(CreateScn("played"));
  GameFacts before = Facts();
  for (std::string& n : before.unitNames) std::replace(n.begin(), n.end(), ',', ';');
  MainWindow().Unload();
  ClearMessageBoxHistory();
  ASSERT_TRUE(Start_Scenario("played.scn")) << MessageBoxHistory().back();
  const GameFacts after = Facts();
  ExpectStandingAndTakeTheirHexes(aboard, before);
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

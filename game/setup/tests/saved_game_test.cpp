// Saving a game and loading it back: the newer layout, damaged files, the reserve
// tables, and the older layout without a header.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/move_state.h"
#include "game/opponent/opponent.h"
#include "game/rules/calendar.h"
#include "game/screens/force_tables.h"
#include "game/setup/game_discard.h"
#include "game/setup/map_loading.h"
#include "game/setup/options_file.h"
#include "game/setup/saved_game_archive.h"
#include "game/setup/saved_game_format.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/setup/tests/setup_fixture.h"
#include "game/world/airfields.h"
#include "game/world/buying.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/stack_check.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"

namespace game {
namespace {

using namespace game::testing;

// What a loaded game must give back: the tables that saved games carry.
struct Snapshot {
  basic::Array<int16_t> units, transports, ground, air, objectives, side_ai, nation_ai, rail;
  basic::Array<uint8_t> owners, layers, nation_side, at_war, allied;
  basic::Array<int32_t> side_prestige, prestige, fuel, ammo;
  basic::Array<float> production;
  basic::Array<std::string> side_names;
  basic::Array<uint8_t> strength_tiles;
  std::vector<std::string> names;
  std::string map, scenario, set, description;
  int day, month, year, turn, side, weather, ground_condition, type, politics;

  static Snapshot Take() {
    Snapshot s;
    s.units = UnitData;
    s.transports = UnitTransport;
    s.ground = HexGroundUnit;
    s.air = HexAirUnit;
    s.objectives = Objectives;
    s.side_ai = SideIsAI;
    s.nation_ai = NationAI;
    s.rail = RailPoints;
    s.owners = HexOwner;
    s.layers = HexLayers;
    s.nation_side = NationSide;
    s.at_war = AtWar;
    s.allied = Allied;
    s.side_prestige = SidePrestige;
    s.prestige = Prestige;
    s.fuel = FuelReserve;
    s.ammo = AmmoReserve;
    s.production = ProductionRate;
    s.side_names = SideName;
    s.strength_tiles = UnitStrengthTile;
    for (int u = 1; u <= UnitCount; ++u) s.names.push_back(ReadUnitName(u));
    s.map = MapFileName;
    s.scenario = ScenarioFile;
    s.set = DataSetFolder;
    s.description = ScenarioDescription;
    s.day = GameDay;
    s.month = GameMonth;
    s.year = GameYear;
    s.turn = TurnNumber;
    s.side = CurSide;
    s.weather = CurWeather;
    s.ground_condition = GroundCondition;
    s.type = ScenarioType;
    s.politics = PoliticsOn;
    return s;
  }

  void ExpectSame(const Snapshot& o) const {
    EXPECT_TRUE(units == o.units);
    EXPECT_TRUE(transports == o.transports);
    EXPECT_TRUE(ground == o.ground);
    EXPECT_TRUE(air == o.air);
    EXPECT_TRUE(objectives == o.objectives);
    EXPECT_TRUE(side_ai == o.side_ai);
    EXPECT_TRUE(nation_ai == o.nation_ai);
    EXPECT_TRUE(rail == o.rail);
    EXPECT_TRUE(owners == o.owners);
    EXPECT_TRUE(layers == o.layers);
    EXPECT_TRUE(nation_side == o.nation_side);
    EXPECT_TRUE(at_war == o.at_war);
    EXPECT_TRUE(allied == o.allied);
    EXPECT_TRUE(side_prestige == o.side_prestige);
    EXPECT_TRUE(prestige == o.prestige);
    EXPECT_TRUE(fuel == o.fuel);
    EXPECT_TRUE(ammo == o.ammo);
    EXPECT_TRUE(production == o.production);
    EXPECT_TRUE(side_names == o.side_names);
    EXPECT_TRUE(strength_tiles == o.strength_tiles);
    EXPECT_EQ(names, o.names);
    EXPECT_EQ(map, o.map);
    EXPECT_EQ(scenario, o.scenario);
    EXPECT_EQ(set, o.set);
    EXPECT_EQ(description, o.description);
    EXPECT_EQ(std::tie(day, month, year, turn, side), std::tie(o.day, o.month, o.year, o.turn, o.side));
    EXPECT_EQ(std::tie(weather, ground_condition, type, politics),
              std::tie(o.weather, o.ground_condition, o.type, o.politics));
  }
};

class SavedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshInstall();
    SetFuelModes();
  }

  // Starts the test scenario as the opening of a game does: the computer side's due
  // units and the human side's units go on the map; the AI options give the computer
  // nations their levels.
  // changeFiles runs after the scenario's files are written and before the start.
  void StartGame(const std::function<void()>& changeFiles = {}) {
    s.Write();
    if (changeFiles) changeFiles();
    ASSERT_TRUE(Start_Scenario("test.scn"));
    PlaceDueUnits();
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == 1 && UnitData(u, UnitField::EntryTurn) <= 0) PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
    for (int n = 1; n <= NationCount; ++n)
      if (NationAI(n) == 1) PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
  }

  std::string SavePath(const char* name) const { return (s.root / "sav" / name).string(); }

  // Writes the game in the layout of an earlier version, as that version's game did.
  void SaveAtVersion(const std::string& path, int version) {
    platform::files::Kill(path);
    platform::files::BinaryFile f;
    ASSERT_TRUE(f.Open(path));
    f.PutBytes(kSavedGameHeader);
    f.PutInt16(static_cast<int16_t>(version));
    SavedGameArchive ar(f, false, version);
    TransferSavedGame(ar);
  }

  CloseFiles close_;
  Scenario s;
};

TEST_F(SavedGame, SaveAtTheStartLoadsBackTheSameGame) {
  StartGame();
  ASSERT_TRUE(Save_Game(SavePath("a.sav")));
  EXPECT_EQ(ObjectiveSupplied(ObjectiveCount), 13);
  const Snapshot before = Snapshot::Take();
  const std::string bytes = ReadBytes(SavePath("a.sav"));
  EXPECT_EQ(bytes.substr(0, 8), "Version ");
  EXPECT_EQ(bytes.substr(10, 2), std::string("\0\0", 2));
  EXPECT_EQ(bytes.substr(12, 9), "\x08Scenario");

  // A later game would leave other tables behind; loading replaces them all.
  UnitData.Fill(7);
  CloseWorkFiles();
  ASSERT_TRUE(LoadSavedGame(SavePath("a.sav"))) << MessageBoxHistory().back();
  Snapshot::Take().ExpectSame(before);
  // The file's "Scenario" in place of a campaign's name names none.
  EXPECT_EQ(CampaignFile, "");
  EXPECT_EQ(HexAirUnit(7, 4), 3);
  EXPECT_EQ(HexGroundUnit(1, 1), 1);
  EXPECT_EQ(ObjectiveSupplied(ObjectiveCount), 13);
  EXPECT_TRUE(GameLoaded());

  // Save, load, save gives the same bytes.
  ASSERT_TRUE(Save_Game(SavePath("b.sav")));
  EXPECT_EQ(ReadBytes(SavePath("b.sav")), bytes);
}

// The records of the last purchase (the entry and transport chosen, the unit and transport
// built from them, the name and the funds paid) come back as saved, whatever the game
// before the load left in them; a file written before it held them starts them empty.
TEST_F(SavedGame, TheLastPurchasesRecordsComeBackAsSavedOrStartEmpty) {
  StartGame();
  // The records of a purchase, sized as a purchase sizes them: a game that has bought
  // nothing yet may hold none.
  NewUnit.Redim(platform::basic::Dim(0, UnitFieldMax));
  NewTransport.Redim(platform::basic::Dim(0, UnitFieldMax));
  const auto fill = [](int16_t base) {
    for (int k = 0; k <= FieldNumber(PurchaseColumn::Last); ++k) {
      ChosenPurchase(k) = static_cast<int16_t>(base + k);
      ChosenTransport(k) = static_cast<int16_t>(base + 100 + k);
    }
    for (int k = 0; k <= UnitFieldMax; ++k) {
      NewUnit(k) = static_cast<int16_t>(base + 200 + k);
      NewTransport(k) = static_cast<int16_t>(base + 300 + k);
    }
    NewUnitName = "Unit " + std::to_string(base);
    NewUnitPaid = base + 400;
  };
  const auto records = [] {
    return std::make_tuple(ChosenPurchase, ChosenTransport, NewUnit, NewTransport, NewUnitName,
                           NewUnitPaid);
  };
  fill(1);
  ASSERT_TRUE(Save_Game(SavePath("a.sav")));
  const auto saved = records();
  fill(5);
  ASSERT_TRUE(LoadSavedGame(SavePath("a.sav"))) << MessageBoxHistory().back();
  EXPECT_TRUE(records() == saved);
  ASSERT_TRUE(Save_Game(SavePath("b.sav")));
  EXPECT_EQ(ReadBytes(SavePath("b.sav")), ReadBytes(SavePath("a.sav")));

  const std::string bytes = ReadBytes(SavePath("a.sav"));
  const std::size_t block = bytes.rfind(std::string("\x08") + "Purchase");
  ASSERT_NE(block, std::string::npos);
  WriteBytes(s.root / "sav" / "older.sav", bytes.substr(0, block));
  fill(5);
  ASSERT_TRUE(LoadSavedGame(SavePath("older.sav"))) << MessageBoxHistory().back();
  for (int k = 0; k <= FieldNumber(PurchaseColumn::Last); ++k) {
    EXPECT_EQ(ChosenPurchase(k), 0) << k;
    EXPECT_EQ(ChosenTransport(k), 0) << k;
  }
  for (int k = 0; k <= UnitFieldMax; ++k) {
    EXPECT_EQ(NewUnit(k), 0) << k;
    EXPECT_EQ(NewTransport(k), 0) << k;
  }
  EXPECT_EQ(NewUnitName, "");
  EXPECT_EQ(NewUnitPaid, 0);
}

// Naval transports under the standard rule: three ships of the scenario at sea in the
// north-east, the first empty, the second with the tanks aboard.
class SavedGameWithShips : public SavedGame {
 protected:
  void StartGameWithShips() {
    s.map.terrain = [](int c, int r) {
      return r == 0 && c >= 5 ? 0 : (c == 3 && r == 3 ? 6 : (c == 1 && r == 1 ? 5 : 1));
    };
    for (int c : {6, 7, 8}) s.oob.units.push_back({"Freighter", c, 0, 8, 0, 1, 1, kShipTransport});
    StartGame();
    NavalTransport = 0;
    empty_ = UnitCount - 2;
    laden_ = UnitCount - 1;
    other_ = UnitCount;
    ASSERT_EQ(UnitData(empty_, UnitField::Class), kClassNavalTransport);
    // The tanks go aboard the second ship.
    const int tanks = 2;
    RemoveUnitFromHex(tanks);
    UnitData(tanks, UnitField::MapPresence) = kCarried;
    UnitData(tanks, UnitField::CarriedBy) = static_cast<int16_t>(laden_);
    UnitData(tanks, UnitField::Col) = UnitData(laden_, UnitField::Col);
    UnitData(tanks, UnitField::Row) = UnitData(laden_, UnitField::Row);
    UnitData(laden_, UnitField::Passenger) = tanks;
    NavalTransportInUse(1) = 1;
    NavalTransportAvailable(1) = 2;
  }
  bool InItsStack(int u) {
    bool found = false;
    WalkStack(HexGroundUnit(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)),
              [&](int k) { found = found || k == u; });
    return found;
  }
  int empty_ = 0, laden_ = 0, other_ = 0;
};

TEST_F(SavedGameWithShips, ShipsWithAndWithoutPassengersLoadBackAsSaved) {
  StartGameWithShips();
  ASSERT_TRUE(Save_Game(SavePath("a.sav")));
  const Snapshot before = Snapshot::Take();
  ASSERT_TRUE(LoadSavedGame(SavePath("a.sav"))) << MessageBoxHistory().back();
  Snapshot::Take().ExpectSame(before);
  EXPECT_EQ(UnitData(empty_, UnitField::Strength), 8);
  EXPECT_TRUE(InItsStack(empty_));
  EXPECT_EQ(UnitData(laden_, UnitField::Passenger), 2);
  EXPECT_EQ(NavalTransportInUse(1), 1);
  EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
  ASSERT_TRUE(Save_Game(SavePath("b.sav")));
  EXPECT_TRUE(ReadBytes(SavePath("b.sav")) == ReadBytes(SavePath("a.sav")))
      << "the second save differs";
}

TEST_F(SavedGameWithShips, AShipNamingAPassengerNotAboardLeavesPlayAndItsStack) {
  StartGameWithShips();
  // The third ship names a unit that the game does not hold.
  UnitData(other_, UnitField::Passenger) = static_cast<int16_t>(UnitCount + 3);
  NavalTransportInUse(1) = 2;
  ASSERT_TRUE(Save_Game(SavePath("a.sav")));
  ASSERT_TRUE(LoadSavedGame(SavePath("a.sav"))) << MessageBoxHistory().back();
  EXPECT_EQ(UnitData(other_, UnitField::Strength), 0);
  EXPECT_EQ(UnitData(other_, UnitField::Passenger), 0);
  EXPECT_FALSE(InItsStack(other_));
  EXPECT_EQ(NavalTransportInUse(1), 1);
  EXPECT_EQ(UnitData(empty_, UnitField::Strength), 8);
  EXPECT_EQ(UnitData(laden_, UnitField::Strength), 8);
  EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");

  // In a world game the load's unit check leaves the links as they are: a ship that
  // names a unit standing on the map leaves play, and the unit stands on.
  UnitData(other_, UnitField::Strength) = 8;
  PutUnitInHex(UnitData(other_, UnitField::Col), UnitData(other_, UnitField::Row), other_);
  UnitData(other_, UnitField::Passenger) = 1;
  ScenarioType = 2;
  FinishLoadedGame(GameVersion);
  EXPECT_EQ(UnitData(other_, UnitField::Strength), 0);
  EXPECT_FALSE(InItsStack(other_));
  EXPECT_EQ(UnitData(1, UnitField::Strength), 10);
  EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
}

TEST_F(SavedGame, BytesAfterTheLastItemAreIgnored) {
  StartGame();
  ASSERT_TRUE(Save_Game(SavePath("a.sav")));
  const Snapshot before = Snapshot::Take();
  WriteBytes(s.root / "sav" / "b.sav", ReadBytes(SavePath("a.sav")) + "extra bytes");
  ASSERT_TRUE(LoadSavedGame(SavePath("b.sav"))) << MessageBoxHistory().back();
  Snapshot::Take().ExpectSame(before);
}

// A game opened again sees as it saw and knows the zones of control it knew, though no
// walk over its units gives them (a hex seen on the way of a move, a zone marked in a
// fight); a file without the block of the sight (an older one) has them worked out again.
TEST_F(SavedGame, TheSightAndZonesOfControlComeBackAsSavedOrAreWorkedOutAgain) {
  StartGame();
  SpotMap(1, 0, 0) = 2;
  SpotMap(0, 4, 2) = 1;
  ZOCMap(0, 3, 1) = 1;
  UnitData(1, UnitField::Spotted) = 57;
  AttackState = 2;
  ASSERT_TRUE(Save_Game(SavePath("a.sav")));
  const basic::Array<uint8_t> spots = SpotMap, zones = ZOCMap;
  SpotMap.Fill(0);
  ZOCMap.Fill(0);
  AttackState = 0;
  ASSERT_TRUE(LoadSavedGame(SavePath("a.sav"))) << MessageBoxHistory().back();
  EXPECT_TRUE(LoadedGameHoldsItsSight());
  EXPECT_TRUE(SpotMap == spots);
  EXPECT_TRUE(ZOCMap == zones);
  EXPECT_EQ(UnitData(1, UnitField::Spotted), 57);
  EXPECT_EQ(AttackState, 2);

  const std::string bytes = ReadBytes(SavePath("a.sav"));
  const std::size_t block = bytes.rfind(std::string("\x08") + "SightMap");
  ASSERT_NE(block, std::string::npos);
  WriteBytes(s.root / "sav" / "older.sav", bytes.substr(0, block));
  ASSERT_TRUE(LoadSavedGame(SavePath("older.sav"))) << MessageBoxHistory().back();
  EXPECT_FALSE(LoadedGameHoldsItsSight());
  EXPECT_EQ(AttackState, 0);
  // A failed load holds no sight either.
  WriteBytes(s.root / "sav" / "cut.sav", bytes.substr(0, 40));
  ASSERT_TRUE(LoadSavedGame(SavePath("a.sav")));
  EXPECT_FALSE(LoadSavedGame(SavePath("cut.sav")));
  EXPECT_FALSE(LoadedGameHoldsItsSight());
}

// Slots once given to carriers stay in the hangar table, so it may hold more slots
// than there are units; such a game loads back, and the table's count matches it.
TEST_F(SavedGame, HangarTableWithMoreSlotsThanUnitsLoadsBack) {
  StartGame();
  for (int k = 0; k < UnitCount + 3; ++k) AllocHangarSlot(1);
  const int slots = HangarTable(HangarField::SlotCount, 0);
  ASSERT_GT(slots, UnitCount);
  ASSERT_TRUE(Save_Game(SavePath("h.sav")));
  ASSERT_TRUE(LoadSavedGame(SavePath("h.sav"))) << MessageBoxHistory().back();
  EXPECT_EQ(HangarTable(HangarField::SlotCount, 0), slots);
  EXPECT_EQ(HangarTable.UBound(2), slots);
}

std::string SetI16(std::string b, std::size_t at, int v);

// A file whose hangar count inside the table disagrees with the stored slot count:
// the size read holds, so that later slots are given inside the table.
TEST_F(SavedGame, HangarCountInsideTheTableFollowsTheStoredSlotCount) {
  StartGame();
  HangarTable.Redim(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, 2));
  HangarTable(HangarField::SlotCount, 0) = 2;
  HangarTable(HangarField::Carrier, 1) = 1;
  HangarTable(HangarField::Capacity, 1) = 4242;
  HangarTable(HangarField::Carrier, 2) = 2;
  ASSERT_TRUE(Save_Game(SavePath("h.sav")));
  std::string bytes = ReadBytes(SavePath("h.sav"));
  const std::string table = Bytes().I16(2).I16(2).I16(0).I16(0).I16(1).I16(0).I16(4242).b;
  const std::size_t at = bytes.find(table);
  ASSERT_NE(at, std::string::npos);
  WriteBytes(s.root / "sav" / "bad.sav", SetI16(bytes, at + 2, 900));
  ASSERT_TRUE(LoadSavedGame(SavePath("bad.sav"))) << MessageBoxHistory().back();
  EXPECT_EQ(HangarTable(HangarField::SlotCount, 0), 2);
  EXPECT_NO_THROW(AllocHangarSlot(3));
  EXPECT_EQ(HangarTable(HangarField::SlotCount, 0), 3);
  EXPECT_EQ(HangarTable(HangarField::Carrier, 3), 3);
}

// Files before the equipment set was stored were played with the default set, even
// when the game played before the load used another one.
TEST_F(SavedGame, FilesWithoutTheirSetTakeTheDefaultSetsNations) {
  StartGame();
  SaveAtVersion(SavePath("v690.sav"), 690);
  WriteBytes(s.root / "other" / "nations" / "nations.txt", "2\r\nOchre,1\r\nUmber,2\r\n");
  WriteBytes(s.root / "other" / "nations" / "medals.txt", "\"* medals\"\r\nOchre,1\r\nUmber,2\r\n");
  DataSetFolder = "other";
  LoadNations(DataSetFolder);
  ASSERT_EQ(NationCount, 2);
  ASSERT_TRUE(LoadSavedGame(SavePath("v690.sav"))) << MessageBoxHistory().back();
  EXPECT_EQ(DataSetFolder, "default");
  EXPECT_EQ(NationCount, 4);
  EXPECT_EQ(NationName(4), "Greyland");
}

// Files before version 604 derive the experience bonus from the AI setting; a setting
// that gives no whole number is refused, not converted. (A game of type 0: files of
// that age tell the length of the reserve tables by the side count alone.)
TEST_F(SavedGame, AiSettingOfOlderFilesGivesTheBonusOrARefusal) {
  s.scn = "test.map\r\ntest.bmp\r\ntest.oob\r\nw,clear\r\ng,dry\r\nz,moderate\r\nPolitics,false\r\nType,0\r\n";
  struct Case {
    float setting;
    bool loads;
    int bonus;
  };
  // A setting of 1 or less leaves the bonus of a new game: 0.
  for (const Case c : {Case{1.5f, true, 50}, Case{0.5f, true, 0}, Case{1e30f, false, 0},
                       Case{std::numeric_limits<float>::infinity(), false, 0}}) {
    StartGame();
    AiSetting = c.setting;
    AiExperienceBonus = 7;
    SaveAtVersion(SavePath("v600.sav"), 600);
    AiExperienceBonus = 7;
    EXPECT_EQ(LoadSavedGame(SavePath("v600.sav")), c.loads) << c.setting;
    if (c.loads) {
      EXPECT_EQ(AiExperienceBonus, c.bonus) << c.setting;
    } else {
      EXPECT_TRUE(LastMessageContains("AI setting")) << MessageBoxHistory().back();
    }
  }
}

TEST_F(SavedGame, TurnLengthOutOfRangeIsRefused) {
  for (const double days : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, -1.0, 400.0}) {
    StartGame();
    DaysPerTurn = days;
    ASSERT_TRUE(Save_Game(SavePath("t.sav")));
    EXPECT_FALSE(LoadSavedGame(SavePath("t.sav"))) << days;
    EXPECT_TRUE(LastMessageContains("days per turn")) << MessageBoxHistory().back();
  }
}

// A loaded game plays with the options it stored; the next game starts from the
// player's options (here: no options file, so those of a program just started).
TEST_F(SavedGame, NextGameDoesNotInheritTheLoadedGamesOptions) {
  StartGame();
  RailMovementRule = 1;
  NavalTransport = 1;
  AiExperienceBonus = 40;
  UnitListMode = -1;
  ASSERT_TRUE(Save_Game(SavePath("o.sav")));
  ASSERT_TRUE(LoadSavedGame(SavePath("o.sav"))) << MessageBoxHistory().back();
  EXPECT_EQ(RailMovementRule, 1);
  EXPECT_EQ(NavalTransport, 1);
  EXPECT_EQ(AiExperienceBonus, 40);
  ASSERT_TRUE(Start_Scenario("test.scn"));
  EXPECT_EQ(RailMovementRule, 0);
  EXPECT_EQ(NavalTransport, 0);
  EXPECT_EQ(AiExperienceBonus, 0);
  EXPECT_EQ(UnitListMode, 0);
}

TEST_F(SavedGame, LoadingClearsOwnersBeyondTheNationList) {
  StartGame();
  HexOwner(0, 0, 0) = 9;
  HexOwner(0, 0, 1) = 2;
  Objectives(2, ObjectiveField::OwnerNation) = 12;
  ASSERT_TRUE(Save_Game(SavePath("a.sav")));
  ASSERT_TRUE(LoadSavedGame(SavePath("a.sav")));
  EXPECT_EQ(HexOwner(0, 0, 0), 0);
  EXPECT_EQ(HexOwner(0, 0, 1), 0);
  EXPECT_EQ(Objectives(2, ObjectiveField::OwnerNation), 0);
}

// Airfields scattered over the 10 x 6 map so that numbering them row by row would give
// other numbers, and owners beyond the nation list on several hexes. The start numbers the
// airfields column by column, each column from its first row, with the side of the hex's
// owner; a save loads back with the same numbers and sides, every airfield's tile of the
// airfield type, every other tile as the map has it, each unknown owner cleared on both
// layers and nothing else, and every hex's pixel where the hex is drawn.
TEST_F(SavedGame, AirfieldsKeepTheirNumbersAndTheMapItsHexesThroughASaveAndLoad) {
  // (col, row) of each airfield, in the order of its number.
  const std::vector<std::pair<int, int>> airfields = {{0, 4}, {2, 0}, {2, 5}, {6, 1}, {6, 3}, {9, 2}};
  const std::set<std::pair<int, int>> fields(airfields.begin(), airfields.end());
  s.map.terrain = [fields](int c, int r) { return fields.count({c, r}) != 0 ? kTerrainAirfield : 1; };
  s.map.owners[{0, 4}] = {2, 0};
  s.map.owners[{6, 1}] = {3, 0};
  s.map.owners[{9, 2}] = {1, 0};
  // Tile 7 is the airfield tile; the map's own tiles (100 + column) are plain ground.
  constexpr int kAirfieldTile = 7;
  StartGame([&] {
    std::string types(300, '\1');
    types[kAirfieldTile] = static_cast<char>(kTerrainAirfield);
    WriteBytes(s.root / "mapedit" / "tiletype.dat", types);
  });
  auto expectAirfields = [&](const char* when) {
    ASSERT_EQ(AirfieldCount, static_cast<int>(airfields.size())) << when;
    for (int k = 1; k <= AirfieldCount; ++k) {
      const auto [c, r] = airfields[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(std::pair(int{AirfieldTable(k, AirfieldField::Col)}, int{AirfieldTable(k, AirfieldField::Row)}),
                std::pair(c, r))
          << when << ": airfield " << k;
      EXPECT_EQ(AirfieldTable(k, AirfieldField::Side), SideOfNation(HexOwner(c, r, 0))) << when << ": airfield " << k;
    }
  };
  expectAirfields("at the start");
  EXPECT_EQ(AirfieldTable(1, AirfieldField::Side), 2);
  const std::vector<std::pair<int, int>> unknownOwners = {{4, 4}, {7, 0}, {9, 5}};
  for (const auto& [c, r] : unknownOwners) {
    HexOwner(c, r, 0) = 9;
    HexOwner(c, r, 1) = 2;
  }
  ASSERT_TRUE(Save_Game(SavePath("a.sav")));
  const basic::Array<uint8_t> owners = HexOwner;
  // A later game would leave other tables behind; loading replaces them all.
  ForgetAirfields();
  HexPixel.Erase();
  CloseWorkFiles();
  ASSERT_TRUE(LoadSavedGame(SavePath("a.sav"))) << MessageBoxHistory().back();
  expectAirfields("after the load");
  for (int r = 0; r <= MapMaxRow; ++r)
    for (int c = 0; c <= MapMaxCol; ++c) {
      const bool unknown = std::find(unknownOwners.begin(), unknownOwners.end(), std::pair(c, r)) != unknownOwners.end();
      for (int layer = 0; layer <= 1; ++layer)
        EXPECT_EQ(HexOwner(c, r, layer), unknown ? 0 : owners(c, r, layer)) << c << "," << r << " layer " << layer;
      EXPECT_EQ(HexTile(c, r), fields.count({c, r}) != 0 ? kAirfieldTile : 100 + c) << c << "," << r;
      int x = 0, y = 0;
      HexToPixel(c, r, x, y);
      EXPECT_EQ(std::pair(HexPixel(c, r, 0), HexPixel(c, r, 1)), std::pair(x, y)) << c << "," << r;
    }
}

// A game of type 1 with fewer sides than nations keeps its reserves per nation; one
// of type 0 per side. Both read back with the length they were written with.
TEST_F(SavedGame, ReserveTablesFollowTheScenarioTypeOfTheWriter) {
  for (int type : {1, 0}) {
    FreshInstall();
    s = Scenario();
    s.scn = "test.map\r\ntest.bmp\r\ntest.oob\r\nw,clear\r\ng,dry\r\nz,moderate\r\nPolitics,false\r\nType," +
            std::to_string(type) + "\r\n";
    StartGame();
    ASSERT_LT(SideCount, NationCount);
    for (int k = 0; k <= FuelReserve.UBound(); ++k) FuelReserve(k) = 100 + k;
    const auto fuel = FuelReserve;
    ASSERT_TRUE(Save_Game(SavePath("r.sav")));
    ASSERT_TRUE(LoadSavedGame(SavePath("r.sav"))) << MessageBoxHistory().back();
    EXPECT_EQ(ScenarioType, type);
    EXPECT_EQ(FuelReserve.UBound(), type == 0 ? 2 : 4);
    EXPECT_TRUE(FuelReserve == fuel);
    EXPECT_EQ(SidePrestige(2), 400);
  }
}

// A game saved with the deployment list open reopens it, for every side, on the hexes
// the deployment rule marks: the side's own hexes with no surface unit. Neither the map
// file's deployment layer (which the map's load leaves in the cost map) nor the hexes of
// the waiting units are marks.
TEST_F(SavedGame, DeploymentListHexesAreRebuiltByTheDeploymentRuleForEverySide) {
  s.map.owners[{0, 5}] = {1, 0};
  s.map.owners[{6, 0}] = {2, 0};
  s.map.deployment = {{{9, 5}, 1}, {{5, 2}, 1}, {{0, 5}, 2}};
  s.oob.units.push_back({"Reserve", 6, 2, 10, 0, 2, 2, kRifles, 0, -1, 0, 0});
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    StartGame();
    UnitListMode = -1;
    CurSide = static_cast<int16_t>(side);
    ASSERT_TRUE(Save_Game(SavePath("d.sav")));
    ASSERT_TRUE(LoadSavedGame(SavePath("d.sav")));
    ASSERT_EQ(UnitListMode, -1);
    std::string marks, expected;
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int c = 0; c <= MapMaxCol; ++c) {
        marks += MoveCostMap(c, r) == 1 ? '1' : (MoveCostMap(c, r) == 0 ? '.' : '?');
        const int owner = HexOwner(c, r, 0);
        const bool own = owner >= 1 && owner <= NationCount && NationSide(owner) == side;
        expected += own && HexGroundUnit(c, r) == 0 ? '1' : '.';
      }
    EXPECT_EQ(marks, expected);
    // The side's own empty hexes are marked, and nothing else: not a hex of the other
    // side the file's layer names, nor a waiting unit's hex.
    EXPECT_EQ(MoveCostMap(0, 5), side == 1 ? 1 : 0);
    EXPECT_EQ(MoveCostMap(6, 0), side == 2 ? 1 : 0);
    EXPECT_EQ(MoveCostMap(9, 5), 0);
    EXPECT_EQ(MoveCostMap(6, 2), 0);
  }
}

// A unit left waiting for its deployment at a save: no list is offered to a side past
// its turn 0, so the load puts the unit in play on the hexes the deployment rule gives
// (its own hex of the side while free, else the side's first free hex), and its side sees
// it there; a side still to deploy at a campaign's turn 0,
// or whose list was open at the save, keeps it waiting for the list. A unit its player
// was to place that an older order of battle held off the map is taken as waiting.
TEST_F(SavedGame, UnitsLeftWaitingPastTheirSidesTurnZeroEnterPlayAtTheLoad) {
  s.map.owners[{0, 5}] = {1, 0};
  s.oob.units.push_back({"Reserve", 0, 5, 10, 0, 1, 1, kRifles, 0, -1, 0, 0});
  // Every terrain takes every move mode.
  MoveCostTable.Redim(basic::Dim(0, 20), basic::Dim(0, 10), basic::Dim(0, 3));
  MoveCostTable.Fill(1);
  struct Case {
    const char* name;
    int turn, campaign, deployed, listMode, side;
    int16_t presence;  // the waiting unit's map presence as the save holds it
    bool placed;
    bool ownHexTaken = false;  // another unit of the side stands on the unit's own hex
  };
  const Case cases[] = {
      {"a single game's third turn", 3, 0, 1, 0, 2, kWaitingForDeployment, true},
      {"a single game's opening", 0, 0, 1, 0, 0, kWaitingForDeployment, true},
      {"a campaign's turn 0, the side deployed, the next side's list open", 0, -1, 1, -1, 2,
       kWaitingForDeployment, true},
      {"a campaign's turn 0, the side still to deploy", 0, -1, 0, 0, 1, kWaitingForDeployment,
       false},
      {"the side's own list open at the save", 0, -1, 1, -1, 1, kWaitingForDeployment, false},
      {"an older order of battle's mark, second turn", 2, 0, 1, 0, 1, kOffMapAboard, true},
      {"an older order of battle's mark, its own hex taken", 2, 0, 1, 0, 1, kOffMapAboard, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    const int u = UnitCount;
    SendUnitToWaitForDeployment(u);
    UnitData(u, UnitField::MapPresence) = c.presence;
    TurnNumber = static_cast<int16_t>(c.turn);
    CampaignMode = static_cast<int16_t>(c.campaign);
    SideDeployed(1) = static_cast<int16_t>(c.deployed);
    UnitListMode = static_cast<int16_t>(c.listMode);
    CurSide = static_cast<int16_t>(c.side);
    if (c.ownHexTaken) {
      RemoveUnitFromHex(1);
      PutUnitInHex(0, 5, 1);
    }
    ASSERT_TRUE(Save_Game(SavePath("w.sav")));
    ASSERT_TRUE(LoadSavedGame(SavePath("w.sav"))) << MessageBoxHistory().back();
    ASSERT_EQ(UnitCount, u);
    EXPECT_EQ(UnitInPlay(u), c.placed);
    EXPECT_EQ(UnitWaitsForDeployment(u), !c.placed);
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (c.ownHexTaken) {
      // The first free hex the side owns, as the placement of its deployment gives it.
      EXPECT_NE(std::make_pair(col, row), std::make_pair(0, 5));
      EXPECT_EQ(HexOwner(col, row, 0), 1) << col << "," << row;
      EXPECT_EQ(FirstUnitInStack(kLayerSurface, col, row), u) << col << "," << row;
    } else {
      EXPECT_EQ(col, 0);
      EXPECT_EQ(row, 5);
    }
    EXPECT_EQ(UnitData(u, UnitField::EntryTurn), c.placed ? 0 : -1);
    // The side to move sees the hex of a unit of its own that the load put in play.
    if (c.placed && CurSide == UnitData(u, UnitField::Side)) {
      EXPECT_EQ(SpotMap(0, col, row), 1) << "the people's view";
      EXPECT_EQ(SpotMap(1, col, row), 1) << "the side's view";
    }
    EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());
    CampaignMode = 0;
    UnitListMode = 0;
  }
}

struct Damage {
  const char* name;
  friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
  std::function<std::string(const std::string&)> spoil;
  const char* message;
};

class DamagedSave : public SavedGame, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, FailsCleanly) {
  StartGame();
  ASSERT_TRUE(Save_Game(SavePath("good.sav")));
  WriteBytes(s.root / "sav" / "bad.sav", GetParam().spoil(ReadBytes(SavePath("good.sav"))));
  EXPECT_FALSE(LoadSavedGame(SavePath("bad.sav")));
  EXPECT_TRUE(LastMessageContains(GetParam().message)) << MessageBoxHistory().back();
  EXPECT_FALSE(GameLoaded());
  EXPECT_EQ(UnitCount, 0);
}

// Offset of UnitCount in the test game's file: header, version, campaign mode, four
// short strings, the side count, three hex tables of 60 hexes and the side tables.
constexpr std::size_t kUnitCountAt = 8 + 2 + 2 + 9 + 9 + 9 + 9 + 2 + 120 + 120 + 120 + 6 + 3 + 12 + 3 + 6 + 6 + 19;

std::string SetI16(std::string b, std::size_t at, int v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  return b;
}

// The file cut `into` bytes into the tag of the block named (its length byte counted).
std::function<std::string(const std::string&)> CutInTag(const std::string& tag, std::size_t into) {
  return [written = static_cast<char>(tag.size()) + tag, into](const std::string& b) {
    const std::size_t at = b.rfind(written);
    return at == std::string::npos ? std::string() : b.substr(0, at + into);
  };
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSave,
    ::testing::Values(
        Damage{"Empty", [](const std::string&) { return std::string(); }, "bad.sav"},
        Damage{"CutInTheHeader", [](const std::string& b) { return b.substr(0, 30); }, "bad.sav"},
        Damage{"CutInTheUnits",
               [](const std::string& b) { return b.substr(0, kUnitCountAt + 400); }, "ends before"},
        Damage{"CutAtTheEnd", [](const std::string& b) { return b.substr(0, b.size() - 1); },
               "ends before"},
        Damage{"HugeUnitCount", [](const std::string& b) { return SetI16(b, kUnitCountAt, 32000); },
               "ends before"},
        Damage{"NegativeUnitCount",
               [](const std::string& b) { return SetI16(b, kUnitCountAt, -5); },
               "negative unit count"},
        Damage{"BadSideCount", [](const std::string& b) { return SetI16(b, 48, 900); },
               "900 sides"},
        // The marker stands 9 bytes before the last item of the layout, which the block of
        // the units' paid funds follows.
        Damage{"WrongMarker",
               [](const std::string& b) {
                 const size_t block = b.rfind(std::string("\x08") + "UnitPaid");
                 return SetI16(b, (block == std::string::npos ? b.size() : block) - 9, 12);
               },
               "Error at UnitOrd() array"},
        // The blocks after the layout's items: a sight mark no sight has, and a unit the
        // game does not hold named as the unit that moved last.
        Damage{"SightMarkOutOfRange",
               [](const std::string& b) {
                 std::string c = b;
                 c[b.rfind(std::string("\x08") + "SightMap") + 9 + 2] = 7;
                 return c;
               },
               "sight mark of 7"},
        Damage{"LastActsNamingNoUnit",
               [](const std::string& b) {
                 return SetI16(b, b.rfind(std::string("\x08") + "LastActs") + 9 + 4, 999);
               },
               "as the unit that moved last"},
        // The last purchase's records: a count of unit fields the game does not hold, and
        // funds paid below nothing.
        Damage{"PurchaseFieldCount",
               [](const std::string& b) {
                 return SetI16(b, b.rfind(std::string("\x08") + "Purchase") + 9 + 2, 60);
               },
               "purchase records of 31 columns and 60 fields"},
        Damage{"PurchasePaidNegative",
               [](const std::string& b) {
                 return SetI16(SetI16(b, b.size() - 4, -5), b.size() - 2, -1);
               },
               "paid funds of its last purchase out of range (-5)"},
        // A file that ends inside the tag of an optional block was cut there, not written
        // without the block: the last block's tag cut after 1, 2 and 3 of its bytes, and
        // the tag of an earlier block that a file may end with.
        Damage{"CutInTheLastBlocksTagAfter1", CutInTag("Purchase", 1), "ends before"},
        Damage{"CutInTheLastBlocksTagAfter2", CutInTag("Purchase", 2), "ends before"},
        Damage{"CutInTheLastBlocksTagAfter3", CutInTag("Purchase", 3), "ends before"},
        Damage{"CutInTheActingNationTag", CutInTag("ActingNation", 5), "ends before"},
        Damage{"MapNameLeavingItsFolder",
               [](const std::string& b) {
                 std::string c = b;
                 c.replace(c.find("test.map"), 8, "../a.map");
                 return c;
               },
               "_a.map not found."},
        Damage{"MissingMap",
               [](const std::string& b) {
                 std::string c = b;
                 c.replace(c.find("test.map"), 8, "gone.map");
                 return c;
               },
               "gone.map not found."}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// An older saved game of the test scenario, written by hand in the older layout: two
// sides, one unit, one objective, and a file that ends after the weather block's
// leading value.
struct OlderPlan {
  int side_to_move = 1;
  int supply_rule = 1;
  int unit_list_mode = 0;
  int unit_side = 1, unit_nation = 1, entry_turn = 0;
  // Objective rows, each on hex (1, 1).
  int objectives = 1;
  // The nation that owns every hex but the city at (1, 1), which nation 1 owns.
  int other_hex_owner = 0;
};

std::string OlderSave(const OlderPlan& plan = {}) {
  Bytes b;
  b.I16(0).Short("").Short("test.scn").Short("test.map").Short("test.bmp").I16(2);
  for (int c = 0; c <= 9; ++c)
    for (int r = 0; r <= 5; ++r) {
      const bool city = c == 1 && r == 1;
      b.U8(city ? 1 : plan.other_hex_owner).U8(city ? 2 : 0).I16(city ? 1 : 0).I16(0);
    }
  for (int side = 0; side <= 2; ++side)
    b.I16(side == 2 ? 1 : 0).I32(0).I32(0).U8(1).I32(100 * side).U8(side).I16(5).I16(side).I16(0).I16(0)
        .Fixed(side == 0 ? "" : (side == 1 ? "Axis" : "Allies"), 20);
  b.I16(1).Fixed("Old Guard", 20);
  for (int f = 0; f <= FieldNumber(UnitField::Last); ++f) {
    int v = 0;
    if (f == FieldNumber(UnitField::Col) || f == FieldNumber(UnitField::Row)) v = 1;
    if (f == FieldNumber(UnitField::Strength)) v = 10;
    if (f == FieldNumber(UnitField::Side)) v = plan.unit_side;
    if (f == FieldNumber(UnitField::Nation)) v = plan.unit_nation;
    if (f == FieldNumber(UnitField::EntryTurn)) v = plan.entry_turn;
    if (f == FieldNumber(UnitField::Equipment)) v = kRifles;
    if (f == FieldNumber(UnitField::Experience)) v = 350;
    if (f == FieldNumber(UnitField::Mounted)) v = 1;
    b.I16(v);
  }
  for (int k = 0; k <= FieldNumber(TransportField::Last); ++k) b.I16(0);
  b.I16(plan.objectives);
  for (int k = 0; k <= plan.objectives; ++k)
    for (int f = 0; f <= FieldNumber(ObjectiveField::Last); ++f) b.I16(k == 0 ? 0 : std::vector<int>{1, 1, 1, 1, 1, 3}[f]);
  for (int side = 0; side <= 2; ++side)
    for (int e = 0; e <= 6; ++e) b.U8(0);
  const int sides[] = {0, 1, 2, 2, 0};
  for (int n = 0; n <= 4; ++n) b.U8(sides[n]).I16(n - 1).I16(0).I16(0);
  for (int side = 0; side <= 2; ++side) b.U8(2).U8(5).U8(1).U8(0);
  for (int side = 0; side <= 2; ++side)
    for (int e = 0; e <= FieldNumber(TransportField::Last); ++e) b.I16(0).I16(0);
  for (int side = 0; side <= 2; ++side)
    for (int c = 0; c <= 17; ++c) b.I32(side).I32(0);
  for (int n = 0; n <= 4; ++n) {
    for (int c = 0; c <= 17; ++c) b.I16(0).I16(0);
    b.I32(1);
  }
  b.I16(1).I16(4).U8(12).U8(7).I16(1942).U8(10).U8(11).U8(12).U8(13).I16(30).U8(1).U8(6).I16(1941);
  b.I16(5).F64(7.0);
  for (int k = 0; k < 4; ++k) b.I16(5).F64(0);
  b.I16(plan.side_to_move).U8(0).U8(0).U8(1).I16(-1).I16(0);
  b.I16(0);
  b.I16(plan.unit_list_mode).I16(0).I16(plan.supply_rule).I16(1).U8(0).U8(0).Short("An old game");
  for (int n = 0; n <= 4; ++n) b.I32(1000 + n);
  for (int a = 0; a <= 4; ++a)
    for (int c = 0; c <= 4; ++c) b.U8(a != c && a > 0 && c > 0 && sides[a] != sides[c] ? 1 : 0).U8(0);
  b.I16(0);
  return b.b;
}

TEST_F(SavedGame, OlderSaveLoadsAndGivesNationsSidesOfTheirOwn) {
  s.Write();
  WriteBytes(s.root / "sav" / "old.sav", OlderSave());
  ASSERT_TRUE(LoadSavedGame(SavePath("old.sav"))) << MessageBoxHistory().back();
  EXPECT_EQ(UnitCount, 1);
  EXPECT_EQ(TrimRecordString(ReadUnitName(1)), "Old Guard");
  // Experience 350 gives strength 13; a unit of a class below 15 is not mounted.
  EXPECT_EQ(UnitData(1, UnitField::MaxStrength), 13);
  EXPECT_EQ(UnitData(1, UnitField::Mounted), 0);
  EXPECT_EQ(HexGroundUnit(1, 1), 1);
  // Two sides and four nations become six sides; Greyland gets side 6 of its own.
  EXPECT_EQ(SideCount, 6);
  EXPECT_EQ(NationSide(4), 6);
  EXPECT_EQ(SideIsAI(6), 1);
  // Older games hold no control levels: each nation gets those a new game gives it, so
  // the nations of the computer's sides stay the computer's and those sides too.
  EXPECT_EQ(NationAI(4), 1);
  EXPECT_EQ(NationAI(2), 1);
  EXPECT_EQ(StrategicAI(2), 1);
  EXPECT_EQ(TacticalAI(2), 1);
  EXPECT_EQ(SideIsAI(2), 1);
  EXPECT_EQ(NationAI(1), 0);
  EXPECT_EQ(SideIsAI(1), 0);
  EXPECT_EQ(SideName(2), "Allies");
  EXPECT_EQ(SideName(3), "Redland");
  EXPECT_EQ(PoliticsOn, -1);
  // Prestige is read twice; the second values hold.
  EXPECT_EQ(Prestige(3), 1003);
  EXPECT_EQ(GameYear, 1942);
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(ScenarioDescription, "An old game");
  // The reserves are seeded from the objectives: a primary objective of Redland.
  EXPECT_EQ(FuelReserve(1), 8);
  EXPECT_EQ(AmmoReserve(1), 4);
  EXPECT_EQ(AirTransportInUse(1), 2);
  EXPECT_EQ(AtWar(1, 2), 1);
  EXPECT_TRUE(platform::files::IsOpen(kBombFile));
  EXPECT_TRUE(GameLoaded());
}

// The older layout holds none of the tables that later layouts added (the replacement
// pools, the supply turns, the orders, the hangars, the world's objectives), nor the
// airfields: an older game loaded after another game in the same program starts them as
// a new game does, the airfields built from its own map.
TEST_F(SavedGame, OlderSaveStartsTheTablesItDoesNotHoldAfresh) {
  StartGame();
  ReplacementPool.Redim(basic::Dim(0, NationCount + 3));
  ReplacementExp.Redim(basic::Dim(0, NationCount + 3));
  ReplacementPool.Fill(40);
  ReplacementExp.Fill(300);
  NationExtraA.Fill(7);
  UnitSupplyTurns.Redim(basic::Dim(0, 40));
  UnitSupplyTurns.Fill(3);
  ScenarioBytes.Fill(9);
  WorldObjectiveCount = 2;
  WorldObjectivePos.Redim(basic::Dim(0, 1), basic::Dim(0, 2));
  HangarTable.Redim(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, 3));
  HangarTable(HangarField::SlotCount, 0) = 3;
  // The airfields of another map: five rows, none of them this map's.
  AirfieldCount = 5;
  AirfieldTable.Redim(basic::Dim(0, 5), basic::Dim(0, FieldNumber(AirfieldField::Last)));
  AirfieldTable.Fill(9);
  OwnAirfieldList.Redim(basic::Dim(0, 2));
  OwnAirfieldList(0) = 2;
  OwnAirfieldList(1) = 4;
  OwnAirfieldList(2) = 5;
  WriteBytes(s.root / "sav" / "old.sav", OlderSave());
  ASSERT_TRUE(LoadSavedGame(SavePath("old.sav"))) << MessageBoxHistory().back();
  ASSERT_EQ(ScenarioType, 1);
  // The map's one airfield, at (3, 3), owned by nobody, and no list of usable ones yet.
  ASSERT_EQ(AirfieldCount, 1);
  ASSERT_EQ(AirfieldTable.UBound(1), 1);
  EXPECT_EQ(AirfieldTable(1, AirfieldField::Col), 3);
  EXPECT_EQ(AirfieldTable(1, AirfieldField::Row), 3);
  EXPECT_EQ(AirfieldTable(1, AirfieldField::Side), 0);
  EXPECT_EQ(OwnAirfieldList(0), 0);
  const auto fresh = [](const auto& table, int upper) {
    if (table.LBound() != 0 || table.UBound() != upper) return false;
    for (int k = 0; k <= upper; ++k)
      if (table(k) != 0) return false;
    return true;
  };
  EXPECT_TRUE(fresh(ReplacementPool, NationCount));
  EXPECT_TRUE(fresh(ReplacementExp, NationCount));
  EXPECT_TRUE(fresh(NationExtraA, NationCount));
  EXPECT_TRUE(fresh(ScenarioBytes, NationCount));
  EXPECT_TRUE(fresh(UnitSupplyTurns, UnitCount));
  EXPECT_EQ(UnitOrd.UBound(), UnitCount);
  EXPECT_EQ(WorldObjectiveCount, 0);
  EXPECT_FALSE(WorldObjectivePos.IsAllocated());
  EXPECT_EQ(HangarTable(HangarField::SlotCount, 0), 0);
}

// The supply turns of the units are stored only under the unit supply rule: a game of
// another rule loaded after one of that rule does not keep the earlier game's.
TEST_F(SavedGame, ASaveWithoutSupplyTurnsStartsThemAfresh) {
  StartGame();
  ASSERT_NE(SupplyRule, 4);
  ASSERT_TRUE(Save_Game(SavePath("rule.sav")));
  UnitSupplyTurns.Redim(basic::Dim(0, 40));
  UnitSupplyTurns.Fill(3);
  ASSERT_TRUE(LoadSavedGame(SavePath("rule.sav"))) << MessageBoxHistory().back();
  ASSERT_EQ(UnitSupplyTurns.UBound(), UnitCount);
  for (int u = 0; u <= UnitCount; ++u) EXPECT_EQ(UnitSupplyTurns(u), 0) << u;
}

// A placement gives a unit the experience of its nation's replacement pool in a 16-bit
// field, and a disbanded unit's strength joins the pool: a saved game whose pool does
// not fit them is refused.
TEST_F(SavedGame, AReplacementPoolOutOfRangeIsRefused) {
  struct Case {
    int32_t pool, experience;
    bool loads;
  } const cases[] = {
      {25, 320, true},    {0, 0, true},
      {10, 32767, true},  {10, -32768, true},
      {10, 40000, false}, {10, -40000, false},
      {-1, 100, false},   {std::numeric_limits<int32_t>::max(), 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pool) + " points of experience " + std::to_string(c.experience));
    StartGame();
    ASSERT_EQ(ScenarioType, 1);
    ReplacementPool(2) = c.pool;
    ReplacementExp(2) = c.experience;
    ASSERT_TRUE(Save_Game(SavePath("pool.sav")));
    ClearMessageBoxHistory();
    EXPECT_EQ(LoadSavedGame(SavePath("pool.sav")), c.loads);
    if (c.loads) {
      EXPECT_EQ(ReplacementPool(2), c.pool);
      EXPECT_EQ(ReplacementExp(2), c.experience);
    } else {
      EXPECT_TRUE(LastMessageContains("it holds a replacement pool out of range"))
          << MessageBoxHistory().back();
      EXPECT_FALSE(GameLoaded());
    }
  }
}

// An older game saved with the deployment list open on side 2 reopens it on that
// side's own hexes that hold no unit, as a newer file does: not on the enemy's city.
TEST_F(SavedGame, OlderSaveRebuildsTheDeploymentHexes) {
  s.Write();
  OlderPlan plan;
  plan.other_hex_owner = 2;
  plan.side_to_move = 2;
  plan.unit_list_mode = -1;
  plan.unit_side = 2;
  plan.unit_nation = 2;
  plan.entry_turn = -1;
  WriteBytes(s.root / "sav" / "old.sav", OlderSave(plan));
  MoveCostMap.Redim(basic::Dim(0, 9), basic::Dim(0, 5));
  MoveCostMap.Fill(0);
  ASSERT_TRUE(LoadSavedGame(SavePath("old.sav"))) << MessageBoxHistory().back();
  ASSERT_EQ(CurSide, 2);
  EXPECT_EQ(MoveCostMap(1, 1), 0);
  EXPECT_EQ(MoveCostMap(2, 2), 1);
  EXPECT_EQ(MoveCostMap(9, 5), 1);
}

TEST_F(SavedGame, TruncatedOlderSaveFailsCleanly) {
  s.Write();
  const std::string old = OlderSave();
  WriteBytes(s.root / "sav" / "old.sav", old.substr(0, old.size() / 2));
  EXPECT_FALSE(LoadSavedGame(SavePath("old.sav")));
  EXPECT_TRUE(LastMessageContains("ends before"));
  EXPECT_FALSE(GameLoaded());
}

// The options a saved game holds are the rules its game goes on with: a value that no
// rule of the game knows is refused, as other values out of range are, in both
// layouts. The options' own values load, and so does 0, the value of every option in
// a program that has read no options file.
TEST_F(SavedGame, AnOptionValueWithoutARuleIsRefusedInBothLayouts) {
  struct Case {
    const char* option;
    int value;
    bool loads;
  } const cases[] = {
      {"NavalAirRules", 2, false},
      {"NavalAirRules", -1, false},
      {"NavalAirRules", 1, true},
      {"SupplyRule", 5, false},
      {"SupplyRule", 4, true},
      {"PrestigeProduction", 3, false},
      {"AutoSave", -1, false},
      {"ShowUnspotted", 2, false},
      {"NavalTransport", 7, false},
      {"CombatOverruns", 2, false},
      {"WeatherRules", 3, false},
      {"WeatherRules", 2, true},
      {"AiWar", 2, false},
      {"NavalSpeedMultiplier", 6, false},
      {"NavalSpeedMultiplier", 0, true},
      {"AlliedEquipmentPurchase", 3, false},
      {"Partisans", 2, false},
      {"ReplacementRule", 2, false},
      {"CombatSystem", 3, false},
      {"CombatSystem", 2, true},
      {"RailMovementRule", 2, false},
      {"TrainingPenalty", -1, false},
      {"LendLease", 2, false},
      {"ResearchOption", 9, false},
      {"HalfSizeUnits", 2, false},
      {"HalfSizeUnits", 1, true},
  };
  const std::map<std::string, std::variant<int16_t*, uint8_t*>> options = {
      {"NavalAirRules", &NavalAirRules},
      {"SupplyRule", &SupplyRule},
      {"PrestigeProduction", &PrestigeProduction},
      {"AutoSave", &AutoSave},
      {"ShowUnspotted", &ShowUnspotted},
      {"NavalTransport", &NavalTransport},
      {"CombatOverruns", &CombatOverruns},
      {"WeatherRules", &WeatherRules},
      {"AiWar", &AiWar},
      {"NavalSpeedMultiplier", &NavalSpeedMultiplier},
      {"AlliedEquipmentPurchase", &AlliedEquipmentPurchase},
      {"Partisans", &Partisans},
      {"ReplacementRule", &ReplacementRule},
      {"CombatSystem", &CombatSystem},
      {"RailMovementRule", &RailMovementRule},
      {"TrainingPenalty", &TrainingPenalty},
      {"LendLease", &LendLease},
      {"ResearchOption", &ResearchOption},
      {"HalfSizeUnits", &HalfSizeUnits},
  };
  auto set = [&](const std::string& option, int value) {
    std::visit([value](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(value); },
               options.at(option));
  };
  auto get = [&](const std::string& option) {
    return std::visit([](auto* p) { return static_cast<int>(*p); }, options.at(option));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + std::to_string(c.value));
    StartGame();
    set(c.option, c.value);
    ASSERT_TRUE(Save_Game(SavePath("option.sav")));
    ClearMessageBoxHistory();
    EXPECT_EQ(LoadSavedGame(SavePath("option.sav")), c.loads);
    if (c.loads) {
      EXPECT_EQ(get(c.option), c.value);
      EXPECT_TRUE(GameLoaded());
    } else {
      EXPECT_TRUE(LastMessageContains("cannot be loaded: it holds the option " +
                                      std::string(c.option) + " " + std::to_string(c.value) +
                                      ", which the game has no rule for."))
          << MessageBoxHistory().back();
      EXPECT_FALSE(GameLoaded());
    }
  }
  // The older layout holds some of the options too.
  s.Write();
  OlderPlan plan;
  plan.supply_rule = 7;
  WriteBytes(s.root / "sav" / "old.sav", OlderSave(plan));
  ClearMessageBoxHistory();
  EXPECT_FALSE(LoadSavedGame(SavePath("old.sav")));
  EXPECT_TRUE(LastMessageContains(
      "cannot be loaded: it holds the option SupplyRule 7, which the game has no rule for."))
      << MessageBoxHistory().back();
  EXPECT_FALSE(GameLoaded());
  plan.supply_rule = 4;
  WriteBytes(s.root / "sav" / "old.sav", OlderSave(plan));
  EXPECT_TRUE(LoadSavedGame(SavePath("old.sav"))) << MessageBoxHistory().back();
  EXPECT_EQ(SupplyRule, 4);
}

// A refused load leaves the program as it stood before the attempt: the options the
// person had at the title (chosen there and not yet saved), no campaign, the same
// equipment set and game names. Saving the options afterwards writes the person's, never
// the refused file's rules. Each way of refusing is tried: a rule the game does not know,
// a file cut short, a unit type the equipment set does not hold, and a scenario that
// cannot start.
TEST_F(SavedGame, ARefusedLoadLeavesTheProgramAsBefore) {
  struct Case {
    const char* what;
    std::function<void()> spoilGame;                  // before the save
    std::function<void(const fs::path&)> spoilFiles;  // after it, given the installation
    bool startsScenario;                              // the attempt starts test.scn, not the save
    const char* message;
  } const cases[] = {
      {"a rule the game does not know",
       [] { AlliedEquipmentPurchase = 3; },
       {},
       false,
       "cannot be loaded"},
      {"cut short",
       {},
       [](const fs::path& root) {
         const fs::path sav = root / "sav" / "refused.sav";
         WriteBytes(sav, ReadBytes(sav).substr(0, ReadBytes(sav).size() / 2));
       },
       false,
       "cannot be loaded"},
      {"a unit type not in the equipment set",
       [] { UnitData(1, UnitField::Equipment) = 999; },
       {},
       false,
       "cannot be loaded"},
      {"a scenario whose nations are gone",
       {},
       [](const fs::path& root) { fs::remove(root / "default" / "nations" / "nations.txt"); },
       true,
       "nations.txt not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartGame();
    // The file's game: a campaign's, played with rules other than the person's.
    CampaignMode = -1;
    CampaignFile = "far.cam";
    SupplyRule = 4;
    NavalAirRules = 1;
    HalfSizeUnits = 1;
    if (c.spoilGame) c.spoilGame();
    ASSERT_TRUE(Save_Game(SavePath("refused.sav")));
    // At the title: the person's options, two of them changed in the options window.
    RestorePlayerOptions();
    HalfSizeUnits = 0;
    CampaignMode = 0;
    CampaignFile.clear();
    SupplyRule = 1;
    FuelPercentage = 33;
    const std::vector<double> options = TakeEveryOption();
    const std::string scenario = ScenarioFile, map = MapFileName, set = DataSetFolder;
    ASSERT_TRUE(SaveSettings());
    const std::string optionsFile = ReadBytes(s.root / "opt_set.txt");
    fs::remove(s.root / "opt_set.txt");
    if (c.spoilFiles) c.spoilFiles(s.root);

    ClearMessageBoxHistory();
    EXPECT_FALSE(c.startsScenario ? Start_Scenario("test.scn")
                                  : LoadSavedGame(SavePath("refused.sav")));
    ASSERT_FALSE(MessageBoxHistory().empty());
    EXPECT_TRUE(LastMessageContains(c.message)) << MessageBoxHistory().back();
    EXPECT_FALSE(GameLoaded());
    EXPECT_EQ(TakeEveryOption(), options);
    EXPECT_EQ(HalfSizeUnits, 0);
    EXPECT_EQ(CampaignMode, 0);
    EXPECT_EQ(CampaignFile, "");
    EXPECT_EQ(ScenarioFile, scenario);
    EXPECT_EQ(MapFileName, map);
    EXPECT_EQ(DataSetFolder, set);
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(ReadBytes(s.root / "opt_set.txt"), optionsFile)
        << "the options saved after the refusal";
  }
}

// Every unit's type is a record of the game's equipment file, as a scenario's units
// must be: a saved game is refused when the file no longer holds a unit's type (cut
// short below it, emptied by a failed write, or gone), as a scenario is.
TEST_F(SavedGame, AUnitTypeTheEquipmentFileNoLongerHoldsIsRefused) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    std::string message;
  } const cases[] = {
      {"cut short below the tanks",
       [](const fs::path& eqp) { WriteBytes(eqp, ReadBytes(eqp).substr(0, 2 * 92)); },
       "unit 2: equipment type 2 is not in the equipment set."},
      {"emptied", [](const fs::path& eqp) { WriteBytes(eqp, ""); },
       "unit 1: equipment type 1 is not in the equipment set."},
      {"shorter than one record",
       [](const fs::path& eqp) { WriteBytes(eqp, std::string(50, '\0')); },
       "unit 1: equipment type 1 is not in the equipment set."},
      {"gone", [](const fs::path& eqp) { fs::remove(eqp); },
       "unit 1: equipment type 1 is not in the equipment set."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartGame();
    ASSERT_TRUE(Save_Game(SavePath("types.sav")));
    const fs::path eqp = s.root / "default" / "equipment" / "trzeqp.eqp";
    c.spoil(eqp);
    ClearMessageBoxHistory();
    EXPECT_FALSE(LoadSavedGame(SavePath("types.sav")));
    EXPECT_TRUE(LastMessageContains("cannot be loaded: " + c.message))
        << MessageBoxHistory().back();
    EXPECT_FALSE(GameLoaded());
  }
  // With every type in the file again, the same game loads.
  StartGame();
  ASSERT_TRUE(Save_Game(SavePath("types.sav")));
  ClearMessageBoxHistory();
  EXPECT_TRUE(LoadSavedGame(SavePath("types.sav"))) << MessageBoxHistory().back();
}

// A unit's values that a walk over the map counts in hexes (recon, weapon range,
// maximum fuel), its own or its transport's, keep within the limits the equipment reader
// holds them to: a value beyond them is refused, one beyond this map's reach alone
// loads (its walks stop at the map's edge).
TEST_F(SavedGame, AValueBeyondTheLimitsOfTheEquipmentReaderIsRefused) {
  struct Case {
    EquipmentField field;
    bool transport;
    int value;
    bool loads;
  } const cases[] = {
      {EquipmentField::SpottingRange, false, 30000, false},
      {EquipmentField::SpottingRange, false, kLargestMapReach + 1, false},
      {EquipmentField::SpottingRange, false, -1, false},
      {EquipmentField::SpottingRange, true, 30000, false},
      {EquipmentField::SpottingRange, false, 40, true},
      {EquipmentField::SpottingRange, true, kLargestMapReach, true},
      {EquipmentField::WeaponRange, false, 30000, false},
      {EquipmentField::WeaponRange, true, kLargestMapReach + 1, false},
      {EquipmentField::WeaponRange, false, -2, false},
      {EquipmentField::WeaponRange, false, kLargestMapReach, true},
      {EquipmentField::MaxFuel, false, 30000, false},
      {EquipmentField::MaxFuel, true, 30000, false},
      {EquipmentField::MaxFuel, false, -1, false},
      {EquipmentField::MaxFuel, false, kLargestMapReach, true},
      {EquipmentField::MaxFuel, true, 500, true},
  };
  for (const Case& c : cases) {
    const char* what = "";
    for (const EquipmentValueLimit& limit : kEquipmentValueLimits)
      if (limit.field == c.field) what = limit.what;
    SCOPED_TRACE(std::string(c.transport ? "transport's " : "unit's ") + what + " " +
                 std::to_string(c.value));
    StartGame();
    if (c.transport) {
      UnitTransport(1, FieldNumber(c.field)) = static_cast<int16_t>(c.value);
    } else {
      UnitData(1, FieldNumber(c.field) + kEquipmentCopyOffset) = static_cast<int16_t>(c.value);
    }
    ASSERT_TRUE(Save_Game(SavePath("limits.sav")));
    ClearMessageBoxHistory();
    EXPECT_EQ(LoadSavedGame(SavePath("limits.sav")), c.loads);
    if (!c.loads) {
      EXPECT_TRUE(LastMessageContains("cannot be loaded: unit 1: " + std::string(what) + " " +
                                      std::to_string(c.value) + " outside 0 to " +
                                      std::to_string(kLargestMapReach) + "."))
          << MessageBoxHistory().back();
      EXPECT_FALSE(GameLoaded());
    }
  }
}

// An equipment file may hold a value beyond those limits (made by hand, or by an older
// editor): the reader takes it within them, so a scenario's units, a unit re-equipped
// or upgraded to the type and a bought unit hold the limit, and every save of the game
// opens. A value within the limits enters as it is.
TEST_F(SavedGame, AnEquipmentValueBeyondTheLimitsEntersWithinThemAndTheGameSavesAndOpens) {
  struct Case {
    EquipmentField field;
    int stored, held;
  } const cases[] = {
      {EquipmentField::SpottingRange, 30000, kLargestMapReach},
      {EquipmentField::SpottingRange, kLargestMapReach + 1, kLargestMapReach},
      {EquipmentField::SpottingRange, -3, 0},
      {EquipmentField::SpottingRange, kLargestMapReach, kLargestMapReach},
      {EquipmentField::SpottingRange, 4, 4},
      {EquipmentField::WeaponRange, 32767, kLargestMapReach},
      {EquipmentField::WeaponRange, -1, 0},
      {EquipmentField::WeaponRange, kLargestMapReach, kLargestMapReach},
      {EquipmentField::MaxFuel, 30000, kLargestMapReach},
      {EquipmentField::MaxFuel, -5, 0},
      {EquipmentField::MaxFuel, kLargestMapReach, kLargestMapReach},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(FieldNumber(c.field)) + " stored " + std::to_string(c.stored));
    // The tanks, the fighters (whose fuel the hex scale divides) and the trucks.
    StartGame([&] {
      const fs::path eqp = s.root / "default" / "equipment" / "trzeqp.eqp";
      std::string bytes = ReadBytes(eqp);
      for (const int type : {kTanks, kFighters, kTrucks}) {
        const std::size_t at = static_cast<std::size_t>(type) * 92 + 2 * FieldNumber(c.field);
        bytes[at] = static_cast<char>(c.stored & 0xFF);
        bytes[at + 1] = static_cast<char>((c.stored >> 8) & 0xFF);
      }
      WriteBytes(eqp, bytes);
    });
    const int copy = FieldNumber(c.field) + kEquipmentCopyOffset;
    ReadEquipmentRecord(kTanks);
    EXPECT_EQ(EqpRec(c.field), c.held) << "the reader";
    EXPECT_EQ(UnitData(2, copy), c.held) << "a scenario's tanks";
    EXPECT_EQ(UnitData(3, copy), c.held) << "a scenario's fighters";
    EXPECT_EQ(UnitTransport(1, FieldNumber(c.field)), c.held) << "a scenario unit's trucks";
    if (c.field == EquipmentField::MaxFuel) {
      EXPECT_EQ(UnitData(2, UnitField::Fuel), c.held) << "the tanks' fuel";
    }
    // Re-equipped or upgraded to the tanks.
    ApplyEquipmentToUnit(1, kTanks);
    EXPECT_EQ(UnitData(1, copy), c.held) << "re-equipped";
    // Bought.
    CurNation = 1;
    CurSide = 1;
    CreateNewUnit(kTanks, kTrucks, 4, 2);
    EXPECT_EQ(UnitData(UnitCount, UnitField::Equipment), kTanks);
    EXPECT_EQ(UnitData(UnitCount, copy), c.held) << "bought";
    EXPECT_EQ(UnitTransport(UnitCount, FieldNumber(c.field)), c.held) << "its trucks";
    ASSERT_TRUE(Save_Game(SavePath("limits.sav")));
    ClearMessageBoxHistory();
    EXPECT_TRUE(LoadSavedGame(SavePath("limits.sav"))) << MessageBoxHistory().back();
    EXPECT_EQ(UnitData(2, copy), c.held);
  }
}

// Each objective hex has one record, which a capture updates: a table naming a hex
// twice is refused in both layouts (in the older one it would also seed the reserves
// twice from one hex).
TEST_F(SavedGame, AnObjectiveTableNamingAHexTwiceIsRefused) {
  StartGame();
  ASSERT_EQ(ObjectiveCount, 3);
  Objectives(3, ObjectiveField::Col) = 8;
  Objectives(3, ObjectiveField::Row) = 4;
  ASSERT_TRUE(Save_Game(SavePath("twice.sav")));
  ClearMessageBoxHistory();
  EXPECT_FALSE(LoadSavedGame(SavePath("twice.sav")));
  EXPECT_TRUE(LastMessageContains("cannot be loaded: it places two objectives at 8,4.")) << MessageBoxHistory().back();
  EXPECT_FALSE(GameLoaded());

  OlderPlan plan;
  plan.objectives = 2;
  WriteBytes(s.root / "sav" / "old.sav", OlderSave(plan));
  EXPECT_FALSE(LoadSavedGame(SavePath("old.sav")));
  EXPECT_TRUE(LastMessageContains("cannot be loaded: it places two objectives at 1,1.")) << MessageBoxHistory().back();
  EXPECT_FALSE(GameLoaded());
  // One row on the hex loads.
  WriteBytes(s.root / "sav" / "old.sav", OlderSave());
  EXPECT_TRUE(LoadSavedGame(SavePath("old.sav"))) << MessageBoxHistory().back();
}

}  // namespace
}  // namespace game

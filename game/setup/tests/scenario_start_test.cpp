// Starting a scenario from its settings file, map, order of battle and political
// modifiers.

#include <gtest/gtest.h>

#include "game/combat/combat_records.h"
#include "game/setup/game_discard.h"
#include "game/setup/scenario_settings.h"
#include "game/setup/options_file.h"
#include "game/setup/order_of_battle.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/setup/tests/setup_fixture.h"
#include "game/world/airfields.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/files/file_numbers.h"

namespace game {
namespace {

using namespace game::testing;

// A new ScenarioStart object is built for each test. Members die in reverse order, so s goes first
// and close_ then shuts the numbered files the start leaves open, even when a failed ASSERT has
// ended the test body early.
class ScenarioStart : public ::testing::Test {
 protected:
  // The install folder has to be set before a test calls s.Write(), because Write takes its root
  // from there. The Scenario constructor has already run by now, but it fills plans in memory and
  // touches no file.
  void SetUp() override {
    FreshInstall();
    SetFuelModes();
  }
  CloseFiles close_;
  // A plan in memory: changes count only if they are made before s.Write(), which turns the plan
  // into files. Damage the plan cannot express is done to the written files afterwards.
  Scenario s;
};

TEST_F(ScenarioStart, LoadsSidesNationsDatesAndRelations) {
  s.Write();
  ASSERT_TRUE(Start_Scenario("test.scn"));
  EXPECT_EQ(ScenarioDescription, "A small test scenario");
  // The three words of the settings file become numbers: rain gives 2, muddy gives 1 and arctic
  // gives 2.
  EXPECT_EQ(CurWeather, 2);
  EXPECT_EQ(GroundCondition, 1);
  EXPECT_EQ(WeatherZone, 2);
  EXPECT_EQ(PoliticsOn, 0);
  // The standard settings text stops after the scenario type, so the data set folder and the hex
  // scale show their defaults, "default" and 1.
  EXPECT_EQ(DataSetFolder, "default");
  EXPECT_EQ(HexScale, 1);
  EXPECT_EQ(PrestigeProduction, 1);
  EXPECT_EQ(WeatherRules, 1);

  ASSERT_EQ(SideCount, 2);
  // Index 0 is the row for no side. Nations outside the scenario point to it, as Greyland does
  // below.
  EXPECT_EQ(SideName(0), "N-A");
  EXPECT_EQ(SideName(1), "Axis");
  EXPECT_EQ(SideName(2), "Allies");
  EXPECT_EQ(SideIsAI(1), 0);
  EXPECT_EQ(SideIsAI(2), 1);
  // The count follows nations.txt with its four nations, not the order of battle with its three.
  // Greyland is left over and gets side 0.
  ASSERT_EQ(NationCount, 4);
  EXPECT_EQ(NationSide(1), 1);
  EXPECT_EQ(NationSide(3), 2);
  EXPECT_EQ(NationSide(4), 0);
  // Nation 3 of side 2 has no strength file of its own: the upper row of its side's
  // generic file.
  EXPECT_EQ(NationTileRow(3), 4);
  EXPECT_EQ(NationAI(1), 0);
  EXPECT_EQ(NationAI(2), 1);
  // A nation without a side counts as computer-run.
  EXPECT_EQ(NationAI(4), 1);
  // Without politics the sides decide.
  EXPECT_EQ(AtWar(1, 2), 1);
  EXPECT_EQ(AtWar(3, 1), 1);
  // Blueland and Greenland share side 2, which makes them allies.
  EXPECT_EQ(AtWar(2, 3), 0);
  EXPECT_EQ(Allied(2, 3), 1);
  EXPECT_EQ(Allied(1, 1), 1);
  // Side 0 is not an alliance: Greyland is not even allied with itself, and it is at war with
  // nobody although its side number differs from Redland's.
  EXPECT_EQ(Allied(4, 4), 0);
  EXPECT_EQ(AtWar(1, 4), 0);

  EXPECT_EQ(GameDay, 5);
  EXPECT_EQ(GameMonth, 6);
  EXPECT_EQ(GameYear, 1941);
  EXPECT_EQ(StartYear, 1941);
  EXPECT_EQ(ScenarioTurns, 20);
  EXPECT_DOUBLE_EQ(DaysPerTurn, 7);
  EXPECT_EQ(SidePrestige(1), 500);
  EXPECT_EQ(SidePrestige(2), 400);
  // OobText derives these values from the side number k: the pool is 30 * k, so 60 for side 2, the
  // interval is k, the core limit is 10 + k = 12 and the auxiliary limit is 20 + k, so 21 for side
  // 1.
  EXPECT_EQ(PrestigePool(2), 60);
  EXPECT_EQ(PrestigeInterval(2), 2);
  EXPECT_EQ(MaxCoreUnits(2), 12);
  EXPECT_EQ(MaxAuxUnits(1), 21);
  // The list of side 2 reads 2,3,0,0,0,0, and its second entry is nation 3.
  EXPECT_EQ(SideNationsAvailable(2, 2), 3);
  // Index 0 does not belong to a nation. It holds the first turn multiplier of the order of
  // battle.
  EXPECT_FLOAT_EQ(ProductionRate(0), 1.5f);
  // Production becomes a rate per point of home cities: Redland's city is primary (2).
  EXPECT_FLOAT_EQ(ProductionRate(1), 12.5f);
  // Blueland's hex 8,4 has feature 1, so 24.5 / 1 stays as it is, while Redland's feature 2 at 1,1
  // halves 25 to 12.5.
  EXPECT_FLOAT_EQ(ProductionRate(2), 24.5f);

  // Rail points from production (25 -> 2, 24.5 -> 2, 4 -> 1); side 2 has no naval
  // transports and takes Blueland's.
  EXPECT_EQ(RailPoints(1), 2);
  EXPECT_EQ(RailPoints(2), 2);
  EXPECT_EQ(RailPoints(3), 1);
  EXPECT_EQ(NavalTransportAvailable(1), 1);
  EXPECT_EQ(NavalTransportAvailable(2), 2);
  EXPECT_EQ(AirTransportAvailable(1), 2);
  EXPECT_EQ(SideAirTransport(1, TransportField::Equipment), kAirTransport);
  EXPECT_EQ(SideNavalTransport(2, TransportField::Equipment), kShipTransport);
  // The Freighter record holds the year as 41. The loaded transport shows it as 1941, so short
  // years are completed on the way in.
  EXPECT_EQ(SideNavalTransport(2, TransportField::FirstYear), 1941);

  // Objectives of a 545 map keep the map's rows and get their sides.
  ASSERT_EQ(ObjectiveCount, 3);
  // Row 2 is hex 8,4, owned by Blueland, and Blueland belongs to side 2.
  EXPECT_EQ(Objectives(2, ObjectiveField::OwnerSide), 2);
  EXPECT_EQ(SideObjectiveCount(1), 1);
  EXPECT_EQ(SideObjectiveCount(2), 2);
  // The fixture's terrain function gives hex 3,3 the value 6, unlike the other hexes, and that hex
  // is the one airfield found.
  EXPECT_EQ(AirfieldCount, 1);
  EXPECT_EQ(AirfieldTable(1, AirfieldField::Col), 3);
  EXPECT_TRUE(ObjectiveSupplied.InBounds(3));
  // A successful start leaves these files open for the game to read from later, which is why the
  // fixture needs close_.
  EXPECT_TRUE(platform::files::IsOpen(kBombFile));
  EXPECT_TRUE(platform::files::IsOpen(kUnitNameFile));
  EXPECT_EQ(TurnNumber, 0);
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(OobLoadedFlag, -1);
}

TEST_F(ScenarioStart, UnitsGetTheirEquipmentFieldsNamesAndHexes) {
  s.Write();
  ASSERT_TRUE(Start_Scenario("test.scn"));
  ASSERT_EQ(UnitCount, 4);
  // Rifles with trucks: experience 250 gives strength 12; the trucks' fuel counts.
  EXPECT_EQ(TrimRecordString(ReadUnitName(1)), "1st Rifles");
  EXPECT_EQ(UnitData(1, UnitField::MaxStrength), 12);
  EXPECT_EQ(UnitData(1, UnitField::Entrenchment), 2);
  // Rifles have no fuel of their own in the equipment set. The 30 is the maximum fuel of their
  // trucks.
  EXPECT_EQ(UnitData(1, UnitField::Fuel), 30);
  EXPECT_EQ(UnitData(1, UnitField::Ammo), 6);
  EXPECT_EQ(UnitData(1, UnitField::Facing), 1);
  EXPECT_EQ(UnitData(1, UnitField::OrganicTransport), kTrucks);
  EXPECT_EQ(UnitTransport(1, TransportField::Class), 15);
  EXPECT_EQ(UnitData(1, UnitField::SupplyState), kSupplied);
  // A blank name takes the equipment's; experience 600 gives 15.
  EXPECT_EQ(TrimRecordString(ReadUnitName(2)), "Tanks");
  EXPECT_EQ(UnitData(2, UnitField::MaxStrength), 15);
  EXPECT_EQ(UnitData(2, UnitField::Fuel), 40);
  EXPECT_EQ(UnitData(2, UnitField::Class), 1);
  EXPECT_EQ(UnitData(2, UnitField::Cost), 120);
  EXPECT_EQ(UnitData(2, UnitField::Icon), 12);
  // The tile row comes from the equipment record, where Tanks have 3.
  EXPECT_EQ(UnitStrengthTile(1, 2), 3);
  // Aircraft carry no organic transport.
  EXPECT_EQ(UnitData(3, UnitField::OrganicTransport), 0);
  EXPECT_EQ(UnitTransport(3, TransportField::Class), 0);
  EXPECT_EQ(UnitData(3, UnitField::StackLayer), kLayerAir);
  EXPECT_EQ(UnitData(3, UnitField::Fuel), 60);
  EXPECT_EQ(UnitData(3, UnitField::Facing), 0);
  // A later arrival is off the map; long names are cut to 20 characters.
  EXPECT_EQ(UnitData(4, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(ReadUnitName(4), "Late Tanks of a very");
  // Reserves per nation: half the maximum fuel and the ammunition.
  EXPECT_EQ(FuelReserve(1), 20);
  EXPECT_EQ(AmmoReserve(1), 14);
  // The fighters' maximum of 60 gives 30. Greenland's late tanks count for nation 3, although they
  // fight on the same side.
  EXPECT_EQ(FuelReserve(2), 30);

  // The computer side's due units go on the map, on the air stack for aircraft.
  PlaceDueUnits();
  EXPECT_EQ(HexAirUnit(7, 4), 3);
  // The rifles planned for hex 1,1 belong to side 1, which is played by a human, so they are not
  // placed here. The tanks at 8,4 belong to the computer but are not due until turn 3.
  EXPECT_EQ(HexGroundUnit(1, 1), 0);
  EXPECT_EQ(HexGroundUnit(8, 4), 0);
}

TEST_F(ScenarioStart, PoliticsOnTakesWarsAndAlliancesFromTheModifiers) {
  // This text goes on past the scenario type with the data set folder and a HEX_SCALE item, which
  // have to stand in this order after the eight leading lines.
  s.scn = "test.map\r\ntest.bmp\r\ntest.oob\r\nweather,clear\r\nground,dry\r\nzone,moderate\r\nPolitics,true\r\n"
          "Scenario Type,1\r\ndefault\r\nHEX_SCALE,2\r\n";
  // A modifier of -100 puts nations 1 and 2 at war and 100 allies 1 with 4. PolBytes stores each
  // pair in both directions, so the checks below may ask either way round.
  s.pol = PolBytes({{{1, 2}, -100}, {{1, 4}, 100}});
  s.Write();
  ASSERT_TRUE(Start_Scenario("test.scn"));
  EXPECT_EQ(PoliticsOn, -1);
  EXPECT_EQ(HexScale, 2);
  EXPECT_EQ(AtWar(1, 2), 1);
  EXPECT_EQ(AtWar(2, 1), 1);
  // Nations 1 and 3 stand on opposing sides, yet their modifier is 0. With politics on, the side
  // alone does not start a war.
  EXPECT_EQ(AtWar(1, 3), 0);
  EXPECT_EQ(Allied(4, 1), 1);
  EXPECT_EQ(NationalMod(1, 2), -100);
  // Air fuel is divided by the hex scale.
  EXPECT_EQ(UnitData(3, UnitField::Fuel), 30);
}

TEST_F(ScenarioStart, ConvertedScenarioForcesItsOptionsAndKeepsReservesPerSide) {
  // Type 0 marks the converted kind. Politics is set to true on purpose, so the 0 expected below
  // shows the type overruling the file.
  s.scn = "test.map\r\ntest.bmp\r\ntest.oob\r\nweather,clear\r\nground,dry\r\nzone,variable\r\nPolitics,true\r\n"
          "Scenario Type,0\r\n";
  // Version 544 makes MapBytes leave out the objective table, so the loader has to find the
  // objectives in the hex features.
  s.map.version = 544;
  s.Write();
  // The player's options come from the options file, which a new game reads back.
  SupplyRule = 3;
  WeatherRules = 1;
  // Without saving, the 3 and the 1 set above would be lost when the start reads the options file,
  // and the test would not show that the scenario overrides a player's saved choice.
  ASSERT_TRUE(SaveSettings());
  ASSERT_TRUE(Start_Scenario("test.scn"));
  EXPECT_EQ(SupplyRule, 2);
  EXPECT_EQ(WeatherRules, 2);
  EXPECT_EQ(PoliticsOn, 0);
  EXPECT_EQ(PrestigeProduction, 0);
  EXPECT_EQ(CoreUsed(2), 2);
  EXPECT_EQ(AuxUsed(1), 3);
  // The upper bound is the number of sides, 2, and not the number of nations, 4.
  EXPECT_EQ(FuelReserve.UBound(), 2);
  // Side 2 pools fighters and late tanks: (60 + 40) / 2 = 50 fuel and 5 + 8 = 13 ammunition. Units
  // that have not arrived yet count too.
  EXPECT_EQ(FuelReserve(2), 50);
  EXPECT_EQ(AmmoReserve(2), 13);
  EXPECT_FALSE(ReplacementPool.IsAllocated());
  // The objectives of an older map come from its features, column by column.
  ASSERT_EQ(ObjectiveCount, 3);
  // By columns the features stand at 1,1, then 5,2, then 8,4. Greenland's hex is therefore row 2
  // here, while the table of a 545 map has it in row 3.
  EXPECT_EQ(Objectives(2, ObjectiveField::Col), 5);
  EXPECT_EQ(Objectives(2, ObjectiveField::OwnerNation), 3);
  EXPECT_EQ(Objectives(2, ObjectiveField::OwnerSide), 2);
  EXPECT_EQ(Objectives(3, ObjectiveField::TurnsHeld), 3);
  EXPECT_EQ(SideObjectiveCount(2), 2);
  // Without production the rates stay as the order of battle gave them.
  EXPECT_FLOAT_EQ(ProductionRate(1), 25.0f);
}

TEST_F(ScenarioStart, UnitCountsAndLimitsAboveAByteLoadAsTheLargestByte) {
  s.scn = "test.map\r\ntest.bmp\r\ntest.oob\r\nweather,clear\r\nground,dry\r\nzone,moderate\r\nPolitics,false\r\n"
          "Scenario Type,0\r\n";
  s.map.version = 544;
  s.Write();
  std::string t = OobText(s.oob);
  // The ASSERT inside the lambda leaves the lambda, not the test. A pattern that is not found
  // leaves the text unchanged, reports a failure and lets the test run on.
  const auto replace = [&](const std::string& from, const std::string& to) {
    ASSERT_NE(t.find(from), std::string::npos) << from;
    t.replace(t.find(from), from.size(), to);
  };
  // 300 and 256 lie above a byte, while 2 and 4 fit and show that their neighbours stay untouched.
  // Keeping just the low byte would turn 300 into 44 and 256 into 0, so 255 proves the value is
  // capped.
  replace("(old stuff)\r\n1,2,3,4", "(old stuff)\r\n300,2,256,4");
  replace("1 max Core units\r\n11\r\n", "1 max Core units\r\n400\r\n");
  WriteBytes(s.root / "scenario" / "test.oob", t);
  ASSERT_TRUE(Start_Scenario("test.scn")) << MessageBoxHistory().back();
  EXPECT_EQ(MaxCoreUnits(1), 255);
  EXPECT_EQ(MaxCoreUnits(2), 12);
  EXPECT_EQ(CoreUsed(1), 255);
  EXPECT_EQ(CoreUsed(2), 2);
  EXPECT_EQ(AuxUsed(1), 255);
  EXPECT_EQ(AuxUsed(2), 4);
}

// A naval count of 0 stands for the side's rail points; the count for none gives none.
TEST_F(ScenarioStart, ANavalTransportCountOfNoneLoadsAsNone) {
  // Side 1 gets the special count for none and side 2 a plain 0, so one start shows both readings
  // next to each other.
  s.oob.naval = {kNoNavalTransports, 0};
  s.Write();
  ASSERT_TRUE(Start_Scenario("test.scn")) << MessageBoxHistory().back();
  EXPECT_EQ(NavalTransportAvailable(1), 0);
  EXPECT_EQ(NavalTransportAvailable(2), RailPoints(2));
  // Refusing naval transports does not reduce the rail points: both sides still have 2.
  EXPECT_EQ(RailPoints(1), 2);
  EXPECT_EQ(RailPoints(2), 2);
}

TEST_F(ScenarioStart, CampaignDeploymentMarkingsOwnUnownedHexes) {
  // Hex 0,0 has no owner and hex 1,1 already belongs to nation 1. Marking both for nation 3
  // separates filling a gap from overwriting an owner.
  s.map.deployment = {{{0, 0}, 3}, {{1, 1}, 3}};
  s.Write();
  // This has to follow SetUp, where FreshInstall sets the mode to 0. The next test's FreshInstall
  // clears it again.
  CampaignMode = -1;
  ASSERT_TRUE(Start_Scenario("test.scn"));
  EXPECT_EQ(HexOwner(0, 0, 0), 3);
  EXPECT_EQ(HexOwner(1, 1, 0), 1);
  // A hex with neither owner nor marking stays at 0.
  EXPECT_EQ(HexOwner(2, 0, 0), 0);
}

TEST_F(ScenarioStart, PurgeTakesNationsWithoutObjectivesOrUnitsOutOfPlay) {
  // Redland keeps one objective and no units, Greenland one unit and no objective, Blueland
  // neither. Blueland still owns hex 8,4 on the map, which is not enough to stay in play.
  s.map.objectives = {{1, 1, 1, 0, 1, 3}};
  s.oob.units = {{"Late", 8, 4, 10, 0, 2, 3, kTanks, 0, 5, 0, 0}};
  s.Write();
  ASSERT_TRUE(Start_Scenario("test.scn"));
  PurgeNations();
  EXPECT_EQ(NationSide(1), 1);
  EXPECT_EQ(NationSide(2), 0);
  // Greenland's single unit enters on turn 5. A unit still to come is enough to keep its nation.
  EXPECT_EQ(NationSide(3), 2);
}

TEST_F(ScenarioStart, MissingSettingsFileAndWorldDescriptionAreRefused) {
  s.Write();
  EXPECT_FALSE(Start_Scenario("nothing.scn"));
  EXPECT_TRUE(LastMessageContains("File Not found"));
  // Type 2 makes this a world scenario. None of the files named in it exist, but the message
  // expected below is the one for the world description.
  WriteBytes(s.root / "scenario" / "world.scn",
             "w.map\r\nw.bmp\r\nw.oob\r\nweather,clear\r\nground,dry\r\nzone,moderate\r\nPolitics,true\r\nType,2\r\n");
  // A world scenario whose world description is missing.
  EXPECT_FALSE(Start_Scenario("world.scn"));
  EXPECT_TRUE(LastMessageContains("\\world\\world.dat not found."));
  EXPECT_FALSE(GameLoaded());
}

TEST_F(ScenarioStart, NamesFromTheSettingsFileStayInsideTheirFolder) {
  s.scn = "..\\..\\evil.map\r\nx.bmp\r\n../test.oob\r\nweather,clear\r\nground,dry\r\nzone,moderate\r\nPolitics,x\r\n"
          "Type,1\r\n..\\..\\elsewhere\r\n";
  s.Write();
  // Two folders above "scenario" is the parent of the installation, and a valid map is put there.
  // A start that followed the path would find it, so a missing file could not explain the refusal.
  WriteBytes(s.root.parent_path() / "evil.map", MapBytes(s.map));
  EXPECT_FALSE(Start_Scenario("test.scn"));
  // The names are checked as well as the result: no separator may remain in what the settings
  // reader stored.
  EXPECT_EQ(MapFileName.find('\\'), std::string::npos);
  EXPECT_EQ(OobFile.find('/'), std::string::npos);
  EXPECT_EQ(DataSetFolder.find('\\'), std::string::npos);
  EXPECT_FALSE(GameLoaded());
}

// Damaged scenario files: each start fails with a message naming the file and leaves
// no game behind.
struct BadFile {
  // Becomes the last part of the test's name, so it must be unique in the list and consist of
  // letters, digits or underscores.
  const char* name;
  // Lets the test library print the case by its name in place of the raw bytes of the struct.
  friend void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }
  // Has to leave a written installation behind, so it calls Write itself: after changing the plan,
  // or before damaging a file.
  std::function<void(Scenario&)> spoil;
  // A part of the expected message, not the whole of it.
  const char* message;
};

class DamagedScenario : public ScenarioStart, public ::testing::WithParamInterface<BadFile> {};

TEST_P(DamagedScenario, FailsCleanly) {
  GetParam().spoil(s);
  ASSERT_TRUE(Start_Scenario("test.scn") == false);
  EXPECT_TRUE(LastMessageContains(GetParam().message)) << MessageBoxHistory().back();
  EXPECT_FALSE(GameLoaded());
  // A start can fail after some units or files were already read, so the unit count and the bomb
  // file are checked besides the loaded flag.
  EXPECT_EQ(UnitCount, 0);
  EXPECT_FALSE(platform::files::IsOpen(kBombFile));
}

std::string Cut(const std::string& text, std::size_t keep) { return text.substr(0, keep); }

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedScenario,
    ::testing::Values(
        BadFile{"ShortScn", [](Scenario& s) { s.scn = "test.map\r\ntest.bmp\r\ntest.oob\r\nweather,clear\r\n"; s.Write(); }, "test.scn"},
        BadFile{"ScnTypeOutOfRange", [](Scenario& s) {
                  s.scn = "test.map\r\ntest.bmp\r\ntest.oob\r\nw,clear\r\ng,dry\r\nz,moderate\r\nPolitics,true\r\nType,99999\r\n";
                  s.Write(); }, "test.scn is damaged"},
        BadFile{"MissingOob", [](Scenario& s) { s.Write(); fs::remove(s.root / "scenario" / "test.oob"); }, "test.oob not found."},
        BadFile{"TruncatedOob", [](Scenario& s) { s.Write(); WriteBytes(s.root / "scenario" / "test.oob", Cut(OobText(s.oob), 900)); }, "test.oob"},
        BadFile{"OobNationOutOfRange", [](Scenario& s) { s.oob.nations[2].n = 9; s.Write(); }, "nation number 9"},
        BadFile{"OobUnitOffMap", [](Scenario& s) { s.oob.units[0].col = 40; s.Write(); }, "off the map"},
        BadFile{"OobHugeUnitCount", [](Scenario& s) {
                  s.Write();
                  std::string t = OobText(s.oob);
                  // The 13 characters replaced are "scenario", a line end, the 4 and another line
                  // end. The count grows to 30000 while four unit lines follow.
                  t.replace(t.find("scenario\r\n4\r\n"), 13, "scenario\r\n30000\r\n");
                  WriteBytes(s.root / "scenario" / "test.oob", t); }, "unit count 30000"},
        BadFile{"OobBadSideCount", [](Scenario& s) { s.oob.sides = {"Alone"}; s.Write(); }, "side count 1"},
        BadFile{"OobByteOutOfRange", [](Scenario& s) {
                  s.Write();
                  std::string t = OobText(s.oob);
                  // The first match is the list of nations for side 1. Its last value becomes 900,
                  // beyond a byte.
                  t.replace(t.find("1,0,0,0,0,0"), 11, "1,0,0,0,0,900");
                  WriteBytes(s.root / "scenario" / "test.oob", t); }, "test.oob"},
        BadFile{"MissingMap", [](Scenario& s) { s.Write(); fs::remove(s.root / "scenario" / "test.map"); }, "test.map not found."},
        BadFile{"TruncatedMap", [](Scenario& s) { s.Write(); WriteBytes(s.root / "scenario" / "test.map", Cut(MapBytes(s.map), 500)); }, "test.map"},
        BadFile{"OversizedMap", [](Scenario& s) {
                  s.Write();
                  std::string m = MapBytes(s.map);
                  // Bytes 10 and 11 hold the last column, after eight bytes of text and two of
                  // version. Both set to 7f give 32639.
                  m[10] = '\x7f';
                  m[11] = '\x7f';
                  WriteBytes(s.root / "scenario" / "test.map", m); }, "impossible size"},
        BadFile{"MapObjectiveCountTooLarge", [](Scenario& s) {
                  s.Write();
                  std::string m = MapBytes(s.map);
                  // The objective count follows the 14-byte header and 15 bytes for each of the 60
                  // hexes: seven layers, a 16-bit number, owner and feature, deployment and one
                  // more 16-bit number.
                  const std::size_t at = 14 + 60 * 15;
                  m[at] = '\x00';
                  // Low byte first, 00 40 reads as 16384 objectives, far more than the file holds.
                  m[at + 1] = '\x40';
                  WriteBytes(s.root / "scenario" / "test.map", m); }, "objective table"},
        // Each objective hex has one record, which a capture updates: a second record
        // on the hex would keep its old owner after a capture.
        BadFile{"MapTwoObjectivesOnOneHex", [](Scenario& s) {
                  s.map.objectives.push_back({8, 4, 1, 0, 1, 3});
                  s.Write(); }, "The map file \\scenario\\test.map places two objectives at 8,4."},
        BadFile{"PolOfWrongLength", [](Scenario& s) {
                  s.scn = "test.map\r\ntest.bmp\r\ntest.oob\r\nw,clear\r\ng,dry\r\nz,moderate\r\nPolitics,true\r\nType,1\r\n";
                  // Three nations give 3 * 3 values of two bytes, 18 in all, where the set's four
                  // nations take 32.
                  s.pol = PolBytes({}, 3);
                  s.Write(); }, "test.pol holds 18 bytes"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// A value the order of battle refuses is named in one message: the file once, by its
// path in the installation, and the line the value stands on. In the fixture's file
// the side count stands on line 2, the first unit on line 15, the nations of side 1
// on line 20 and the naval transport count of side 1 on line 60.
TEST_F(ScenarioStart, ARefusedOrderOfBattleValueIsNamedByTheFileAndItsLine) {
  struct Case {
    const char* what;
    std::function<void(Scenario&)> spoil;
    std::string message;
  };
  // Writes the whole installation first and then replaces the first match in the order of battle,
  // for damage that the plan's typed fields cannot hold.
  auto rewrite = [](Scenario& s, const std::string& from, const std::string& to) {
    s.Write();
    std::string t = OobText(s.oob);
    t.replace(t.find(from), from.size(), to);
    WriteBytes(s.root / "scenario" / "test.oob", t);
  };
  const std::string head = "The order of battle \\scenario\\test.oob is damaged on line ";
  const Case cases[] = {
      {"a naval transport count beyond 16 bits",
       [](Scenario& s) {
         s.oob.naval = {99999, 0};
         s.Write();
       },
       head + "60: the value \"99999\" does not fit a 16-bit integer."},
      {"the same after a blank line and a line of blanks",
       [&](Scenario& s) {
         s.oob.naval = {99999, 0};
         rewrite(s, "Naval transport available\r\n", "Naval transport available\r\n\r\n  \r\n");
       },
       head + "62: the value \"99999\" does not fit a 16-bit integer."},
      {"a side count alone on its line",
       [](Scenario& s) {
         s.oob.sides = {"Alone"};
         s.Write();
       },
       head + "2: side count 1 outside 2 to 255."},
      {"a unit off the map",
       [](Scenario& s) {
         // Columns run from 0 to 9. The unit's row stays 1, hence hex 40,1 in the message.
         s.oob.units[0].col = 40;
         s.Write();
       },
       head + "15: unit 1: hex 40,1 lies off the map."},
      {"a byte beyond 255 at the end of its line",
       [&](Scenario& s) { rewrite(s, "1,0,0,0,0,0", "1,0,0,0,0,900"); },
       head + "20: the value \"900\" does not fit a byte (0 to 255)."},
      // Every unit's type, and its own transport's, is a record of the equipment file.
      {"a unit type the equipment file lacks",
       [](Scenario& s) {
         s.oob.units[1].type = 9;
         s.Write();
       },
       head + "16: unit 2: equipment type 9 is not in the equipment set."},
      {"an equipment file emptied, as a failed write leaves it",
       [](Scenario& s) {
         s.Write();
         WriteBytes(s.root / "default" / "equipment" / "trzeqp.eqp", "");
       },
       head + "15: unit 1: equipment type 1 is not in the equipment set."},
      {"an equipment file shorter than one record",
       [](Scenario& s) {
         s.Write();
         // One byte short of a 92-byte record, so not even record 0 is complete.
         WriteBytes(s.root / "default" / "equipment" / "trzeqp.eqp", std::string(91, '\0'));
       },
       head + "15: unit 1: equipment type 1 is not in the equipment set."},
      {"an equipment file cut short below a unit's transport",
       [](Scenario& s) {
         s.Write();
         const fs::path eqp = s.root / "default" / "equipment" / "trzeqp.eqp";
         // Records 0 to 2 survive, so the rifles (1) are found but their trucks (4) are not. The
         // message then names the transport type and not the unit type.
         WriteBytes(eqp, ReadBytes(eqp).substr(0, 3 * 92));
       },
       head + "15: unit 1: transport type 4 is not in the equipment set."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // FreshInstall deletes the folder, so files left open by the case before must be closed first.
    platform::files::CloseAll();
    FreshInstall();
    // Spoiling changes the plan for good. Without a new Scenario the damage of one case would
    // carry over into the next.
    s = Scenario();
    c.spoil(s);
    ClearMessageBoxHistory();
    EXPECT_FALSE(Start_Scenario("test.scn"));
    ASSERT_FALSE(MessageBoxHistory().empty());
    // Compared as a whole, so a file named twice or a wrong line number fails the case.
    EXPECT_EQ(MessageBoxHistory().back(), c.message);
  }
}

TEST_F(ScenarioStart, SettingsItemsTable) {
  struct Case {
    std::string text;
    int hex_scale, politics;
    std::string set;
  };
  // "Rain" with a capital is deliberate: the reader takes "rain" but not this spelling, and the
  // weather then stays as it was.
  const std::string head = "a.map\r\nb.bmp\r\nc.oob\r\nweather,Rain\r\ng,dry\r\nz,desert\r\n";
  const std::vector<Case> cases = {
      {head + "Politics,False\r\nType,1\r\n", 1, 0, "default"},
      {head + "Politics,true\r\nType,1\r\nother\r\n", 1, -1, "other"},
      {head + "Politics,true\r\nType,1\r\nother\r\nhex_scale,3\r\n", 3, -1, "other"},
      {head + "Politics,true\r\nType,1\r\nother\r\nHEX_SCALE,0\r\n", 1, -1, "other"},
      {head + "Politics,true\r\nType,1\r\nother\r\nscale,5\r\n", 1, -1, "other"},
  };
  for (const Case& c : cases) {
    // Both are set again for each row: a scale of 3 must not reach the following rows, and the 3
    // in CurWeather shows whether the reader touched it.
    HexScale = 1;
    CurWeather = 3;
    WriteBytes(platform::files::InstallFolder() / "scenario" / "x.scn", c.text);
    std::string error;
    // Calls the settings reader directly, so the map, bitmap and order of battle named in the text
    // need not exist.
    ASSERT_TRUE(ReadScenarioSettings("\\scenario\\x.scn", error)) << error;
    // The rows show that hex_scale is accepted in lower case, that a scale of 0 gives 1 and that
    // the unknown item "scale" is ignored.
    EXPECT_EQ(HexScale, c.hex_scale) << c.text;
    EXPECT_EQ(PoliticsOn, c.politics) << c.text;
    EXPECT_EQ(DataSetFolder, c.set) << c.text;
    EXPECT_EQ(CurWeather, 3) << "\"Rain\" is not a weather word";
    EXPECT_EQ(WeatherZone, 0);
  }
}

}  // namespace
}  // namespace game

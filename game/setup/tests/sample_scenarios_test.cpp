// The scenarios of the generated sample installation: each starts with every unit
// of its order of battle on its hex and stack, and its saved game reads back whole.

#include <gtest/gtest.h>

#include "game/setup/game_discard.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/setup/tests/oob_units.h"
#include "game/setup/tests/setup_fixture.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/strings.h"
#include "platform/files/text_input.h"

namespace game {
namespace {

using namespace game::testing;

const fs::path kInstall = TRZ_INSTALL_DIR;

// A scratch installation that reads the sample's data, equipment set and scenarios
// and writes its work files and saved games in a folder of its own.
fs::path SampleInstall() {
  if (!fs::exists(kInstall / "scenario" / "duel.scn")) return {};
  const fs::path root = FreshInstall();
  for (const char* folder : {"data", "default", "scenario", "mapedit", "graphics", "nationtiles", "flags"})
    if (fs::exists(kInstall / folder)) fs::create_directory_symlink(kInstall / folder, root / folder);
  for (const char* file : {"weather.txt", "flags.xy", "opt_set.txt"})
    if (fs::exists(kInstall / file)) fs::copy_file(kInstall / file, root / file);
  for (const char* folder : {"sav", "ai", "history", "temp"}) fs::create_directories(root / folder);
  return root;
}

int16_t StoredEquipmentField(int type, EquipmentField field) {
  const std::string eqp = ReadBytes(kInstall / "default" / "equipment" / "trzeqp.eqp");
  const std::size_t at = static_cast<std::size_t>(type) * 92 + static_cast<std::size_t>(FieldNumber(field)) * 2;
  return static_cast<int16_t>(static_cast<uint8_t>(eqp[at]) | (static_cast<uint8_t>(eqp[at + 1]) << 8));
}

bool InStack(int unit) {
  bool found = false;
  WalkStack(FirstUnitInStack(UnitData(unit, UnitField::StackLayer), UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row)), [&](int u) {
    found = found || u == unit;
  });
  return found;
}

// Places the units as the opening of a game does: the computer sides' due units, and
// those of the human side as the deployment list puts them (a unit its player was to
// place, waiting for that, on its own hex too, with entry turn 0).
void PlaceOpeningUnits() {
  PlaceDueUnits();
  for (int u = 1; u <= UnitCount; ++u) {
    if (SideIsAI(UnitData(u, UnitField::Side)) > 0 || UnitData(u, UnitField::EntryTurn) > TurnNumber) continue;
    if (UnitData(u, UnitField::MapPresence) < kOnMap && !UnitWaitsForDeployment(u)) continue;
    if (UnitData(u, UnitField::EntryTurn) == -1) UnitData(u, UnitField::EntryTurn) = 0;
    PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
  }
}

class SampleScenario : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    root_ = SampleInstall();
    if (root_.empty()) GTEST_SKIP() << "the sample installation has not been generated in " << kInstall;
    ClearMessageBoxHistory();
    CampaignMode = 0;
    DataSetFolder = "default";
    ASSERT_TRUE(BasicArrays()) << MessageBoxHistory().back();
  }
  CloseFiles close_;
  fs::path root_;
};

TEST_P(SampleScenario, StartsWithEveryUnitOnItsHex) {
  const std::string name = GetParam();
  ASSERT_TRUE(Start_Scenario(name + ".scn")) << MessageBoxHistory().back();
  EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().front();
  int sides = 0;
  const auto units = ReadOobUnits(kInstall / "scenario" / (name + ".oob"), sides);
  ASSERT_EQ(SideCount, sides);
  ASSERT_EQ(UnitCount, static_cast<int>(units.size()));
  EXPECT_GE(SideCount, NationCount) << "every nation outside the main sides has a side of its own";
  EXPECT_EQ(ScenarioType, 1);
  EXPECT_GT(ObjectiveCount, 0);
  EXPECT_GT(GameYear, 1900);
  EXPECT_GE(GameMonth, 1);
  PlaceOpeningUnits();

  for (int u = 1; u <= UnitCount; ++u) {
    const OobUnitLine& line = units[static_cast<std::size_t>(u - 1)];
    SCOPED_TRACE("unit " + std::to_string(u) + " " + line.name);
    EXPECT_EQ(UnitData(u, UnitField::Col), line.f[0]);
    EXPECT_EQ(UnitData(u, UnitField::Row), line.f[1]);
    EXPECT_EQ(UnitData(u, UnitField::Strength), line.f[2]);
    EXPECT_EQ(UnitData(u, UnitField::Side), line.f[4]);
    EXPECT_EQ(UnitData(u, UnitField::Nation), line.f[5]);
    EXPECT_EQ(UnitData(u, UnitField::Equipment), line.f[6]);
    EXPECT_EQ(UnitData(u, UnitField::Class), StoredEquipmentField(line.f[6], EquipmentField::Class));
    EXPECT_EQ(UnitData(u, UnitField::MoveRate), StoredEquipmentField(line.f[6], EquipmentField::MoveRate));
    EXPECT_EQ(UnitData(u, UnitField::StackLayer), StoredEquipmentField(line.f[6], EquipmentField::StackLayer));
    EXPECT_EQ(UnitData(u, UnitField::Icon), StoredEquipmentField(line.f[6], EquipmentField::Icon));
    EXPECT_EQ(UnitStrengthTile(1, u), StoredEquipmentField(line.f[6], EquipmentField::StrengthTileRow) & 0xFF);
    if (!platform::basic::Trim(line.name).empty()) {
      EXPECT_EQ(TrimRecordString(ReadUnitName(u)), platform::basic::Left(line.name, 20));
    }
    // A unit on the map from the start, and one its player was to place, stand on their
    // hexes; a later arrival is off the map.
    if (line.f[8] == 0 || line.f[8] == -1) {
      EXPECT_EQ(UnitData(u, UnitField::MapPresence), kOnMap);
      EXPECT_EQ(UnitData(u, UnitField::EntryTurn), 0);
      EXPECT_TRUE(InStack(u)) << "on its hex's " << (UnitData(u, UnitField::StackLayer) == kLayerAir ? "air" : "surface") << " stack";
    } else {
      EXPECT_EQ(UnitData(u, UnitField::MapPresence), kOffMapAboard);
      EXPECT_FALSE(InStack(u));
    }
  }

  // Relations: with politics the modifiers decide, without it the sides.
  const std::string pol = ReadBytes(kInstall / "scenario" / (name + ".pol"));
  for (int i = 1; i <= NationCount; ++i)
    for (int j = 1; j <= NationCount; ++j) {
      if (i == j || NationSide(i) == 0 || NationSide(j) == 0) continue;
      if (PoliticsOn == -1) {
        const std::size_t at = static_cast<std::size_t>((i - 1) * NationCount + (j - 1)) * 2;
        const int16_t v = static_cast<int16_t>(static_cast<uint8_t>(pol[at]) | (static_cast<uint8_t>(pol[at + 1]) << 8));
        if (v == -100) {
          EXPECT_EQ(AtWar(i, j), 1) << i << " " << j;
        }
        if (NationSide(i) == NationSide(j)) {
          EXPECT_EQ(Allied(i, j), 1) << i << " " << j;
        }
      } else {
        EXPECT_EQ(AtWar(i, j), NationSide(i) != NationSide(j) ? 1 : 0) << i << " " << j;
        EXPECT_EQ(Allied(i, j), NationSide(i) == NationSide(j) ? 1 : 0) << i << " " << j;
      }
    }
}

TEST_P(SampleScenario, SavedAtTheStartReadsBackByteForByte) {
  const std::string name = GetParam();
  // The sample scenarios field convoys that carry nobody; under the standard naval
  // rule a loaded game removes such transports, so the game is played with
  // transports that stay on the map.
  ASSERT_TRUE(Start_Scenario(name + ".scn")) << MessageBoxHistory().back();
  NavalTransport = 1;
  PlaceOpeningUnits();
  for (int n = 1; n <= NationCount; ++n)
    if (NationAI(n) == 1) PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
  const std::string first = (root_ / "sav" / (name + "1.sav")).string();
  const std::string second = (root_ / "sav" / (name + "2.sav")).string();
  ASSERT_TRUE(Save_Game(first));
  const auto units = UnitData;
  const auto ground = HexGroundUnit;
  const auto prestige = SidePrestige;
  const auto fuel = FuelReserve;
  ASSERT_TRUE(LoadSavedGame(first)) << MessageBoxHistory().back();
  EXPECT_TRUE(UnitData == units);
  EXPECT_TRUE(HexGroundUnit == ground);
  EXPECT_TRUE(SidePrestige == prestige);
  EXPECT_TRUE(FuelReserve == fuel);
  ASSERT_TRUE(Save_Game(second));
  EXPECT_TRUE(ReadBytes(first) == ReadBytes(second));
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleScenario, ::testing::Values("duel", "northern"));

}  // namespace
}  // namespace game

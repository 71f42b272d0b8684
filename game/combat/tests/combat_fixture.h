/*
 * Each test gets its battlefield by filling the game's global tables directly, with no scenario
 * loaded. SetUp resets the options, then builds map, nations, rule tables and empty unit tables in
 * that order, because later tables are sized from the nation count. Tests then add units by hand,
 * bend single fields through F, and either call the combat code themselves or use Results, which
 * skips the firing and hands a chosen outcome to the code that applies it. Since this state is
 * global and outlives a test, whatever a test changes has to be put back by SetUp or by the test.
 * StacksAreSound can be asked at any point whether the stack links still agree with the units' own
 * fields.
 */
#pragma once
// A small battlefield for the combat tests: a fresh installation folder (for the logs),
// a map of one terrain, nations 1 and 2 at war (nation 3 neutral when asked), rule
// tables with every class able to attack every other at range 1, and units made by
// hand with the fields combat reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/combat/attack.h"
#include "game/combat/attack_work.h"
#include "game/combat/combat_records.h"
#include "game/commands/move_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/files/tests/process_scratch.h"

namespace game::testing {

namespace fs = std::filesystem;

constexpr int kMaxClass = 19;
// Three made-up equipment numbers, distinct from the 1 that Unit gives, so a unit counts as
// special equipment only when a test asks for it.
constexpr int16_t kMineEqp = 901;
constexpr int16_t kBuiltEqp = 902;
constexpr int16_t kGenericEqp9 = 903;

class CombatTest : public ::testing::Test {
 public:
  // Tests that run several cases call TearDown and SetUp by hand between them, so this must work
  // more than once in one test. Anything set before such a call is lost, options included, and has
  // to be set again after it.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = trz_testing::ProcessScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
    // The folder is named after the suite and test, so a second SetUp in the same test meets the
    // same folder. Emptying it keeps loss logs of an earlier case or run from being counted.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    platform::files::SetInstallFolder(dir_);
    // The fixed seed makes the rolls repeat from run to run; a test that wants other rolls calls
    // Randomize after SetUp.
    platform::basic::SetSeedSource([] { return 12345u; });
    platform::basic::Randomize(12345u);
    ResetOptions();
    MakeMap(9, 9, 1);
    // Nation k gets side k here. Nations 1 and 2 are at war, while nation 3 on side 3 is neither
    // allied to them nor at war with them.
    MakeNations({1, 2, 3});
    MakeRuleTables();
    RedimUnitTables(0);
    UnitStrengthTile.Redim(basic::Dim(0, 1), basic::Dim(0, 0));
    UnitCombatTally.Redim(basic::Dim(0, 0));
    // The tables from here on that have a row per nation use NationCount, so MakeNations must have
    // run. Index 0 exists but is no nation.
    LossTable.Redim(basic::Dim(0, NationCount), basic::Dim(0, 17));
    DestroyedUnitsTable.Redim(basic::Dim(0, NationCount), basic::Dim(0, 17));
    LastAirAttacker.Redim(basic::Dim(0, NationCount));
    LastSupportUnit.Redim(basic::Dim(0, NationCount));
    HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 0));
    OpenUnitNameFile();
    TurnNumber = 3;
    CurUnit = 0;
    MapPictureSurface().Resize(400, 400);
  }
  // Files are closed before the next SetUp deletes and recreates the folder they lie in. The seed
  // source is cleared so that a test's own lambda does not stay behind.
  void TearDown() override {
    CloseWorkFiles();
    platform::files::CloseAll();
    platform::basic::SetSeedSource({});
  }

  // Options are globals that keep their value from one test to the next. A test that changes one
  // listed here need not restore it; an option missing from the list would leak into later tests.
  static void ResetOptions() {
    CombatSystem = 0;
    CombatOverruns = 1;
    CriticalHitNumber = 0;
    NavalAirRules = 0;
    WeatherRules = 0;
    NavalTransport = 0;
    PrestigeProduction = 0;
    CurWeather = 0;
    GroundCondition = 0;
    ScenarioType = 1;
    AITurnRunning = 0;
    KamikazeMode = 0;
    StackLimit = 15;
    ViewMode = 0;
    AirLayerOn = 0;
    // The drawing tests' pixel numbers rest on this scroll position and these steps. Hex (3,3)
    // starts at x = 3 * 45 - 45 = 90 and y = 3 * 50 - 50 = 100 on the picture.
    ScrollCol = 1;
    ScrollRow = 1;
    HexColStep = 45;
    HexRowStep = 50;
    TileWidth = 60;
    TileHeight = 50;
    UnitIconWidth = 60;
    UnitIconHeight = 50;
    // The game compares a unit's equipment with these globals, so they are set to the fixture's
    // constants. Changing one side alone would turn the special units into ordinary ones.
    BuildEqp3 = kMineEqp;
    BuildEqp4 = kBuiltEqp;
    GenericEqp9 = kGenericEqp9;
    StackedAirStrikeSeen = 0;
    AIDelay = 0;
    FacingFlag = 0;
    UndoBlocked = 0;
    AttackState = 0;
    DialogMode = 0;
    LastAnswer = 0;
    SetPhaseCaption("");
    SetPhaseCaptionColour(0);
    SetMessageLine("");
  }

  // Both limits are inclusive and counting starts at 0, so MakeMap(9, 9, 1) gives 10 by 10 hexes.
  // A test may call it again after SetUp, before it places units.
  static void MakeMap(int max_col, int max_row, uint8_t terrain) {
    MapMaxCol = static_cast<int16_t>(max_col);
    MapMaxRow = static_cast<int16_t>(max_row);
    RedimMapArrays();
    for (int c = 0; c <= max_col; ++c)
      for (int r = 0; r <= max_row; ++r) HexLayers(c, r, 0) = terrain;
    ObjectiveCount = 0;
    Objectives.Redim(basic::Dim(0, 0), basic::Dim(0, 5));
  }

  // Nations by side; nations on one side are allied, nations of sides 1 and 2 at war.
  static void MakeNations(const std::vector<int>& sides) {
    NationCount = static_cast<uint8_t>(sides.size());
    RedimRelationTables();
    const basic::Dim n(0, NationCount);
    NationName.Redim(n);
    NationTileRow.Redim(n);
    Prestige.Redim(n);
    NationAI.Redim(n);
    PoliticalAI.Redim(n);
    PoliticalStatus.Redim(n);
    FuelReserve.Redim(n);
    AmmoReserve.Redim(n);
    int max_side = 0;
    for (int k = 1; k <= NationCount; ++k) {
      // Nations count from 1 but the vector from 0: sides {1, 2, 3} gives nation 3 the entry
      // sides[2].
      NationSide(k) = static_cast<uint8_t>(sides[k - 1]);
      NationName(k) = "Nation" + std::to_string(k);
      max_side = std::max(max_side, sides[k - 1]);
    }
    for (int a = 1; a <= NationCount; ++a)
      for (int b = 1; b <= NationCount; ++b) {
        // A nation is also allied to itself, since its side equals its own.
        Allied(a, b) = NationSide(a) == NationSide(b) ? 1 : 0;
        // War needs two different sides, both at most 2: nations 1 and 2 are at war, 1 and 3 are
        // not.
        AtWar(a, b) = NationSide(a) != NationSide(b) && NationSide(a) <= 2 && NationSide(b) <= 2 ? 1 : 0;
      }
    RedimSideTables(max_side);
    CoreUsed.Redim(basic::Dim(0, max_side));
    AuxUsed.Redim(basic::Dim(0, max_side));
    CurNation = 1;
    CurSide = 1;
  }

  // Tests that need other values, such as terrain that blocks sight, must set them after SetUp,
  // because this sizes the tables afresh.
  static void MakeRuleTables() {
    ClassMax = kMaxClass;
    const basic::Dim c(0, kMaxClass), t(0, 20);
    ClassAttackTable.Redim(c, c);
    ClassAttackTable.Fill(1);
    FireTypeTable.Redim(c, c);
    CombatModTable.Redim(t, c);
    CombatModTable.Fill(10);
    TerrainInitiativeCap.Redim(t);
    TerrainInitiativeCap.Fill(20);
    TerrainBlockTable.Redim(t);
  }

  // A unit of the nation and class at the hex, with plain values: strength 10, every
  // attack and defence 5, initiative 5, ammunition and fuel 10, move rate 3.
  static int Unit(int nation, int unit_class, int col, int row, int strength = 10, int layer = kLayerSurface) {
    // The new row's index is the unit's number. Numbers start at 1, as 0 means "no unit" in the
    // stack links.
    const int u = AppendUnitRow();
    auto f = [u](UnitField field, int v) { UnitData(u, field) = static_cast<int16_t>(v); };
    f(UnitField::Strength, strength);
    f(UnitField::MaxStrength, 10);
    f(UnitField::Nation, nation);
    f(UnitField::Side, NationSide(nation));
    f(UnitField::Class, unit_class);
    f(UnitField::StackLayer, layer);
    // Only the air layer changes the target type and move mode. A ship starts as a soft ground
    // unit, and the caller has to set its naval fields.
    f(UnitField::TargetType, layer == kLayerAir ? kTargetAir : kTargetSoft);
    f(UnitField::MoveMode, layer == kLayerAir ? kMoveModeAir : 1);
    for (UnitField a : {UnitField::SoftAttack, UnitField::HardAttack, UnitField::AirAttack, UnitField::NavalAttack,
                        UnitField::GroundDefence, UnitField::AirDefence, UnitField::CloseDefence})
      f(a, 5);
    f(UnitField::Initiative, 5);
    f(UnitField::Ammo, 10);
    f(UnitField::MaxAmmo, 10);
    f(UnitField::Fuel, 10);
    f(UnitField::MaxFuel, 10);
    f(UnitField::MoveRate, 3);
    f(UnitField::Equipment, 1);
    // The tally table grows with each unit and keeps the entries of earlier ones.
    UnitCombatTally.RedimPreserve(basic::Dim(0, UnitCount));
    // Placing comes after the fields are filled, because the layer that decides the unit's stack
    // is one of them.
    PutUnitInHex(col, row, u);
    WriteUnitName(u, "Unit" + std::to_string(u));
    return u;
  }

  // This is a reference into the live table, so assigning to it changes the unit but moves
  // nothing. Writing Col, Row or StackLayer this way would leave the unit linked in its old stack;
  // take it off with RemoveUnitFromHex first.
  static int16_t& F(int unit, UnitField field) { return UnitData(unit, field); }

  // The results of an attack by a at distance 1 whose fire left the defender with
  // the given strength; the attacker's ten stars make every capture roll succeed.
  static void Results(int a, int d, float defender_left) {
    combat::AttackWork w;
    w.attacker = a;
    w.defender = d;
    w.attStrength = static_cast<float>(F(a, UnitField::Strength));
    w.defStrength = defender_left;
    // Hits are what the fire took away: a defender of strength 4 with 0 left took 4 hits. The
    // unit's own Strength field must still hold the value from before the attack when this is
    // called.
    w.defHits = static_cast<float>(F(d, UnitField::Strength)) - defender_left;
    w.distance = 1;
    w.returnRange = 1;
    w.attStars = 10;
    w.keptAttStrength = F(a, UnitField::Strength);
    w.keptDefStrength = F(d, UnitField::Strength);
    combat::ApplyAttackResults(w, kAttackNormal);
  }

  // Binary mode keeps the byte count exact, which the log tests compare. A file that does not
  // exist reads as an empty string.
  std::string ReadFileBytes(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool FileExists(const std::string& name) const { return fs::exists(dir_ / name); }

  fs::path dir_;
};

// Every unit in play stands exactly once in the stack of its own hex and layer, and no
// stack holds a unit that is out of play or loops.
inline ::testing::AssertionResult StacksAreSound() {
  std::vector<int> seen(UnitCount + 1, 0);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int layer = 0; layer <= 1; ++layer) {
        int steps = 0;
        for (int u = FirstUnitInStack(layer, c, r); u != 0; u = UnitData(u, UnitField::NextInStack)) {
          // The range is checked before the number is used as an index into seen.
          if (u < 0 || u > UnitCount) return ::testing::AssertionFailure() << "bad link " << u;
          if (++steps > UnitCount) return ::testing::AssertionFailure() << "loop at " << c << "," << r;
          // The count runs over every hex and both layers, so it catches a unit linked in two
          // stacks as well as one met twice in the same chain.
          if (++seen[u] > 1) return ::testing::AssertionFailure() << "unit " << u << " stands twice";
          if (UnitData(u, UnitField::Col) != c || UnitData(u, UnitField::Row) != r)
            return ::testing::AssertionFailure() << "unit " << u << " on a hex not its own";
          if (UnitData(u, UnitField::StackLayer) != layer)
            return ::testing::AssertionFailure() << "unit " << u << " in the wrong layer";
          if (UnitData(u, UnitField::Strength) < 1)
            return ::testing::AssertionFailure() << "destroyed unit " << u << " still stacked";
        }
      }
  // The walk above finds only units that are linked somewhere. This pass finds living units that
  // dropped out of their stack; those with a negative MapPresence are off the map and belong in
  // none.
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) >= 0 && seen[u] != 1)
      return ::testing::AssertionFailure() << "unit " << u << " in play but in no stack";
  return ::testing::AssertionSuccess();
}

}  // namespace game::testing

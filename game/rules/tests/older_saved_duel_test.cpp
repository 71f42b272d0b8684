// The sample's Border Duel saved in the older layout (no header, tables interleaved
// per side, nation, unit and hex, optional blocks at the end) and opened as a saved
// game: it builds the airfields of its own map whatever game the program played
// before, and its turns play without an error.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/combat/combat_records.h"
#include "game/commands/turn_sequence.h"
#include "game/rules/tests/rules_fixture.h"
#include "game/screens/force_tables.h"
#include "game/setup/game_end.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/view/view_settings.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/random.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const fs::path kInstall = TRZ_INSTALL_DIR;

// A scratch installation reading the sample's data and scenarios.
fs::path SampleInstall() {
  if (!fs::exists(kInstall / "scenario" / "duel.scn")) return {};
  const fs::path root = FreshInstallFolder();
  for (const char* folder :
       {"data", "default", "scenario", "mapedit", "graphics", "nationtiles", "flags", "sounds"})
    if (fs::exists(kInstall / folder))
      fs::create_directory_symlink(kInstall / folder, root / folder);
  for (const char* file : {"weather.txt", "flags.xy", "opt_set.txt"})
    if (fs::exists(kInstall / file)) fs::copy_file(kInstall / file, root / file);
  for (const char* folder : {"sav", "ai", "history", "temp"}) fs::create_directories(root / folder);
  return root;
}

// Little-endian bytes in the encodings of the saved-game layouts.
struct Bytes {
  std::string b;
  Bytes& U8(int v) {
    b.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  Bytes& I16(int v) { return U8(v).U8(v >> 8); }
  Bytes& I32(int32_t v) { return I16(v & 0xFFFF).I16((v >> 16) & 0xFFFF); }
  Bytes& F32(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    return I32(static_cast<int32_t>(u));
  }
  // A variant holding a double.
  Bytes& Double(double v) {
    uint64_t u = 0;
    std::memcpy(&u, &v, 8);
    I16(5);
    return I32(static_cast<int32_t>(u & 0xFFFFFFFF)).I32(static_cast<int32_t>(u >> 32));
  }
  Bytes& Short(const std::string& s) {
    U8(static_cast<int>(s.size()));
    b += s;
    return *this;
  }
  Bytes& Fixed(std::string s, int n) {
    s.resize(static_cast<std::size_t>(n), ' ');
    b += s;
    return *this;
  }
};

template <typename T>
int At(const basic::Array<T>& table, int i) {
  return table.InBounds(i) ? static_cast<int>(table(i)) : 0;
}

template <typename T>
int At(const basic::Array<T>& table, int i, int j) {
  return table.InBounds(i, j) ? static_cast<int>(table(i, j)) : 0;
}

// The game in play written in the older layout, every optional block present.
std::string OlderLayoutOfTheGame() {
  const int s = SideCount, n = NationCount, k_sides = s <= 3 ? s : 2;
  Bytes b;
  b.I16(CampaignMode)
      .Short("")
      .Short(ScenarioFile)
      .Short(MapFileName)
      .Short(StrategicMapFile)
      .I16(s);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      b.U8(HexOwner(c, r, 0)).U8(HexOwner(c, r, 1)).I16(HexGroundUnit(c, r)).I16(HexAirUnit(c, r));
  for (int k = 0; k <= s; ++k)
    b.I16(SideIsAI(k))
        .I32(0)
        .I32(0)
        .U8(SideDeployed(k))
        .I32(SidePrestige(k))
        .U8(PrestigeInterval(k))
        .I16(PrestigePool(k))
        .I16(SideObjectiveCount(k))
        .I16(At(RailPoints, k))
        .I16(At(RailPointsUsed, k))
        .Fixed(SideName(k), 20);
  b.I16(UnitCount);
  for (int u = 1; u <= UnitCount; ++u) {
    b.Fixed(ReadUnitName(u), 20);
    for (int f = 0; f <= UnitFieldMax; ++f) b.I16(UnitData(u, f));
  }
  for (int u = 1; u <= UnitCount; ++u)
    for (int e = 0; e <= FieldNumber(TransportField::Last); ++e) b.I16(UnitTransport(u, e));
  b.I16(ObjectiveCount);
  for (int k = 0; k <= ObjectiveCount; ++k)
    for (int f = 0; f <= FieldNumber(ObjectiveField::Last); ++f) b.I16(Objectives(k, f));
  for (int k = 0; k <= k_sides; ++k)
    for (int e = 0; e <= 6; ++e) b.U8(At(SideNationsAvailable, k, e));
  for (int k = 0; k <= n; ++k)
    b.U8(NationSide(k)).I16(NationTileRow(k)).I16(At(NationSpareValues, k)).I16(AirBudget(k));
  for (int k = 0; k <= s; ++k)
    b.U8(AirTransportAvailable(k))
        .U8(AirTransportInUse(k))
        .U8(NavalTransportAvailable(k))
        .U8(NavalTransportInUse(k));
  for (int k = 0; k <= s; ++k)
    for (int e = 0; e <= FieldNumber(TransportField::Last); ++e)
      b.I16(SideAirTransport(k, e)).I16(SideNavalTransport(k, e));
  for (int k = 0; k <= k_sides; ++k)
    for (int c = 0; c <= 17; ++c) b.I32(At(SideLossFactors, k, c)).I32(At(SideLossUnits, k, c));
  for (int k = 0; k <= n; ++k) {
    for (int c = 0; c <= 17; ++c) b.I16(LossTable(k, c)).I16(DestroyedUnitsTable(k, c));
    b.I32(Prestige(k));
  }
  b.I16(CurSide).I16(TurnNumber).U8(GameDay).U8(GameMonth).I16(GameYear);
  b.U8(MaxCoreUnits(1)).U8(MaxAuxUnits(1)).U8(MaxCoreUnits(2)).U8(MaxAuxUnits(2));
  b.I16(ScenarioTurns).U8(StartDay).U8(StartMonth).I16(StartYearBase).Double(DaysPerTurn);
  for (int k = 0; k < 4; ++k) b.Double(0);
  b.I16(CurSide)
      .U8(CurWeather)
      .U8(GroundCondition)
      .U8(WeatherZone)
      .I16(OobLoadedFlag)
      .I16(HexOutlinesOn);
  b.I16(AirfieldCount);
  b.I16(UnitListMode)
      .I16(AutoSave)
      .I16(SupplyRule)
      .I16(PrestigeProduction)
      .U8(ShowUnspotted)
      .U8(NavalTransport)
      .Short(ScenarioDescription);
  for (int k = 0; k <= n; ++k) b.I32(Prestige(k));
  for (int a = 0; a <= n; ++a)
    for (int c = 0; c <= n; ++c) b.U8(AtWar(a, c)).U8(Allied(a, c));
  // The optional blocks: weather and bomb damage, the nations' control, the reserves and
  // production, the attitudes, the computer's wars, the refunds, the naval rules.
  b.I16(CombatOverruns).U8(WeatherRules);
  if (WeatherRules == 1)
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int c = 0; c <= MapMaxCol; ++c) b.U8(WeatherMap(c, r));
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) b.U8(0);
  for (int k = 1; k <= n; ++k) b.I16(NationAI(k));
  b.I32(0);
  for (int k = 1; k <= n; ++k) b.I32(AmmoReserve(k)).I32(FuelReserve(k));
  for (int k = 0; k <= n; ++k) b.F32(ProductionRate(k));
  b.F32(AiSetting);
  for (int k = 0; k <= n; ++k) b.I32(NationProduction(k));
  b.I16(0);
  for (int a = 1; a <= n; ++a)
    for (int c = 1; c <= n; ++c) b.I16(NationalMod(a, c));
  b.I16(0).I16(AiWar).I16(PoliticsOn);
  b.I32(0);
  for (int k = 1; k <= n; ++k) b.I32(NationRefund(k, 0)).I32(NationRefund(k, 1));
  b.I16(0).I16(NavalAirRules).I16(NavalSpeedMultiplier);
  return b.b;
}

// Starts a scenario as the title screen does, every side played by people.
void StartHotSeat(const std::string& scenario) {
  ResetOrders();
  GameOver = 0;
  EmailGame = 0;
  ClearMessageBoxHistory();
  ASSERT_TRUE(BasicArrays());
  ASSERT_TRUE(Start_Scenario(scenario)) << MessageBoxHistory().back();
  for (int k = 1; k <= SideCount; ++k) SideIsAI(k) = 0;
  for (int k = 1; k <= NationCount; ++k)
    NationAI(k) = PoliticalAI(k) = StrategicAI(k) = TacticalAI(k) = 0;
  NavalTransport = 1;
  PlaceDueUnits();
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::EntryTurn) <= TurnNumber && UnitData(u, UnitField::MapPresence) >= 0)
      PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
  CurUnit = 0;
  CurSide = 0;
}

// Opens the older file as the title screen opens a saved game (every side a person's)
// and ends sides until two turns have passed: the airfield table the load built, and
// the messages shown meanwhile other than the news of arrivals (every error of a side's
// start or end shows one where a person plays).
struct TwoTurns {
  basic::Array<int16_t> airfields;
  std::vector<std::string> messages;
  int turnsPlayed = 0;
};

TwoTurns OpenAndPlayTwoTurns(const std::string& path) {
  TwoTurns out;
  ClearMessageBoxHistory();
  GameOver = 0;
  if (!LoadSavedGame(path)) {
    out.messages = MessageBoxHistory();
    return out;
  }
  out.airfields = AirfieldTable;
  for (int k = 1; k <= SideCount; ++k) SideIsAI(k) = 0;
  const int first = TurnNumber;
  for (int ends = 0; TurnNumber < first + 2 && GameOver == 0 && ends < 3 * (SideCount + 1); ++ends)
    EndTurn();
  out.turnsPlayed = TurnNumber - first;
  for (const std::string& m : MessageBoxHistory())
    if (m != "Re-inforcements have arrived.") out.messages.push_back(m);
  return out;
}

// The random draws of the test's games come from a fixed seed; the clock is the source
// again afterwards.
struct FixedSeed {
  explicit FixedSeed(uint32_t seed) {
    platform::basic::SetSeedSource([seed] { return seed; });
  }
  ~FixedSeed() { platform::basic::SetSeedSource({}); }
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(OlderSavedGame, TheDuelBuildsItsOwnAirfieldsInAFreshProgramAndAfterAnotherScenario) {
  platform::headless::Session session;
  const FixedSeed seed(62u);
  const fs::path root = SampleInstall();
  if (root.empty())
    GTEST_SKIP() << "the sample installation has not been generated in " << kInstall;
  StartHotSeat("duel.scn");
  EndTurn();
  ASSERT_EQ(TurnNumber, 1);
  ASSERT_GT(AirfieldCount, 0) << "the duel's map has airfields";
  const basic::Array<int16_t> duelAirfields = AirfieldTable;
  {
    std::ofstream out(root / "sav" / "older.sav", std::ios::binary);
    const std::string bytes = OlderLayoutOfTheGame();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // A program that has played no game yet holds no airfield at all.
  AirfieldCount = 0;
  AirfieldTable.Redim(basic::Dim(0, 0), basic::Dim(0, FieldNumber(AirfieldField::Last)));
  OwnAirfieldList.Redim(basic::Dim(0, 0));
  const TwoTurns fresh = OpenAndPlayTwoTurns("\\sav\\older.sav");
  EXPECT_TRUE(fresh.airfields == duelAirfields);
  EXPECT_EQ(fresh.turnsPlayed, 2);
  EXPECT_TRUE(fresh.messages.empty()) << Joined(fresh.messages);

  // After a turn of the Northern Front, whose map holds airfields of its own.
  StartHotSeat("northern.scn");
  EndTurn();
  ASSERT_GT(AirfieldCount, 0);
  ASSERT_FALSE(AirfieldTable == duelAirfields);
  const TwoTurns after = OpenAndPlayTwoTurns("\\sav\\older.sav");
  EXPECT_TRUE(after.airfields == duelAirfields);
  EXPECT_EQ(after.turnsPlayed, 2);
  EXPECT_TRUE(after.messages.empty()) << Joined(after.messages);
  platform::files::CloseAll();
}

}  // namespace
}  // namespace game

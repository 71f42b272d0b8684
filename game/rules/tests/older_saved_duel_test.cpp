// The sample's Border Duel saved in the older layout (no header, tables interleaved
// per side, nation, unit and hex, optional blocks at the end) and opened as a saved
// game: it builds the airfields of its own map whatever game the program played
// before, and its turns play without an error.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <type_traits>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/move_state.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/world/spotting.h"
#include "game/commands/turn_sequence.h"
#include "game/rules/tests/rules_fixture.h"
#include "game/world/buying.h"
#include "game/world/tests/world_fixture.h"
#include "game/screens/force_tables.h"
#include "game/setup/game_end.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/tests/older_layouts.h"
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
#include "game/world/unit_fields.h"
#include "platform/headless/session.h"
#include "platform/files/paths.h"
#include "game/commands/main_window_services.h"
#include "game/screens/unit_position_check.h"
#include "game/world/stack_check.h"
#include "game/world/carriers.h"
#include "game/setup/ai_options_window.h"
#include "game/view/main_window.h"
#include "game/setup/title_window.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"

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


// A destroyed air transport that carries nobody is out of play: the load of an older
// file re-seats only the living ones on their hex.
TEST(OlderSavedGame, ADestroyedAirTransportStaysOutOfEveryStack) {
  platform::headless::Session session;
  const FixedSeed seed(21u);
  const fs::path root = SampleInstall();
  if (root.empty()) GTEST_SKIP() << "the sample installation has not been generated in " << kInstall;
  StartHotSeat("duel.scn");
  int transport = 0;
  for (int u = 1; u <= UnitCount && transport == 0; ++u)
    if (UnitData(u, UnitField::Class) == kClassAirTransport && UnitData(u, UnitField::Passenger) == 0) transport = u;
  if (transport == 0) {
    // The duel fields none here: a row of its first unit made an empty air transport.
    transport = 1;
    UnitData(transport, UnitField::Class) = kClassAirTransport;
    UnitData(transport, UnitField::Passenger) = 0;
  }
  const int col = UnitData(transport, UnitField::Col), row = UnitData(transport, UnitField::Row);
  RemoveUnitFromHex(transport);
  UnitData(transport, UnitField::Strength) = 0;
  UnitData(transport, UnitField::MapPresence) = kOnMap;
  {
    std::ofstream out(root / "sav" / "older.sav", std::ios::binary);
    const std::string bytes = OlderLayoutOfTheGame();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ClearMessageBoxHistory();
  ASSERT_TRUE(LoadSavedGame("\\sav\\older.sav")) << MessageBoxHistory().back();
  EXPECT_EQ(UnitData(transport, UnitField::Strength), 0);
  bool stands = false;
  for (const int layer : {kLayerSurface, kLayerAir})
    WalkStack(FirstUnitInStack(layer, col, row), [&](int u) {
      stands = stands || u == transport;
      return true;
    });
  EXPECT_FALSE(stands) << "the destroyed air transport " << transport << " stands at " << col << "," << row;
  platform::files::CloseAll();
}

// ---------------------------------------------------------------------------------------
// The same game written in both layouts at one moment, each opened from the title window
// in one program state and played on: the two play the same turns and save the same
// bytes but for what the older layout cannot hold.

// What the older layout cannot hold, by name. The game both layouts are written from
// holds the values a new game of its scenario starts with in these (fresh), so that the
// two twins play alike; for the comparison of the played twins' saves the headed twin's
// values are kept and given to the older twin's game (keep), so any other difference
// shows in their bytes.
struct NotHeld {
  const char* name;
  std::function<std::function<void()>()> keep;
  std::function<void()> fresh;
  // Gives the game a value that the older layout's load does not give back, so that a
  // field the list names wrongly (one the layout holds) shows.
  std::function<void()> spoil;
};

template <typename T>
NotHeld Kept(const char* name, T& value, bool startsFresh = true) {
  NotHeld f{name,
            [&value] {
              const T copy = value;
              return std::function<void()>([&value, copy] { value = copy; });
            },
            {},
            [&value] {
              if constexpr (std::is_arithmetic_v<T>) {
                value = static_cast<T>(value + 3);
              } else if constexpr (std::is_same_v<T, std::string>) {
                value = "spoilt.log";
              } else {
                if (value.IsAllocated()) value.Fill(3);
              }
            }};
  if (startsFresh) f.fresh = [&value] {
    if constexpr (std::is_arithmetic_v<T>) {
      value = 0;
    } else if constexpr (std::is_same_v<T, std::string>) {
      value.clear();
    } else {
      if (value.IsAllocated()) value.Fill(0);
    }
  };
  return f;
}

// A field whose load takes only the values of its rule: spoilt to one of them.
NotHeld SpoiltTo(NotHeld f, std::function<void()> spoil) {
  f.spoil = std::move(spoil);
  return f;
}

// A map of marks (0 or 1) of the later layouts: spoilt to every mark set.
NotHeld Marks(const char* name, basic::Array<uint8_t>& value) {
  NotHeld f = Kept(name, value, false);
  f.spoil = [&value] {
    if (value.IsAllocated()) value.Fill(1);
  };
  return f;
}

// An option of the later layouts, which the older layout's load takes from the
// installation's options: spoilt to the other of its first two values.
template <typename T>
NotHeld Option(const char* name, T& value) {
  NotHeld f = Kept(name, value, false);
  f.spoil = [&value] { value = value == 0 ? 1 : 0; };
  return f;
}

// The map's layers as play changed them (a bridge blown, a work built): the layout's load
// reads the map file's.
NotHeld PlayedMapLayers() {
  NotHeld f = Kept("HexLayers", HexLayers, false);
  f.spoil = [] { HexLayers(MapMaxCol, MapMaxRow, 6) = HexLayers(MapMaxCol, MapMaxRow, 6) == 0 ? 1 : 0; };
  return f;
}

NotHeld NationsOutOfPlay() {
  NotHeld f = Kept("NationSide", NationSide, false);
  f.spoil = [] { NationSide(NationCount) = 0; };
  return f;
}

// A field the load builds from another one listed.
template <typename T>
NotHeld Follows(const char* name, T& value) {
  NotHeld f = Kept(name, value, false);
  f.spoil = [] {};
  return f;
}

// Units of half size, which a new game plays without.
NotHeld HalfSize() {
  NotHeld f = Option("HalfSizeUnits", HalfSizeUnits);
  f.fresh = [] { HalfSizeUnits = 0; };
  return f;
}

NotHeld PaidFunds() {
  NotHeld f = Kept("UnitPaid", UnitPaid, false);
  f.fresh = [] { BoundAllPaidByRefundRule(); };
  f.spoil = [] {
    for (int u = 1; u <= UnitCount; ++u) UnitPaid(u) = 3;
  };
  return f;
}

// Each nation's rail points used this turn: the layout keeps a side's (its nations' most).
NotHeld UsedRailPoints() {
  NotHeld f = Kept("RailPointsUsed", RailPointsUsed);
  f.spoil = [] {
    for (int k = 1; k <= NationCount; ++k) RailPointsUsed(k) = static_cast<int16_t>(LayoutAt(RailPoints, k) + k);
  };
  return f;
}

// The carriers' hangar slots, which the load of a layout without them builds from the
// aircraft aboard.
NotHeld HangarSlots() {
  NotHeld f = Kept("HangarTable", HangarTable, false);
  f.fresh = [] { BuildHangarTableFromAircraft(); };
  f.spoil = [] {
    const int slots = HangarTable.InBounds(HangarField::SlotCount, 0) ? HangarTable(HangarField::SlotCount, 0) : 0;
    HangarTable.RedimPreserve(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, slots + 1));
    HangarTable(HangarField::SlotCount, 0) = static_cast<int16_t>(slots + 1);
  };
  return f;
}

// The bomb-damage work file as a whole: the layout holds a byte per hex of damage and the
// load writes only the damaged hexes, so the file's length is not held.
std::string BombFileBytes() {
  platform::files::Close(kBombFile);
  std::ifstream in(platform::files::Resolve(kBombPath), std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  platform::files::OpenBinary(kBombFile, kBombPath);
  return bytes;
}

void PutBombFileBytes(const std::string& bytes) {
  platform::files::Close(kBombFile);
  std::ofstream(platform::files::Resolve(kBombPath), std::ios::binary | std::ios::trunc) << bytes;
  platform::files::OpenBinary(kBombFile, kBombPath);
}

NotHeld BombFileLength() {
  NotHeld f{"bomb.dat",
            [] {
              const std::string copy = BombFileBytes();
              return std::function<void()>([copy] { PutBombFileBytes(copy); });
            },
            {},
            [] {
              // No damage, one byte past the map: a length no load of the layout gives.
              PutBombFileBytes(BombFileBytes() + std::string(static_cast<std::size_t>(MapMaxCol + 2) * (MapMaxRow + 1), '\0'));
            }};
  return f;
}

std::vector<NotHeld> NotHeldByTheOlderLayout() {
  return {
      // Tables of later layouts, which a new game starts empty.
      Kept("ReplacementPool", ReplacementPool), Kept("ReplacementExp", ReplacementExp),
      Kept("PoliticalStatus", PoliticalStatus), Kept("NavalBudget", NavalBudget), Kept("Reserves", Reserves),
      Kept("ResearchPurchases", ResearchPurchases), Kept("ResearchSpending", ResearchSpending),
      Kept("ResearchLevel", ResearchLevel), Kept("NationExtraA", NationExtraA), Kept("NationExtraB", NationExtraB),
      Kept("TruceTurn", TruceTurn), Kept("ReparationsTable", ReparationsTable), Kept("AvgProduction", AvgProduction),
      Kept("ObjectiveSupplied", ObjectiveSupplied), Kept("NationAggrieved", NationAggrieved),
      Kept("ScenarioBytes", ScenarioBytes), Kept("HistoryLogPath", HistoryLogPath),
      Kept("AiExperienceBonus", AiExperienceBonus),
      // The supply state of the supply rules: the map of supply, and each unit's turns out
      // of supply under the unit supply rule, which the next supply phase builds afresh.
      Kept("SupplyMap", SupplyMap), Kept("UnitSupplyTurns", UnitSupplyTurns),
      PlayedMapLayers(),
      // The medals as the nations' file gives them.
      Kept("NationMedals", NationMedals, false),
      // The options of later layouts: the layout's load takes the installation's, and a
      // new game's units are of full size.
      HalfSize(),
      Option("AlliedEquipmentPurchase", AlliedEquipmentPurchase), Option("Partisans", Partisans),
      Option("ReplacementRule", ReplacementRule), Option("CombatSystem", CombatSystem),
      Option("RailMovementRule", RailMovementRule), Option("TrainingPenalty", TrainingPenalty),
      Option("LendLease", LendLease), Option("ResearchOption", ResearchOption),
      UsedRailPoints(), HangarSlots(), BombFileLength(),
      // A nation out of play (no side): the older side model gives every nation a side
      // of its own, and its tile row with it.
      NationsOutOfPlay(), Follows("NationTileRow", NationTileRow),
      // The orders table, which the layout keeps in each unit's bomb-load field (the game
      // plays no order from it).
      Kept("UnitOrd", UnitOrd, false),
      // What each unit was paid, which an older file's units get from the refund rule.
      PaidFunds(),
      // The blocks of later layouts that an older file lacks: the sight and zones of
      // control as the game saw them, every side's unit limits, and what the last acts
      // leave for the next (its load works them out again or starts them as a new game
      // does). Kept as the game played them, so that the twins play alike.
      Marks("SpotMap", SpotMap), Marks("ZOCMap", ZOCMap), Kept("MaxCoreUnits", MaxCoreUnits, false),
      Kept("MaxAuxUnits", MaxAuxUnits, false), Kept("AttackState", AttackState, false),
      Kept("SpotStamp", SpotStamp, false), Kept("SpottedCount", SpottedCount, false),
      Kept("SupplySourceUnit", SupplySourceUnit, false), SpoiltTo(Kept("StackedAirStrikeSeen", StackedAirStrikeSeen, false), [] { StackedAirStrikeSeen = 1; }),
      SpoiltTo(Kept("TransportChoice", TransportChoice, false), [] { TransportChoice = 1; }), SpoiltTo(Kept("PurchaseMode", PurchaseMode, false), [] { PurchaseMode = kPurchaseEngineer; }),
      SpoiltTo(Kept("AIStance", AIStance, false), [] { AIStance = kStanceDefend; }), Kept("AIPosture", AIPosture, false), Kept("AIPhaseCode", AIPhaseCode, false),
      Kept("SideAIPhasesDone", SideAIPhasesDone, false), Kept("GuardUnitsPrice", GuardUnitsPrice, false),
      Kept("MoveBlockingUnit", MoveBlockingUnit, false), Kept("AirThreat", AirThreat, false),
      Kept("AIBuyClass", AIBuyClass, false), Kept("PlannedBuyEntry", PlannedBuyEntry, false),
      Kept("BuyEngineer", BuyEngineer, false), Kept("UpgradePricing", UpgradePricing, false),
      Kept("FuelShortfall", FuelShortfall, false), Kept("LastAirAttacker", LastAirAttacker, false),
      Kept("LastSupportUnit", LastSupportUnit, false), Kept("UnitCombatTally", UnitCombatTally, false),
      Kept("ClassPermission", ClassPermission, false),
  };
}

std::string BytesOf(const std::string& path) {
  std::ifstream in(platform::files::Resolve(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

template <typename T>
std::string Text(const basic::Array<T>& a) {
  if (!a.IsAllocated()) return "-";
  const auto b = a.Bytes();
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}
inline std::string Text(const basic::Array<std::string>& a) {
  std::string all;
  if (a.IsAllocated())
    for (int k = a.LBound(); k <= a.UBound(); ++k) all += a(k) + "|";
  return all;
}
inline std::string Text(const std::string& v) { return v; }
template <typename T>
std::string Text(const T& v) {
  return std::to_string(v);
}

// The tables of a game by name, to say which differ when two saves do.
std::map<std::string, std::string> NamedTables() {
  std::map<std::string, std::string> t;
#define TRZ_TABLE(x) t[#x] = Text(x)
  TRZ_TABLE(UnitData); TRZ_TABLE(UnitTransport); TRZ_TABLE(HexOwner); TRZ_TABLE(HexGroundUnit);
  TRZ_TABLE(HexAirUnit); TRZ_TABLE(HexLayers); TRZ_TABLE(Objectives); TRZ_TABLE(SideIsAI);
  TRZ_TABLE(SideDeployed); TRZ_TABLE(SidePrestige); TRZ_TABLE(PrestigeInterval); TRZ_TABLE(PrestigePool);
  TRZ_TABLE(SideObjectiveCount); TRZ_TABLE(SideName); TRZ_TABLE(NationSide); TRZ_TABLE(NationTileRow);
  TRZ_TABLE(NationSpareValues); TRZ_TABLE(AirBudget); TRZ_TABLE(AirTransportAvailable);
  TRZ_TABLE(AirTransportInUse); TRZ_TABLE(NavalTransportAvailable); TRZ_TABLE(NavalTransportInUse);
  TRZ_TABLE(SideAirTransport); TRZ_TABLE(SideNavalTransport); TRZ_TABLE(LossTable);
  TRZ_TABLE(DestroyedUnitsTable); TRZ_TABLE(Prestige); TRZ_TABLE(AtWar); TRZ_TABLE(Allied);
  TRZ_TABLE(WeatherMap); TRZ_TABLE(NationAI); TRZ_TABLE(AmmoReserve); TRZ_TABLE(FuelReserve);
  TRZ_TABLE(ProductionRate); TRZ_TABLE(NationProduction); TRZ_TABLE(NationalMod); TRZ_TABLE(NationRefund);
  TRZ_TABLE(NavalBudget); TRZ_TABLE(Reserves); TRZ_TABLE(ReplacementPool); TRZ_TABLE(ReplacementExp);
  TRZ_TABLE(PoliticalStatus); TRZ_TABLE(ResearchPurchases); TRZ_TABLE(ResearchSpending);
  TRZ_TABLE(NationExtraA); TRZ_TABLE(NationExtraB); TRZ_TABLE(UnitSupplyTurns); TRZ_TABLE(RailPoints);
  TRZ_TABLE(RailPointsUsed); TRZ_TABLE(TruceTurn); TRZ_TABLE(ReparationsTable); TRZ_TABLE(ObjectiveSupplied);
  TRZ_TABLE(PoliticalAI); TRZ_TABLE(StrategicAI); TRZ_TABLE(TacticalAI); TRZ_TABLE(HangarTable);
  TRZ_TABLE(NationAggrieved); TRZ_TABLE(NationName); TRZ_TABLE(NationHome); TRZ_TABLE(NationMedals);
  TRZ_TABLE(ResearchLevel); TRZ_TABLE(UnitOrd); TRZ_TABLE(SupplyMap); TRZ_TABLE(ScenarioBytes);
  TRZ_TABLE(CurSide); TRZ_TABLE(TurnNumber); TRZ_TABLE(GameDay); TRZ_TABLE(CurWeather);
  TRZ_TABLE(GroundCondition); TRZ_TABLE(AirfieldCount); TRZ_TABLE(UnitListMode); TRZ_TABLE(SupplyRule);
  TRZ_TABLE(PrestigeProduction); TRZ_TABLE(NavalTransport); TRZ_TABLE(CombatOverruns);
  TRZ_TABLE(WeatherRules); TRZ_TABLE(AiSetting); TRZ_TABLE(AiWar); TRZ_TABLE(PoliticsOn);
  TRZ_TABLE(NavalAirRules); TRZ_TABLE(NavalSpeedMultiplier); TRZ_TABLE(AlliedEquipmentPurchase);
  TRZ_TABLE(Partisans); TRZ_TABLE(ScenarioType); TRZ_TABLE(AiExperienceBonus); TRZ_TABLE(ReplacementRule);
  TRZ_TABLE(CombatSystem); TRZ_TABLE(HistoryLogPath); TRZ_TABLE(RailMovementRule); TRZ_TABLE(AvgProduction);
  TRZ_TABLE(TrainingPenalty); TRZ_TABLE(LendLease); TRZ_TABLE(ResearchOption); TRZ_TABLE(HalfSizeUnits);
  TRZ_TABLE(DataSetFolder); TRZ_TABLE(CampaignFile); TRZ_TABLE(StrategicMapFile); TRZ_TABLE(UnitPaid);
  TRZ_TABLE(SpotMap); TRZ_TABLE(ZOCMap); TRZ_TABLE(MaxCoreUnits); TRZ_TABLE(MaxAuxUnits); TRZ_TABLE(AttackState);
  TRZ_TABLE(SpotStamp); TRZ_TABLE(SpottedCount); TRZ_TABLE(SupplySourceUnit); TRZ_TABLE(StackedAirStrikeSeen);
  TRZ_TABLE(TransportChoice); TRZ_TABLE(PurchaseMode); TRZ_TABLE(AIStance); TRZ_TABLE(AIPosture);
  TRZ_TABLE(AIPhaseCode); TRZ_TABLE(SideAIPhasesDone); TRZ_TABLE(GuardUnitsPrice); TRZ_TABLE(MoveBlockingUnit);
  TRZ_TABLE(AirThreat); TRZ_TABLE(AIBuyClass); TRZ_TABLE(PlannedBuyEntry); TRZ_TABLE(BuyEngineer);
  TRZ_TABLE(UpgradePricing); TRZ_TABLE(FuelShortfall); TRZ_TABLE(LastAirAttacker); TRZ_TABLE(LastSupportUnit);
  TRZ_TABLE(UnitCombatTally); TRZ_TABLE(ClassPermission);
#undef TRZ_TABLE
  t["bomb.dat"] = BombFileBytes();
  return t;
}

// Opens a saved game from the title window as a person does.
bool OpenFromTheTitleWindow(const std::string& file) {
  TitleScreen().Load();
  ListMode = "sav";
  SelectedFile = file;
  TitleScreen().Label8_Click();
  return MainWindowLoaded();
}

// Starts a scenario from the title window with the AI options as the scenario gives
// them (the person presses "Done"), and plays its first turn.
bool OpenScenarioAndPlayATurn(const std::string& scenario) {
  TitleScreen().Load();
  ListMode = "scn";
  SelectedFile = scenario;
  TitleScreen().Label8_Click();
  if (!MainWindowLoaded()) return false;
  const int first = TurnNumber;
  for (int ends = 0; TurnNumber <= first && GameOver == 0 && ends <= SideCount; ++ends) EndTurn();
  return TurnNumber > first;
}

// The aircraft aboard carriers; when none is, a living aircraft of a carrier's nation
// lands on it.
int AircraftAboardCarriers() {
  const auto aboard = [] {
    int count = 0;
    for (int u = 1; u <= UnitCount; ++u) {
      const int c = UnitData(u, UnitField::AboardCarrier);
      count += UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) == kCarried && IsUnit(c) &&
               UnitData(c, UnitField::Class) == kClassCarrier;
    }
    return count;
  };
  if (aboard() > 0) return aboard();
  for (int c = 1; c <= UnitCount; ++c) {
    if (UnitData(c, UnitField::Class) != kClassCarrier || UnitData(c, UnitField::Strength) <= 0) continue;
    for (int a = 1; a <= UnitCount && aboard() == 0; ++a) {
      const int cls = UnitData(a, UnitField::Class);
      if (cls < kClassFighter || cls > kClassLevelBomber || UnitData(a, UnitField::Strength) <= 0 ||
          UnitData(a, UnitField::Nation) != UnitData(c, UnitField::Nation) ||
          UnitData(a, UnitField::MapPresence) != kOnMap || UnitData(a, UnitField::EntryTurn) > TurnNumber)
        continue;
      LandAircraftOnCarrier(a, c);
    }
    if (aboard() > 0) break;
  }
  return aboard();
}

// What one opening of a file did: the units of computer sides that moved, the unit
// check's reports and the messages shown, in a child process's file.
constexpr int kTurnsAfterOpening = 1;

// In a process of its own forked from this one (so in the program state this one is in),
// opens file from the title window, plays kTurnsAfterOpening turns on the seed, and saves
// the game to out. Returns what went wrong, "" when nothing did; the count of the
// computer's units that moved is written after the save in out's ".moves" file.
std::string OpenAndPlayInAForkedProgram(const std::string& file, const std::string& out, uint32_t seed) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return "no process could be forked";
  if (child == 0) {
    int code = 0;
    try {
      ClearMessageBoxHistory();
      if (!OpenFromTheTitleWindow(file)) {
        for (const std::string& m : MessageBoxHistory()) std::fprintf(stderr, "message: %s\n", m.c_str());
        std::_Exit(2);
      }
      std::vector<std::pair<int, int>> hexes;
      for (int u = 1; u <= UnitCount; ++u) hexes.emplace_back(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
      std::string report;
      for (const std::string& r : UnitCheckReports()) report += "unit check: " + r + "\n";
      for (const StackFault& f : FindStackFaults()) report += "stack: " + f.text + "\n";
      platform::basic::Randomize(seed);
      const int first = TurnNumber;
      for (int ends = 0; TurnNumber < first + kTurnsAfterOpening && GameOver == 0 && ends < 3 * (SideCount + 1); ++ends)
        EndTurn();
      int moved = 0;
      for (int u = 1; u <= UnitCount && u <= static_cast<int>(hexes.size()); ++u)
        moved += SideIsComputer(UnitData(u, UnitField::Side)) &&
                 hexes[static_cast<std::size_t>(u - 1)] !=
                     std::make_pair(static_cast<int>(UnitData(u, UnitField::Col)), static_cast<int>(UnitData(u, UnitField::Row)));
      for (const std::string& m : MessageBoxHistory())
        if (m != "Re-inforcements have arrived.") report += "message: " + m + "\n";
      if (TurnNumber != first + kTurnsAfterOpening) report += "turns played: " + std::to_string(TurnNumber - first) + "\n";
      if (!Save_Game(out)) std::_Exit(3);
      std::ofstream(platform::files::Resolve(out + ".moves")) << moved << "\n" << report;
    } catch (...) {
      code = 4;
    }
    std::fflush(nullptr);
    std::_Exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the program that opened " + file + " ended with " + std::to_string(status);
  return "";
}

struct Opening {
  int computerUnitsMoved = 0;
  std::string report;
};

Opening ReadOpening(const std::string& out) {
  Opening o;
  std::ifstream in(platform::files::Resolve(out + ".moves"));
  in >> o.computerUnitsMoved;
  o.report = std::string(std::istreambuf_iterator<char>(in), {});
  if (!o.report.empty() && o.report.front() == '\n') o.report.erase(0, 1);
  return o;
}

// Loads both played games and compares their saves, the older twin's game given the
// headed twin's values of what the older layout cannot hold. "" when they are the same.
std::string CompareTwins(const std::string& headedOut, const std::string& olderOut) {
  TitleScreen().Load();
  if (!LoadSavedGame(headedOut)) return "the headed twin's save does not load";
  const auto headedTables = NamedTables();
  std::vector<std::function<void()>> restore;
  for (const NotHeld& f : NotHeldByTheOlderLayout()) restore.push_back(f.keep());
  if (!Save_Game("\\sav\\cmp_headed.sav")) return "no save";
  if (!LoadSavedGame(olderOut)) return "the older twin's save does not load";
  const auto olderTables = NamedTables();
  for (const auto& r : restore) r();
  if (!Save_Game("\\sav\\cmp_older.sav")) return "no save";
  if (BytesOf("\\sav\\cmp_headed.sav") == BytesOf("\\sav\\cmp_older.sav")) return "";
  const std::string a = BytesOf("\\sav\\cmp_headed.sav"), b = BytesOf("\\sav\\cmp_older.sav");
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  std::string differ = "the saves differ from byte " + std::to_string(at) + " of " + std::to_string(a.size()) + "/" +
                       std::to_string(b.size()) + "; tables that differ:";
  for (const auto& [name, value] : headedTables) {
    bool notHeld = false;
    for (const NotHeld& f : NotHeldByTheOlderLayout()) notHeld = notHeld || name == f.name;
    if (notHeld) continue;
    const auto it = olderTables.find(name);
    if (it == olderTables.end() || it->second != value) {
      differ += " " + name;
      if (std::getenv("TRZ_TWIN_DETAIL") != nullptr && it != olderTables.end()) {
        int shown = 0;
        differ += "(size " + std::to_string(value.size()) + "/" + std::to_string(it->second.size()) + ":";
        for (std::size_t k = 0; k < std::min(value.size(), it->second.size()) && shown < 12; ++k)
          if (value[k] != it->second[k]) {
            differ += " @" + std::to_string(k) + "=" + std::to_string(static_cast<unsigned char>(value[k])) + "/" +
                      std::to_string(static_cast<unsigned char>(it->second[k]));
            ++shown;
          }
        differ += ")";
      }
    }
  }
  return differ;
}

struct TwinCase {
  const char* scenario;
  const char* other;
  uint32_t seed;
  // The supply rule of the installation's options the game is started with ("" the
  // installation's own).
  const char* supplyRule = "";
};

class OlderSavedTwin : public ::testing::TestWithParam<TwinCase> {};

TEST_P(OlderSavedTwin, PlaysTheSameTurnsAsItsHeadedTwinInAFreshProgramAndAfterAnotherGame) {
  const TwinCase c = GetParam();
  platform::headless::Session session;
  session.OnModal<Form2>([&](Form2& f) { session.Click(f.Label4); });
  const FixedSeed seed(c.seed);
  const fs::path root = testing::SampleInstallFolder();
  if (root.empty()) GTEST_SKIP() << "the sample installation has not been generated in " << kInstall;
  if (*c.supplyRule != '\0') ASSERT_TRUE(testing::SetOptionInFile(root, "Supply_Rules", c.supplyRule));
  ClearMessageBoxHistory();
  GameOver = 0;
  EmailGame = 0;

  // The game, in a program of its own: a turn of play, an aircraft aboard a carrier, and
  // both layouts written at the same moment.
  std::string problem;
  int aboard = 0;
  {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int code = 0;
      if (!OpenScenarioAndPlayATurn(std::string(c.scenario) + ".scn")) code = 2;
      if (code == 0) {
        const int carried = AircraftAboardCarriers();
        for (const NotHeld& f : NotHeldByTheOlderLayout())
          if (f.fresh) f.fresh();
        if (!Save_Game("\\sav\\twin.sav")) code = 3;
        std::ofstream out(root / "sav" / "twin_old.sav", std::ios::binary);
        const std::string bytes = OlderLayoutOfTheGame();
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(root / "sav" / "twin.aboard") << carried;
      }
      std::fflush(nullptr);
      std::_Exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the scenario did not open and play: " << status;
    std::ifstream(root / "sav" / "twin.aboard") >> aboard;
  }
  EXPECT_GT(aboard, 0) << "no aircraft is aboard a carrier";

  const auto both = [&](const std::string& when) {
    const std::string headedOut = "\\sav\\" + when + "_headed.sav", olderOut = "\\sav\\" + when + "_older.sav";
    const std::string h = OpenAndPlayInAForkedProgram("twin.sav", headedOut, c.seed + 1);
    ASSERT_EQ(h, "") << when;
    const std::string o = OpenAndPlayInAForkedProgram("twin_old.sav", olderOut, c.seed + 1);
    ASSERT_EQ(o, "") << when;
    const Opening headed = ReadOpening(headedOut), older = ReadOpening(olderOut);
    EXPECT_EQ(headed.report, "") << when;
    EXPECT_EQ(older.report, "") << when;
    EXPECT_GT(headed.computerUnitsMoved, 0) << when;
    EXPECT_EQ(older.computerUnitsMoved, headed.computerUnitsMoved) << when;
    EXPECT_EQ(CompareTwins(headedOut, olderOut), "") << when;
  };
  // A fresh program: this one has opened no game yet (the game above was played in a
  // program of its own).
  both("fresh");
  // After another game played a turn in the same program.
  ASSERT_TRUE(OpenScenarioAndPlayATurn(std::string(c.other) + ".scn"));
  both("after");
  if (MainWindowLoaded()) MainWindow().Unload();
  platform::files::CloseAll();
}

INSTANTIATE_TEST_SUITE_P(Sample, OlderSavedTwin,
                         ::testing::Values(TwinCase{"duel", "northern", 65u}, TwinCase{"northern", "duel", 66u},
                                           TwinCase{"northern", "duel", 67u, "4"}),
                         [](const auto& info) {
                           return std::string(info.param.scenario) +
                                  (*info.param.supplyRule != '\0' ? std::string("_SupplyRule") + info.param.supplyRule : "");
                         });

// The list of what the older layout cannot hold is exactly that: a game whose every listed
// field holds a value that no load of the layout gives back, written in both layouts at
// one moment and each opened, differs in the listed fields and in no other.
TEST(OlderSavedTwin, ListsExactlyTheFieldsTheOlderLayoutCannotHold) {
  platform::headless::Session session;
  session.OnModal<Form2>([&](Form2& f) { session.Click(f.Label4); });
  const FixedSeed seed(68u);
  const fs::path root = testing::SampleInstallFolder();
  if (root.empty()) GTEST_SKIP() << "the sample installation has not been generated in " << kInstall;
  // The unit supply rule, under which the layouts hold the most.
  ASSERT_TRUE(testing::SetOptionInFile(root, "Supply_Rules", "4"));
  ClearMessageBoxHistory();
  GameOver = 0;
  EmailGame = 0;
  ASSERT_TRUE(OpenScenarioAndPlayATurn("northern.scn"));
  ASSERT_EQ(SupplyRule, 4);
  for (const NotHeld& f : NotHeldByTheOlderLayout()) f.spoil();
  ASSERT_TRUE(Save_Game("\\sav\\spoilt.sav"));
  {
    std::ofstream out(root / "sav" / "spoilt_old.sav", std::ios::binary);
    out << OlderLayoutOfTheGame();
  }
  ClearMessageBoxHistory();
  ASSERT_TRUE(LoadSavedGame("\\sav\\spoilt.sav")) << Joined(MessageBoxHistory());
  const auto headed = NamedTables();
  ASSERT_TRUE(LoadSavedGame("\\sav\\spoilt_old.sav")) << Joined(MessageBoxHistory());
  const auto older = NamedTables();
  std::set<std::string> differ, listed;
  for (const auto& [name, value] : headed)
    if (older.at(name) != value) differ.insert(name);
  for (const NotHeld& f : NotHeldByTheOlderLayout()) {
    listed.insert(f.name);
    EXPECT_EQ(headed.count(f.name), 1u) << f.name << " is not among the game's named tables";
  }
  std::string unlisted, held;
  for (const std::string& name : differ)
    if (listed.count(name) == 0) unlisted += " " + name;
  for (const std::string& name : listed)
    if (differ.count(name) == 0) held += " " + name;
  EXPECT_EQ(unlisted, "") << "fields that differ and are not listed";
  if (std::getenv("TRZ_TWIN_DETAIL") != nullptr)
    for (const char* name : {"NationSide", "NationTileRow", "AirfieldCount"}) {
      std::string a, b;
      for (unsigned char ch : headed.at(name)) a += std::to_string(ch) + ",";
      for (unsigned char ch : older.at(name)) b += std::to_string(ch) + ",";
      std::fprintf(stderr, "%s\n  %s\n  %s\n", name, a.c_str(), b.c_str());
    }
  EXPECT_EQ(held, "") << "listed fields that the older layout gave back";
  platform::files::CloseAll();
}

}  // namespace
}  // namespace game

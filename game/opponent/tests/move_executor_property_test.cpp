// Random executor calls on random small maps: whatever the map, the units, the target
// (on or off the map), the phase and the route map left by the last move, a call ends
// and leaves every unit in exactly one stack of its own layer on the map, never with a
// unit of a nation its nation is not allied with, and every carried unit aboard a unit
// that carries it. Played once by the executor alone, and once with every nation's
// decisions the computer's, naval transports to board under either transport rule and
// carriers with aircraft aboard.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/opponent/opponent.h"
#include "game/opponent/tests/executor_fixture.h"
#include "game/world/carriers.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/stack_check.h"
#include "game/world/work_files.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

struct Kind {
  int mode, targetType, layer, cls;
};

// Gives every carrier a hangar slot and lands aboard each the aircraft that share its
// hex, as far as its room goes.
void LandAircraftOnCarriers() {
  std::vector<int> carriers;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Class) == kClassCarrier) carriers.push_back(u);
  const int slots = static_cast<int>(carriers.size());
  HangarTable.Redim(platform::basic::Dim(0, FieldNumber(HangarField::Last)), platform::basic::Dim(0, slots));
  HangarTable(HangarField::SlotCount, 0) = static_cast<int16_t>(slots);
  for (int s = 1; s <= slots; ++s) {
    const int c = carriers[static_cast<size_t>(s - 1)];
    HangarTable(HangarField::Carrier, s) = static_cast<int16_t>(c);
    HangarTable(HangarField::Capacity, s) = 12;
    std::vector<int> aircraft;
    WalkStack(HexAirUnit(UnitData(c, UnitField::Col), UnitData(c, UnitField::Row)), [&](int a) {
      if (UnitData(a, UnitField::Nation) == UnitData(c, UnitField::Nation)) aircraft.push_back(a);
    });
    for (int a : aircraft) LandAircraftOnCarrier(a, c);
  }
}

void RandomCallsKeepTheStacksSound(bool computerDecides) {
  platform::headless::Session session;
  // The game's options and the view's layer as a new game has them.
  ResetOptionsToDefaults();
  AirLayerOn = 0;
  std::mt19937 rng(computerDecides ? 20261215 : 20261214);
  platform::basic::Randomize(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::string terrain = "~....ffrmcpaz";
  std::vector<Kind> kinds = {
      {kLeg, kTargetSoft, 0, kClassInfantry},          {kTracked, kTargetHard, 0, kClassTank},
      {kFuelled, kTargetHard, 0, kClassRecon},         {kLeg, kTargetSoft, 0, kClassArtillery},
      {kAir, kTargetAir, 1, kClassTacticalBomber},     {kAir, kTargetAir, 1, kClassLevelBomber},
      {kNaval, kTargetNaval, 0, kClassLtCapitalShip},  {kNaval, kTargetNaval, 0, kClassNavalTransport},
      {kMoveModeRail, kTargetSoft, 0, kClassInfantry},
  };
  if (computerDecides) {
    kinds.push_back({kNaval, kTargetNaval, 0, kClassCarrier});
    kinds.push_back({kAir, kTargetAir, 1, kClassFighter});
    // The equipment the transport rule creates transports from, and the work files a
    // boarding writes.
    InstallFreighterEquipment();
    ASSERT_TRUE(OpenUnitNameFile());
    ASSERT_TRUE(OpenFreshBombFile());
  }
  // The computer's variant plays more maps: a stranger beside a boarding unit or a
  // carrier's aircraft is rarer than a stranger in the way.
  const int maps = computerDecides ? 200 : 40;
  int calls = 0, moved = 0, boarded = 0;
  for (int map = 0; map < maps; ++map) {
    const int cols = 6 + pick(5), rowsCount = 4 + pick(4);
    std::vector<std::string> rows(rowsCount, std::string(cols, '.'));
    for (auto& line : rows)
      for (char& ch : line) ch = terrain[pick(static_cast<int>(terrain.size()))];
    ExecutorMap(rows);
    NationAI.Redim(platform::basic::Dim(0, NationCount));
    StrategicAI.Redim(platform::basic::Dim(0, NationCount));
    TacticalAI.Redim(platform::basic::Dim(0, NationCount));
    PoliticalAI.Redim(platform::basic::Dim(0, NationCount));
    if (computerDecides) {
      // Every nation's decisions are the computer's; each side may buy and use naval
      // transports, created for a crossing (rule 0) or standing on the map (rule 1).
      for (int n = 1; n <= NationCount; ++n) NationAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
      for (int s = 1; s <= SideCount; ++s) {
        SideIsAI(s) = 1;
        NavalTransportAvailable(s) = 3;
        NavalTransportInUse(s) = 0;
        if (SideNavalTransport.InBounds(s, TransportField::Equipment)) SideNavalTransport(s, TransportField::Equipment) = 1;
      }
      NavalTransport = static_cast<uint8_t>(map % 2);
      NewUnit.Redim(platform::basic::Dim(0, UnitFieldMax));
      TurnNumber = 3;
    }
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        HexOwner(c, r, 0) = static_cast<uint8_t>(pick(5));  // 0 none, 1..4 the nations
        for (int d = 1; d <= 6; ++d) HexLayers(c, r, d) = static_cast<uint8_t>(pick(4) == 0 ? 1 : 0);
      }
    for (int k = 0; k < 14; ++k) {
      const Kind& kind = kinds[static_cast<size_t>(pick(static_cast<int>(kinds.size())))];
      const int nation = 1 + pick(4);
      const int col = pick(cols), row = pick(rowsCount);
      // Units start where a unit of their layer may stand: never with a stranger.
      const int head = kind.layer == 0 ? HexGroundUnit(col, row) : HexAirUnit(col, row);
      if (head > 0 && !IsAllied(UnitData(head, UnitField::Nation), nation)) continue;
      const int u = AddMover(nation, col, row, kind.mode, 1 + pick(8), kind.targetType, kind.layer, 1 + pick(10));
      UnitData(u, UnitField::Class) = static_cast<int16_t>(kind.cls);
      UnitData(u, UnitField::Fuel) = static_cast<int16_t>(pick(40));
      // A carrier gets a few aircraft of its nation to take aboard.
      if (kind.cls == kClassCarrier && HexAirUnit(col, row) == 0)
        for (int a = 1 + pick(2); a > 0; --a) {
          const int plane = AddMover(nation, col, row, kAir, 1 + pick(8), kTargetAir, kLayerAir, 1 + pick(5));
          UnitData(plane, UnitField::Class) = static_cast<int16_t>(kClassFighter);
          UnitData(plane, UnitField::Fuel) = static_cast<int16_t>(pick(40));
        }
    }
    if (computerDecides) LandAircraftOnCarriers();
    ASSERT_EQ(StackProblems(), "") << "map " << map;
    ASSERT_EQ(DescribeStackFaults(FindStackFaults()), "") << "map " << map;
    if (UnitCount == 0) continue;
    for (int call = 0; call < 120; ++call) {
      const int u = 1 + pick(UnitCount);
      if (UnitData(u, UnitField::Strength) < 1 || UnitData(u, UnitField::MapPresence) < 0) continue;
      if (pick(3) != 0) {  // a new turn for the unit
        UnitData(u, UnitField::Moved) = 0;
        UnitData(u, UnitField::MovesUsed) = 0;
      }
      CurNation = UnitData(u, UnitField::Nation);
      CurSide = UnitData(u, UnitField::Side);
      static const int phases[] = {0, 0, 2, 4, 7, 13, 22, 60};
      AIPhaseCode = static_cast<int16_t>(phases[pick(8)]);
      NavalAirRules = static_cast<int16_t>(pick(2));
      if (pick(4) != 0) MoveCostMapMode = 0;  // else the map of the last move stays
      if (pick(5) == 0) BuildEnemyZOC();
      const int tc = pick(cols + 2) - 1, tr = pick(rowsCount + 2) - 1;
      const int c0 = UnitData(u, UnitField::Col), r0 = UnitData(u, UnitField::Row);
      // The computer's turn moves the unit it deals with, the current unit.
      const int16_t caller = static_cast<int16_t>(computerDecides && pick(2) == 0 ? u : pick(UnitCount + 1));
      CurUnit = caller;
      if (computerDecides) AITurnRunning = -1;
      AIMoveUnitTo(u, tc, tr);
      AITurnRunning = 0;
      ++calls;
      if (UnitData(u, UnitField::Col) != c0 || UnitData(u, UnitField::Row) != r0) ++moved;
      if (UnitData(u, UnitField::MapPresence) == kCarried) ++boarded;
      ASSERT_EQ(CurUnit, caller);
      const std::string where = "map " + std::to_string(map) + ", call " + std::to_string(call) + ": unit " +
                                std::to_string(u) + " to (" + std::to_string(tc) + "," + std::to_string(tr) + ")";
      ASSERT_EQ(StackProblems(), "") << where;
      ASSERT_EQ(DescribeStackFaults(FindStackFaults()), "") << where;
    }
  }
  AIPhaseCode = 0;
  NavalAirRules = 0;
  NavalTransport = 0;
  EXPECT_GT(calls, 3000 * maps / 40);
  // Units aboard carriers and transports, and more of them, leave fewer to move.
  EXPECT_GT(moved, calls / (computerDecides ? 10 : 8)) << "the random calls should move units often";
  if (computerDecides) EXPECT_GT(boarded, 0) << "some land units should board a transport";
  platform::files::CloseAll();
}

TEST(ExecutorProperty, RandomCallsKeepTheStacksSound) { RandomCallsKeepTheStacksSound(false); }

TEST(ExecutorProperty, RandomCallsWithTheComputersDecisionsTransportsAndCarriersKeepTheStacksSound) {
  RandomCallsKeepTheStacksSound(true);
}

}  // namespace
}  // namespace game

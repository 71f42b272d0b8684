// Random executor calls on random small maps: whatever the map, the units, the target
// (on or off the map), the phase and the route map left by the last move, a call ends
// and leaves every unit in exactly one stack of its own layer on the map, never with a
// unit of a nation its nation is not allied with.

#include <gtest/gtest.h>

#include "game/world/options_state.h"

#include <random>
#include <string>
#include <vector>

#include "game/opponent/opponent.h"
#include "game/opponent/tests/executor_fixture.h"
#include "platform/basic/random.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

struct Kind {
  int mode, targetType, layer, cls;
};

TEST(ExecutorProperty, RandomCallsKeepTheStacksSound) {
  platform::headless::Session session;
  // The game's options and the view's layer as a new game has them.
  ResetOptionsToDefaults();
  AirLayerOn = 0;
  std::mt19937 rng(20261214);
  platform::basic::Randomize(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::string terrain = "~....ffrmcpaz";
  const Kind kinds[] = {
      {kLeg, kTargetSoft, 0, kClassInfantry},          {kTracked, kTargetHard, 0, kClassTank},
      {kFuelled, kTargetHard, 0, kClassRecon},         {kLeg, kTargetSoft, 0, kClassArtillery},
      {kAir, kTargetAir, 1, kClassTacticalBomber},     {kAir, kTargetAir, 1, kClassLevelBomber},
      {kNaval, kTargetNaval, 0, kClassLtCapitalShip},  {kNaval, kTargetNaval, 0, kClassNavalTransport},
      {kMoveModeRail, kTargetSoft, 0, kClassInfantry},
  };
  int calls = 0, moved = 0;
  for (int map = 0; map < 40; ++map) {
    const int cols = 6 + pick(5), rowsCount = 4 + pick(4);
    std::vector<std::string> rows(rowsCount, std::string(cols, '.'));
    for (auto& line : rows)
      for (char& ch : line) ch = terrain[pick(static_cast<int>(terrain.size()))];
    ExecutorMap(rows);
    // The executor alone: no nation's decisions are the computer's.
    NationAI.Redim(platform::basic::Dim(0, NationCount));
    StrategicAI.Redim(platform::basic::Dim(0, NationCount));
    TacticalAI.Redim(platform::basic::Dim(0, NationCount));
    PoliticalAI.Redim(platform::basic::Dim(0, NationCount));
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        HexOwner(c, r, 0) = static_cast<uint8_t>(pick(5));  // 0 none, 1..4 the nations
        for (int d = 1; d <= 6; ++d) HexLayers(c, r, d) = static_cast<uint8_t>(pick(4) == 0 ? 1 : 0);
      }
    for (int k = 0; k < 14; ++k) {
      const Kind& kind = kinds[pick(static_cast<int>(std::size(kinds)))];
      const int nation = 1 + pick(4);
      const int col = pick(cols), row = pick(rowsCount);
      // Units start where a unit of their layer may stand: never with a stranger.
      const int head = kind.layer == 0 ? HexGroundUnit(col, row) : HexAirUnit(col, row);
      if (head > 0 && !IsAllied(UnitData(head, UnitField::Nation), nation)) continue;
      const int u = AddMover(nation, col, row, kind.mode, 1 + pick(8), kind.targetType, kind.layer, 1 + pick(10));
      UnitData(u, UnitField::Class) = static_cast<int16_t>(kind.cls);
      UnitData(u, UnitField::Fuel) = static_cast<int16_t>(pick(40));
    }
    ASSERT_EQ(StackProblems(), "") << "map " << map;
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
      const int16_t caller = static_cast<int16_t>(pick(UnitCount + 1));
      CurUnit = caller;
      AIMoveUnitTo(u, tc, tr);
      ++calls;
      if (UnitData(u, UnitField::Col) != c0 || UnitData(u, UnitField::Row) != r0) ++moved;
      ASSERT_EQ(CurUnit, caller);
      ASSERT_EQ(StackProblems(), "") << "map " << map << ", call " << call << ": unit " << u << " to (" << tc << ","
                                     << tr << ")";
    }
  }
  AIPhaseCode = 0;
  NavalAirRules = 0;
  EXPECT_GT(calls, 3000);
  EXPECT_GT(moved, calls / 8) << "the random calls should move units often";
}

}  // namespace
}  // namespace game

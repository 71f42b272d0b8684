// The whole decision chain on random small fixtures: for every unit of random forces
// the order dispatcher, the move decision, the regrouping and the T key's run, then
// the nation-wide steps (engineers, rebasing, pickets, labels), never break a stack
// chain, never put a unit beside a stranger in one stack, leave the phase code and the
// current unit as the callers expect, and always end.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/opponent/tests/decisions_fixture.h"
#include "game/opponent/unit_decisions.h"

namespace game {
namespace {

using namespace testing;

// One row of the unit table. The three values are drawn together so that a random unit gets a
// matching move mode, target type and class, never a mix such as a naval mode with a tank class.
struct Kind {
  int mode, targetType, cls;
};

class DecisionChainProperty : public DecisionsTest {};

// Nothing here times the calls: one that never ends shows up only as a test that does not finish.
TEST_F(DecisionChainProperty, RandomForcesKeepTheStacksSoundAndEveryCallEnds) {
  // The fixed seed makes the world number in a failure message enough to find the same world
  // again. Adding, removing or reordering a draw changes every world after it.
  std::mt19937 rng(20261214);
  // Gives 0 to n - 1, so pick(8) is 0 to 7; n must be above zero because it is the divisor.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // Repeated characters weight the draw: '.' fills 5 of the 16 places, so about a third of the
  // hexes get it.
  const std::string terrain = "~~.....ffrmcpazw";
  const Kind kinds[] = {
      {kLeg, kTargetSoft, kClassInfantry},
      {kTracked, kTargetHard, kClassTank},
      {kFuelled, kTargetHard, kClassRecon},
      {kLeg, kTargetSoft, kClassArtillery},
      {kLeg, kTargetSoft, kClassAntiAircraft},
      {kLeg, kTargetSoft, kClassAirDefense},
      {kAir, kTargetAir, kClassFighter},
      {kAir, kTargetAir, kClassTacticalBomber},
      {kAir, kTargetAir, kClassLevelBomber},
      {kAir, kTargetAir, kClassAirTransport},
      {kNaval, kTargetNaval, kClassLtCapitalShip},
      {kNaval, kTargetNaval, kClassNavalTransport},
      {kNaval, kTargetNaval, kClassCarrier},
      {kNaval, kTargetNaval, kClassSubmarine},
      {kMoveModeRail, kTargetSoft, kClassInfantry},
  };
  int calls = 0;
  for (int world = 0; world < 25; ++world) {
    // Maps are 7 to 12 columns by 5 to 8 rows.
    const int cols = 7 + pick(6), rowsCount = 5 + pick(4);
    std::vector<std::string> rows(rowsCount, std::string(cols, '.'));
    for (auto& line : rows)
      for (char& ch : line) ch = terrain[pick(static_cast<int>(terrain.size()))];
    DecisionWorld(rows);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        HexOwner(c, r, 0) = static_cast<uint8_t>(pick(5));
        for (int d = 1; d <= 6; ++d)
          HexLayers(c, r, d) = static_cast<uint8_t>(pick(4) == 0 ? 1 : 0);
        SpotMap(1, c, r) = static_cast<uint8_t>(pick(2));
      }
    for (int o = 0; o < 4; ++o)
      AddObjective({pick(cols), pick(rowsCount)}, 1 + pick(2), 1 + pick(4));
    for (int a = 0; a < 2; ++a) AddAirfield({pick(cols), pick(rowsCount)}, 1 + pick(2));
    BuildLandMassIds();
    for (int cls = 0; cls <= ClassMax; ++cls) ClassAttackTable(cls, pick(ClassMax + 1)) = 1;
    SupplyRule = static_cast<int16_t>(pick(5));
    ScenarioType = static_cast<int16_t>(pick(2));
    NavalAirRules = static_cast<int16_t>(pick(2));
    RailPoints(1) = RailPoints(3) = static_cast<int16_t>(pick(3));
    NavalTransportAvailable(1) = static_cast<int16_t>(pick(2));
    for (int n = 1; n <= 4; ++n) {
      Prestige(n) = pick(200);
      Reserves(n) = static_cast<int16_t>(pick(60));
    }
    for (int k = 0; k < 16; ++k) {
      const Kind& kind = kinds[pick(static_cast<int>(std::size(kinds)))];
      const int nation = 1 + pick(4);
      const int col = pick(cols), row = pick(rowsCount);
      const int layer = kind.mode == kAir ? 1 : 0;
      const int head = layer == 0 ? HexGroundUnit(col, row) : HexAirUnit(col, row);
      // Air units are checked against the hex's air stack, all others against its ground stack.
      // Skipping a hex held by a nation that is not allied keeps the starting stacks sound, so a
      // world may hold fewer than 16 units.
      if (head > 0 && !IsAllied(UnitData(head, UnitField::Nation), nation)) continue;
      const int u =
          Unit(nation, kind.cls, {col, row}, kind.mode, pick(8), kind.targetType, 1 + pick(10));
      Fld(u, UnitField::Fuel) = static_cast<int16_t>(pick(40));
      // Ranges reach past the ordinary on purpose of coverage: ammunition runs from -1 to 10 and
      // the supply state from -1 to 1.
      Fld(u, UnitField::Ammo) = static_cast<int16_t>(pick(12) - 1);
      Fld(u, UnitField::SupplyState) = static_cast<int16_t>(pick(3) - 1);
      Fld(u, UnitField::PassengerType) = static_cast<int16_t>(pick(4));
      Fld(u, UnitField::Experience) = static_cast<int16_t>(pick(300));
      Fld(u, UnitField::EngineerValue) = static_cast<int16_t>(pick(6) == 0 ? 4 : 0);
      // The leader may be the unit itself or one of another nation.
      if (pick(4) == 0 && UnitCount > 1)
        Fld(u, UnitField::DivisionLeader) = static_cast<int16_t>(1 + pick(UnitCount));
      if (kind.cls == kClassNavalTransport && pick(2) == 0) Fld(u, UnitField::Passenger) = 0;
    }
    // Checked before any decision runs, so that a later failure points at the calls and not at the
    // setup.
    ASSERT_EQ(StackProblems(), "") << "world " << world;
    // The second pass starts from the positions and losses the first one left.
    for (int pass = 0; pass < 2; ++pass) {
      for (int u = 1; u <= UnitCount; ++u) {
        if (Fld(u, UnitField::Strength) < 1 || Fld(u, UnitField::MapPresence) < 0) continue;
        // Neighbouring units in the table can belong to different nations, so the nation, side and
        // lists are set anew before each unit's orders.
        CurNation = Fld(u, UnitField::Nation);
        CurSide = Fld(u, UnitField::Side);
        BuildObjectiveLists();
        BuildOwnAirfieldList();
        CurUnit = static_cast<int16_t>(u);
        // Two different values, so that a dispatcher which always left the same code behind would
        // be caught.
        const int16_t phase = static_cast<int16_t>(pick(2) == 0 ? 0 : 99);
        AIPhaseCode = phase;
        AIUnitOrders();
        ++calls;
        EXPECT_EQ(AIPhaseCode, phase);
        ASSERT_EQ(StackProblems(), "") << "world " << world << " orders of unit " << u;
        // The orders may have cost the unit its strength or its place on the map, so it is tested
        // again before the second call.
        if (!IsUnit(u) || Fld(u, UnitField::Strength) < 1 || Fld(u, UnitField::MapPresence) < 0)
          continue;
        CurUnit = static_cast<int16_t>(u);
        switch (pick(4)) {
          case 0:
            AIDecideUnitMove();
            break;
          case 1: {
            int16_t c = 0, r = 0;
            FindRegroupHex(c, r);
            break;
          }
          case 2:
            AIRunSelectedUnit();
            break;
          default: {
            // The call gets a copy, so nothing it does to its argument can disturb the loop
            // counter.
            int16_t mover = static_cast<int16_t>(u);
            MoveUnitToTarget(mover, static_cast<int16_t>(pick(cols)),
                             static_cast<int16_t>(pick(rowsCount)));
          }
        }
        ++calls;
        ASSERT_EQ(StackProblems(), "") << "world " << world << " decision of unit " << u;
      }
      for (int n = 1; n <= 3; ++n) {
        CurNation = static_cast<int16_t>(n);
        CurSide = static_cast<int16_t>(NationSide(n));
        BuildObjectiveLists();
        AIEngineerActions();
        AIRebaseAirUnit();
        AIMoveRefitCandidates(pick(cols), pick(rowsCount), 2);
        CountSectorAssets();
        ASSERT_EQ(StackProblems(), "") << "world " << world << " nation steps of " << n;
      }
      // Clears both marks so that units can act again in the next pass.
      for (int u = 1; u <= UnitCount; ++u) Fld(u, UnitField::Moved) = Fld(u, UnitField::Fired) = 0;
    }
  }
  // Guards against a run that passes because hardly any unit qualified: 16 units, two passes and
  // two calls give at most 64 a world for the starting forces, and 500 over 25 worlds asks for
  // more than 20 on average.
  EXPECT_GT(calls, 500);
}

}  // namespace
}  // namespace game

#include "game/world/route_toward_hex.h"

#include <gtest/gtest.h>

#include "game/world/cost_map_steps.h"
#include "game/world/move_range.h"
#include "movement_fixture.h"

namespace game {
namespace {

using namespace testing;

struct Route {
  int16_t cost = 0;
  int16_t step = 0;
};

Route RouteTo(int unit, int destCol, int destRow) {
  int16_t uc = UnitData(unit, UnitField::Col), ur = UnitData(unit, UnitField::Row), dc = static_cast<int16_t>(destCol),
          dr = static_cast<int16_t>(destRow), u = static_cast<int16_t>(unit);
  Route r;
  MoveCost(uc, ur, dc, dr, u, r.cost, r.step);
  return r;
}

int Mover(int col, int row, int mode, int rate, int targetType = 0, int stack = 0) {
  CurNation = 1;
  CurSide = 1;
  CurUnit = static_cast<int16_t>(AddMover(1, col, row, mode, rate, targetType, stack));
  return CurUnit;
}

void ExpectMap(const std::vector<std::string>& expected) { EXPECT_EQ(CostMapText(), Lines(expected)); }

// The first step and the cost over clear ground; the route from the unit runs downhill
// through neighbouring, unblocked hexes to the destination.
TEST(RouteTowardHex, ClearGround) {
  MakeDrawnMap({".......", ".......", ".......", ".......", "......."});
  const int u = Mover(0, 2, kLeg, 4);
  const Route r = RouteTo(u, 3, 2);
  EXPECT_EQ(r.cost, 3);
  EXPECT_EQ(r.step, 6);  // north-east, into (1,2) which holds 2
  EXPECT_EQ(MoveCostMapMode, 2);
  EXPECT_EQ(CostMapTargetCol, -1);
  // Passes stop once the unit's hex is settled: the rings beyond its distance (3) stay
  // unreached.
  ExpectMap({"   3   3   2   2   2   3   3",
             "   3   2   1   1   1   2   3",
             "   3   2   1   0   1   2   3",
             "   3   2   2   1   2   2   3",
             "   .   3   3   2   3   3   ."});
  WalkDownhill(MoveCostMap, 0, 2, 3, 2, 0);
}

TEST(RouteTowardHex, UnitAlreadyOnTheDestination) {
  MakeDrawnMap({"...", "...", "..."});
  const int u = Mover(1, 1, kLeg, 4);
  const Route r = RouteTo(u, 1, 1);
  EXPECT_EQ(r.cost, 0);
  EXPECT_EQ(r.step, 0);
}

// The only way through a wall of closed terrain ("z") passes a hex in an enemy zone
// of control; leaving it costs a whole extra move (rate 3).
TEST(RouteTowardHex, LeavingAZoneOfControlCostsAWholeMove) {
  MakeDrawnMap({"..z..", ".....", "..z.."});
  ZOCMap(0, 2, 1) = 1;
  const int u = Mover(0, 1, kLeg, 3);
  const Route r = RouteTo(u, 4, 1);
  EXPECT_EQ(r.cost, 7);
  EXPECT_EQ(r.step, 6);
  ExpectMap({"   7   7   #   2   1",
             "   7   6   5   1   0",
             "   7   6   #   1   1"});
  // Per direction from the zone hex: on through (3,2) or (3,1) 2, back through the
  // west 7, closed terrain south and north 0.
  const std::vector<int> through{2, 0, 7, 7, 0, 2};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(HexMoveData(2, 1, k), through[k - 1]) << k;
  int16_t c = 2, rr = 1, best = 0, dir = 0;
  PickLowestDirection(c, rr, best, dir);
  EXPECT_EQ(dir, 6);  // 2 in directions 1 and 6: the higher wins
  WalkDownhill(MoveCostMap, 0, 1, 4, 1, 0);
}

// A table value of 254 costs the move rate plus one in the route.
TEST(RouteTowardHex, WholeMoveTerrainCostsRatePlusOne) {
  MakeDrawnMap({".h.", ".h.", ".h."});
  const int u = Mover(0, 1, kLeg, 3);
  const Route r = RouteTo(u, 2, 1);
  EXPECT_EQ(r.cost, 5);
  ExpectMap({"   5   2   1",
             "   5   1   0",
             "   5   1   1"});
}

// A destination far beyond the search box of 20 hexes: the box follows the unit, so
// the unit's cost comes from the search (35 hexes of clear ground), not from an
// unmarked hex.
TEST(RouteTowardHex, DestinationFarBeyondTheSearchBox) {
  MakeDrawnMap({std::string(40, '.'), std::string(40, '.'), std::string(40, '.')});
  const int u = Mover(0, 1, kLeg, 4);
  const Route r = RouteTo(u, 35, 1);
  EXPECT_EQ(r.cost, 35);
  EXPECT_EQ(r.step, 6);
  WalkDownhill(MoveCostMap, 0, 1, 35, 1, 0);
}

// Under per-hex weather the route closes a hex by its own ground: a mountain in mud
// (255 on foot) is blocked although the map is dry elsewhere; the move range only
// charges 255 for it.
TEST(RouteTowardHex, MudClosesAHexForTheRoute) {
  MakeDrawnMap({"...", ".m.", "...", "..."});
  WeatherRules = 1;
  WeatherMap(1, 1) = 1 << 3;
  const int u = Mover(1, 3, kLeg, 4);
  RouteTo(u, 1, 0);
  EXPECT_EQ(MoveCostMap(1, 1), -2);
  BuildMoveRange(0);
  EXPECT_EQ(MoveCostMap(1, 1), 256);
  EXPECT_EQ(GroundCondition, 0);  // the last hex evaluated lies on dry ground
}

TEST(RouteTowardHex, CostsAreCappedAt255) {
  MakeDrawnMap({".hhhhhhhhhh.", ".hhhhhhhhhh.", ".hhhhhhhhhh."});
  const int u = Mover(0, 1, kLeg, 40);
  const Route r = RouteTo(u, 11, 1);
  EXPECT_EQ(r.cost, 255);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int rr = 0; rr <= MapMaxRow; ++rr) EXPECT_LE(MoveCostMap(c, rr), 255);
}

// Zone map: +1 into open country (river with a link of value 1 on one side, river with
// a unit, clear), +5 into terrain 7; a river or lake without unit or link, an enemy
// zone without own unit and neutral land are closed. Columns and rows 0 are valued;
// hexes of ring R + 1 outside the box are valued without the closing rules.
TEST(ZoneMap, OpenCountryAndClosedHexes) {
  MakeDrawnMap({"..r....", "..r....", ".hr....", "..w...."});
  Link(2, 0, 1, 1, false);
  AddUnit(1, 0, 2, 2, 3);
  ZOCMap(0, 4, 1) = 1;
  ZOCMap(0, 4, 2) = 1;
  AddUnit(1, 0, 4, 2, 3);
  HexOwner(5, 0, 0) = 4;
  Mover(0, 1, kLeg, 5);
  ZoneMap();
  // (2,2) is valued from (1,2) before (1,3) is reached in the same ring, and the ring
  // is not walked again once it has no unreached hex: 7, not 4.
  ExpectMap({"   2   3   3   4   5   #   7",
             "   1   2   #   4   #   6   7",
             "   2   6   7   5   6   7   8",
             "   3   3   #   6   7   7   8"});
}

// Steppers: ties go to the first neighbour in walk order (north-east first).
TEST(CostMapSteps, LowestCostNeighbourTiesAndStacks) {
  MakeDrawnMap({".....", ".....", "....."});
  const int u = Mover(2, 1, kLeg, 4);
  (void)u;
  MoveCostMap.Fill(5);
  MoveCostMap(2, 0) = 3;  // north
  MoveCostMap(3, 1) = 3;  // north-east of an even column
  MoveCostMapMode = 4;
  int16_t c = 2, r = 1, best = 0, dir = 0;
  LowestCostNeighbour(c, r, best, dir);
  EXPECT_EQ(dir, 6);
  EXPECT_EQ(best, 3);
  AddUnit(2, 0, 3, 1, 8);  // 10 + 8 > 15: the north-east hex is full
  LowestCostNeighbour(c, r, best, dir);
  EXPECT_EQ(dir, 5);
}

TEST(CostMapSteps, RingMapKeepsLandUnitsOffOccupiedSea) {
  MakeDrawnMap({"..~..", ".....", "....."});
  Mover(2, 1, kLeg, 4);
  MoveCostMap.Fill(9);
  MoveCostMap(2, 0) = 2;  // the sea hex to the north, occupied
  MoveCostMap(3, 1) = 4;
  AddUnit(3, 0, 2, 0, 5);
  MoveCostMapMode = 5;
  int16_t c = 2, r = 1, best = 0, dir = 0;
  LowestCostNeighbour(c, r, best, dir);
  EXPECT_EQ(dir, 6);
  EXPECT_EQ(best, 4);
  EXPECT_EQ(MoveCostMap(2, 0), 5);  // raised to best + 1 and left so
}

TEST(CostMapSteps, RelaxationStepsWithoutReachedNeighbours) {
  MakeDrawnMap({"...", "...", "..."});
  Mover(1, 1, kLeg, 4);
  MoveCostMap.Fill(-1);
  int16_t c = 1, r = 1, cost = 7, dir = 0, unit = CurUnit;
  BestNeighbourStep(c, r, cost, dir, unit);
  EXPECT_EQ(cost, -1);
  cost = 7;
  RangeNeighbourStep(c, r, cost, dir, unit);
  EXPECT_EQ(cost, -1);
  cost = -1;
  BestNeighbourStep2(c, r, cost);
  EXPECT_EQ(cost, -1);
  MoveCostMap(1, 0) = 4;
  BestNeighbourStep2(c, r, cost);
  EXPECT_EQ(cost, 5);
}

TEST(CostMapSteps, CanEnterHex) {
  MakeDrawnMap({"..m", "...", "..."});
  const int u = Mover(0, 0, kTracked, 4);
  EXPECT_EQ(CanEnterHex(2, 0, 99), 0);  // mountains are closed to tracks
  EXPECT_EQ(CanEnterHex(1, 1, 99), 1);
  AddUnit(2, 0, 1, 1, 6);  // allied, but of side 1 too: 10 + 6 > 15
  EXPECT_EQ(CanEnterHex(1, 1, 99), 0);
  AddUnit(3, 0, 1, 2, 1);  // an enemy makes the stack full
  EXPECT_EQ(CanEnterHex(1, 2, 99), 0);
  // An aircraft may join an allied air stack that alone is within the limit.
  UnitData(u, UnitField::TargetType) = kTargetAir;
  AddUnit(2, 8, 2, 2, 15, 1);
  EXPECT_EQ(CanEnterHex(2, 2, 99), 1);
  AddUnit(3, 8, 2, 1, 1, 1);
  EXPECT_EQ(CanEnterHex(2, 1, 99), 0);
}

}  // namespace
}  // namespace game

// The move range evaluates a hex only against the neighbours that changed since its
// last evaluation and keeps the step costs into each hex for the whole call. The
// relaxation that evaluates every neighbour (with the change stamps of the step rules)
// is kept here as the reference: on random maps, units, weathers and filter modes both
// must leave the same costs, the same path counters and the same globals.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/world/cost_map_steps.h"
#include "game/world/hex_stacks.h"
#include "game/world/move_cost_rules.h"
#include "game/world/move_range.h"
#include "game/world/relaxation_stamps.h"
#include "game/world/route_toward_hex.h"
#include "game/world/map_state.h"
#include "movement_fixture.h"
#include "platform/basic/random.h"

namespace game {
namespace {

using namespace testing;
using namespace movement;
namespace basic = platform::basic;

namespace reference {

class RateRestore {
 public:
  explicit RateRestore(int unit) : unit_(unit), rate_(UnitData(unit, UnitField::MoveRate)) {}
  ~RateRestore() { UnitData(unit_, UnitField::MoveRate) = rate_; }
  RateRestore(const RateRestore&) = delete;
  RateRestore& operator=(const RateRestore&) = delete;
  int16_t rate() const { return rate_; }

 private:
  int unit_;
  int16_t rate_;
};

int Clamp(int v, int hi) { return std::clamp(v, 0, std::max(hi, 0)); }

RelaxationStamps range_stamps;

void RelaxRange(Grid& g, const Mover& m, const Box& box, int farCol, int farRow) {
  int d = HexDistance(farCol, farRow, m.col, m.row);
  RelaxationStamps& stamps = range_stamps;
  stamps.Begin(g);
  const int farIndex = g.Index(farCol, farRow);
  for (;;) {
    bool passChanged = false;
    int k = 1;
    while (k <= d) {
      bool ringChanged = false;
      RingVisitBefore(m.col, m.row, k, [&](int c, int r) {
        if (!box.Holds(c, r)) return;
        const int i = g.Index(c, r);
        const int current = g.cost[i];
        if (current <= kBlocked || !stamps.NeedsEvaluation(g, c, r, i)) return;
        stamps.Evaluated(i);
        int dir = 0;
        const int v = RangeRelax(g, m, c, r, dir, &stamps);
        if (v >= 0 && (current == kUnreached || v < current)) {
          g.cost[i] = static_cast<int16_t>(std::min(v, 32767));
          stamps.Changed(i);
          ringChanged = true;
        }
      });
      if (ringChanged) {
        passChanged = true;
        k = std::max(k - 2, 0) + 1;
      } else {
        ++k;
      }
    }
    const int far = g.cost[farIndex];
    if (!passChanged || (far != kUnreached && far <= d)) return;
    ++d;
  }
}

void DropFullStacks(Grid& g, const Mover& m, const Box& box, int mode) {
  if (mode != 0 && mode != 1) return;
  const bool air = m.layer != kLayerSurface;
  for (int r = box.r0; r <= box.r1; ++r) {
    for (int c = box.c0; c <= box.c1; ++c) {
      if (c == m.col && r == m.row) continue;
      const int i = g.Index(c, r);
      if (g.cost[i] <= kUnreached) continue;
      const int head = air ? g.AirHead(i) : g.GroundHead(i);
      if (head <= 0 || !IsAllied(UnitData(head, UnitField::Nation), m.nation)) continue;
      bool drop = false;
      if (mode == 1 && air) {
        drop = UnitData(head, UnitField::Moved) == kMovedThisTurn;
      } else {
        int stack = 0;
        HexStackStrength(c, r, stack);
        drop = m.strength + stack > StackLimit;
        if (mode == 1) drop = drop && UnitData(head, UnitField::Moved) == kMovedThisTurn;
      }
      if (drop) g.cost[i] = kUnreached;
    }
  }
}

void BuildMoveRange(int16_t mode) {
  const int unit = CurUnit;
  RateRestore restore(unit);
  AirLayerOn = UnitData(unit, UnitField::StackLayer) != kLayerSurface ? -1 : 0;
  const int moveMode = UnitData(unit, UnitField::MoveMode);
  if (moveMode == 5 && NavalAirRules == 1) {
    MoveRangeVariant();
    return;
  }
  const int strength = UnitData(unit, UnitField::Strength);
  if (moveMode == kMoveModeNaval && strength < 10 && strength < UnitData(unit, UnitField::MaxStrength))
    UnitData(unit, UnitField::MoveRate) = static_cast<int16_t>(std::max(1, strength + restore.rate() - 10));

  Mover m = RangeStepMover(unit);
  int allowance = m.rate - m.used;
  if (ModeUsesFuel(m.mode) && m.fuel < allowance) allowance = m.fuel;
  OverlayKind = static_cast<int16_t>(allowance);

  ClearCostMap();
  ClearMoveData();
  if (!OnMap(m.col, m.row)) return;
  Grid g = BindGrid();
  const int span = std::max(allowance, 0);
  const int farCol = Clamp(m.col < MapMaxCol / 2 ? m.col + span : m.col - span, MapMaxCol);
  const int farRow = Clamp(m.row < MapMaxRow / 2 ? m.row + span : m.row - span, MapMaxRow);
  const Box box = ClampedBox(m.col - span, m.col + span, m.row - span, m.row + span);
  FillBox(g, ClampedBox(box.c0 - 1, box.c1 + 1, box.r0 - 1, box.r1 + 1), kBlocked);
  const int own = g.Index(m.col, m.row);
  if (m.mode == kMoveModeRail && !g.AnyLink(own)) return;
  MarkRangeBlocked(g, m, box);

  g.cost[own] = 0;
  g.Moves(own, 0) = 1;
  RelaxRange(g, m, box, farCol, farRow);
  DropFullStacks(g, m, box, mode);
}

}  // namespace reference

// Mixed terrain, links of both values, zones of control on both layers, units of every
// nation (some bridging engineers, some moved), a partly spotted map, and now and then
// per-hex weather. The spans bound the map's size and the mover's rate.
void RandomWorld(int seed, int colSpan = 24, int rowSpan = 20, int rateSpan = 20) {
  basic::Randomize(seed);
  const int maxCol = 7 + basic::Roll(colSpan), maxRow = 7 + basic::Roll(rowSpan);
  std::vector<std::string> rows(static_cast<std::size_t>(maxRow + 1), std::string(static_cast<std::size_t>(maxCol + 1), '.'));
  const char kinds[] = {'.', '.', '.', 'f', 'm', 'r', 'h', 'c', '~', 'w', 'a', 'p', 'z'};
  const int sea = basic::Roll(3);  // more or less water
  for (auto& row : rows)
    for (char& ch : row) {
      ch = kinds[basic::Roll(13) - 1];
      if (ch == '~' && basic::Roll(3) > sea) ch = '.';
    }
  MakeDrawnMap(rows);
  for (int c = 0; c <= maxCol; ++c)
    for (int r = 0; r <= maxRow; ++r) HexOwner(c, r, 0) = static_cast<uint8_t>(basic::Roll(5) - 1);
  const int links = basic::Roll(4) * (maxCol + maxRow);
  for (int k = 0; k < links; ++k) {
    const int c = basic::Roll(maxCol + 1) - 1, r = basic::Roll(maxRow + 1) - 1;
    const int dir = basic::Roll(6), value = basic::Roll(2);
    int nc = c, nr = r;
    HexStep(nc, nr, dir);
    if (OnMap(nc, nr)) Link(c, r, dir, value, basic::Roll(8) > 1);
  }
  const int zones = basic::Roll(3) * 8;
  for (int k = 0; k < zones; ++k)
    ZOCMap(basic::Roll(2) - 1, basic::Roll(maxCol + 1) - 1, basic::Roll(maxRow + 1) - 1) = 1;
  for (int c = 0; c <= maxCol; ++c)
    for (int r = 0; r <= maxRow; ++r) SpotMap(1, c, r) = static_cast<uint8_t>(basic::Roll(3) == 1 ? 0 : 1);
  const int units = basic::Roll(30);
  for (int k = 0; k < units; ++k) {
    const int u = AddUnit(basic::Roll(4), 0, basic::Roll(maxCol + 1) - 1, basic::Roll(maxRow + 1) - 1,
                          basic::Roll(10), basic::Roll(4) == 1 ? kLayerAir : kLayerSurface);
    UnitData(u, UnitField::EngineerValue) = static_cast<int16_t>(basic::Roll(3) == 1 ? basic::Roll(7) : 0);
    UnitData(u, UnitField::Moved) = static_cast<int16_t>(basic::Roll(2) - 1);
    UnitData(u, UnitField::Spotted) = static_cast<int16_t>(basic::Roll(3) - 1);
  }
  WeatherRules = static_cast<uint8_t>(basic::Roll(4) == 1 ? 1 : 0);
  for (int c = 0; c <= maxCol; ++c)
    for (int r = 0; r <= maxRow; ++r) WeatherMap(c, r) = static_cast<uint8_t>(basic::Roll(6) - 1);
  GroundCondition = static_cast<uint8_t>(basic::Roll(3) - 1);
  CurWeather = 0;
  AITurnRunning = static_cast<int16_t>(basic::Roll(4) == 1 ? -1 : 0);
  NavalAirRules = static_cast<int16_t>(basic::Roll(4) == 1 ? 1 : 0);
  StackLimit = static_cast<int16_t>(10 + basic::Roll(10));
  CurNation = 1;
  CurSide = 1;

  const int modes[] = {kLeg, kTracked, kFuelled, kAir, kNaval, kMoveModeRail, kMoveModeGarrison, 3};
  const int mode = modes[basic::Roll(8) - 1];
  const bool air = mode == kAir;
  const int col = basic::Roll(maxCol + 1) - 1, row = basic::Roll(maxRow + 1) - 1;
  const int mover = AddMover(1, col, row, mode, basic::Roll(rateSpan), air ? kTargetAir : mode == kNaval ? kTargetNaval : 0,
                             air ? kLayerAir : kLayerSurface, basic::Roll(10));
  UnitData(mover, UnitField::MovesUsed) = static_cast<int16_t>(basic::Roll(4) - 1);
  UnitData(mover, UnitField::Fuel) = static_cast<int16_t>(basic::Roll(30) - 1);
  CurUnit = static_cast<int16_t>(mover);
}

struct Outcome {
  std::string costs;
  std::vector<uint8_t> counters;
  int overlay = 0, airLayer = 0, rate = 0, ground = 0, weather = 0;
};

Outcome Solve(bool fast, int16_t mode) {
  if (fast)
    BuildMoveRange(mode);
  else
    reference::BuildMoveRange(mode);
  Outcome out;
  out.costs = CostMapText();
  out.counters.assign(std::as_const(HexMoveData).begin(), std::as_const(HexMoveData).end());
  out.overlay = OverlayKind;
  out.airLayer = AirLayerOn;
  out.rate = UnitData(CurUnit, UnitField::MoveRate);
  out.ground = GroundCondition;
  out.weather = CurWeather;
  return out;
}

Outcome Range(int seed, bool fast, int16_t mode) {
  RandomWorld(seed);
  return Solve(fast, mode);
}

void ExpectSame(const Outcome& fast, const Outcome& slow) {
  EXPECT_EQ(fast.costs, slow.costs);
  EXPECT_EQ(fast.counters, slow.counters);
  EXPECT_EQ(fast.overlay, slow.overlay);
  EXPECT_EQ(fast.airLayer, slow.airLayer);
  EXPECT_EQ(fast.rate, slow.rate);
  EXPECT_EQ(fast.ground, slow.ground);
  EXPECT_EQ(fast.weather, slow.weather);
}

TEST(MoveRangeSameness, RandomWorldsGiveTheReferenceRanges) {
  for (int seed = 1; seed <= 300; ++seed) {
    const int16_t mode = static_cast<int16_t>(seed % 3);
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " mode " << mode);
    const Outcome fast = Range(seed, true, mode);
    const Outcome slow = Range(seed, false, mode);
    ExpectSame(fast, slow);
    if (HasFailure()) return;
  }
}

// Per-hex weather everywhere: the skipped evaluations must still leave the ground
// condition of the hex that the evaluations in full leave behind.
TEST(MoveRangeSameness, PerHexWeatherLeavesTheReferenceGroundCondition) {
  for (int seed = 1; seed <= 300; ++seed) {
    const int16_t mode = static_cast<int16_t>(seed % 3);
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " mode " << mode);
    RandomWorld(seed, seed % 2 == 0 ? 24 : 60, seed % 2 == 0 ? 20 : 50, seed % 2 == 0 ? 20 : 45);
    WeatherRules = 1;
    const Outcome fast = Solve(true, mode);
    RandomWorld(seed, seed % 2 == 0 ? 24 : 60, seed % 2 == 0 ? 20 : 50, seed % 2 == 0 ? 20 : 45);
    WeatherRules = 1;
    ExpectSame(fast, Solve(false, mode));
    if (HasFailure()) return;
  }
}

// Larger maps and faster units: boxes that reach past the map's edges on some sides,
// long roads, many passes of the ring walks.
TEST(MoveRangeSameness, LargeWorldsAndFastUnitsGiveTheReferenceRanges) {
  for (int seed = 1; seed <= 100; ++seed) {
    const int16_t mode = static_cast<int16_t>(seed % 3);
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " mode " << mode);
    RandomWorld(seed, 60, 50, 45);
    const Outcome fast = Solve(true, mode);
    RandomWorld(seed, 60, 50, 45);
    ExpectSame(fast, Solve(false, mode));
    if (HasFailure()) return;
  }
}

// Winding corridors between walls make paths of a few hundred hexes, so the path
// counters come near their cap of 253 or run into it (the first cases hold 251 to 260
// hexes in one path); zones of control on the way cut the counters' flow.
TEST(MoveRangeSameness, LongCorridorsGiveTheReferenceCounters) {
  struct Case {
    int width, corridors, rate, zones;
  };
  const Case cases[] = {{26, 8, 300, 0}, {27, 8, 300, 0}, {27, 8, 300, 3}, {28, 8, 300, 0},
                        {34, 8, 300, 0}, {40, 12, 400, 6}, {40, 12, 60, 0}, {12, 30, 500, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "width " << c.width << " corridors " << c.corridors << " zones " << c.zones);
    auto build = [&] {
      std::vector<std::string> rows;
      for (int k = 0; k < c.corridors; ++k) {
        rows.push_back(std::string(static_cast<std::size_t>(c.width), '.'));
        std::string wall(static_cast<std::size_t>(c.width), 'z');
        wall[k % 2 == 0 ? wall.size() - 1 : 0] = '.';
        rows.push_back(wall);
      }
      rows.push_back(std::string(static_cast<std::size_t>(c.width), '.'));
      MakeDrawnMap(rows);
      for (int k = 0; k < c.zones; ++k) ZOCMap(0, (7 * k + 3) % c.width, 2 * ((5 * k + 1) % (c.corridors + 1))) = 1;
      WeatherRules = 0;
      GroundCondition = 0;
      NavalAirRules = 0;
      AITurnRunning = 0;
      StackLimit = 20;
      CurNation = 1;
      CurSide = 1;
      CurUnit = static_cast<int16_t>(AddMover(1, 0, 0, kLeg, c.rate));
    };
    build();
    const Outcome fast = Solve(true, 0);
    build();
    ExpectSame(fast, Solve(false, 0));
  }
}

// A pick clears only what the range before it reached: ranges built one after another
// on a larger map, with the single writes a pick makes and the raw writes of other
// solvers between them, give each the range a build from a map cleared whole gives.
TEST(MoveRangeSameness, RangesAfterOtherRangesGiveTheRangesOfAClearedMap) {
  struct Step {
    int col, row;
    bool straySingle;  // a single element written away from the ranges, as a click may
    bool strayRaw;     // a solver's raw write anywhere on the map
  };
  const Step steps[] = {{5, 5, false, false}, {50, 40, true, false}, {20, 30, false, false},
                        {52, 6, false, true},  {8, 44, true, false},  {30, 20, false, false}};
  for (int seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    int mover = 0;
    auto world = [&] {
      RandomWorld(seed, 60, 50, 8);
      NavalAirRules = 0;  // the ranges by rings of fuel build no counters
      mover = CurUnit;
    };
    auto place = [&](const Step& step) {
      UnitData(mover, UnitField::Col) = static_cast<int16_t>(std::min<int>(step.col, MapMaxCol));
      UnitData(mover, UnitField::Row) = static_cast<int16_t>(std::min<int>(step.row, MapMaxRow));
      CurUnit = static_cast<int16_t>(mover);
    };
    std::vector<Outcome> cleared;
    world();
    for (const Step& step : steps) {
      place(step);
      MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
      HexMoveData.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow), basic::Dim(0, 6));
      cleared.push_back(Solve(false, 0));
    }
    world();
    for (std::size_t k = 0; k < std::size(steps); ++k) {
      place(steps[k]);
      const Outcome o = Solve(true, 0);
      EXPECT_EQ(o.costs, cleared[k].costs) << "step " << k;
      EXPECT_EQ(o.counters, cleared[k].counters) << "step " << k;
      // What the next clear writes is the range's box with its border (a rate of 8 at
      // most: 19 x 19 hexes), not the map.
      Box known;
      EXPECT_TRUE(CostMapExtentKnown(known)) << "step " << k;
      EXPECT_LE((known.c1 - known.c0 + 1) * (known.r1 - known.r0 + 1), 19 * 19) << "step " << k;
      // The pick marks the unit's own hex.
      MoveCostMap(UnitData(CurUnit, UnitField::Col), UnitData(CurUnit, UnitField::Row)) = 1;
      if (steps[k].straySingle) {
        MoveCostMap(MapMaxCol, 0) = 9;
        HexMoveData(0, MapMaxRow, 3) = 4;
      }
      if (steps[k].strayRaw) {
        Grid g = BindGrid();
        g.cost[g.Index(MapMaxCol - 1, MapMaxRow - 1)] = 7;
        g.Moves(g.Index(1, MapMaxRow - 2), 5) = 2;
      }
    }
    if (HasFailure()) return;
  }
}

// A pick after a move that planned its route (a move of two hexes or more) clears only
// what the range and the route before it reached: on larger maps, pick, route, pick
// again; each pick gives what a pick on a map cleared whole gives, the route gives the
// cost and first step it gives on a map cleared whole, and what the next clear writes
// is the range's and the route's frames, not the map.
TEST(MoveRangeSameness, PicksAfterRoutedMovesGiveTheRangesOfAClearedMap) {
  struct Step {
    int col, row;         // where the unit is picked
    int destCol, destRow; // where its move goes
  };
  const Step steps[] = {{5, 5, 8, 7}, {150, 110, 146, 112}, {40, 100, 40, 96}, {152, 4, 140, 20}, {3, 118, 4, 116}};
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    int mover = 0;
    auto world = [&] {
      RandomWorld(seed, 150, 115, 8);
      NavalAirRules = 0;  // the ranges by rings of fuel build no counters
      mover = CurUnit;
    };
    auto place = [&](const Step& step) {
      UnitData(mover, UnitField::Col) = static_cast<int16_t>(std::min<int>(step.col, MapMaxCol));
      UnitData(mover, UnitField::Row) = static_cast<int16_t>(std::min<int>(step.row, MapMaxRow));
      CurUnit = static_cast<int16_t>(mover);
    };
    struct Route {
      int16_t cost = 0, step = 0;
      std::string costs;
    };
    auto route = [&](const Step& step) {
      int16_t uc = UnitData(mover, UnitField::Col), ur = UnitData(mover, UnitField::Row);
      int16_t dc = static_cast<int16_t>(std::min<int>(step.destCol, MapMaxCol));
      int16_t dr = static_cast<int16_t>(std::min<int>(step.destRow, MapMaxRow));
      int16_t unit = static_cast<int16_t>(mover);
      Route r;
      MoveCost(uc, ur, dc, dr, unit, r.cost, r.step);
      r.costs = CostMapText();
      return r;
    };
    auto clearWhole = [] {
      MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
      HexMoveData.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow), basic::Dim(0, 6));
    };
    std::vector<Outcome> cleared;
    std::vector<Route> clearedRoutes;
    world();
    for (const Step& step : steps) {
      place(step);
      clearWhole();
      cleared.push_back(Solve(true, 0));
      clearWhole();
      clearedRoutes.push_back(route(step));
    }
    world();
    for (std::size_t k = 0; k < std::size(steps); ++k) {
      place(steps[k]);
      const Outcome o = Solve(true, 0);
      EXPECT_EQ(o.costs, cleared[k].costs) << "step " << k;
      EXPECT_EQ(o.counters, cleared[k].counters) << "step " << k;
      const Route r = route(steps[k]);
      EXPECT_EQ(r.cost, clearedRoutes[k].cost) << "step " << k;
      EXPECT_EQ(r.step, clearedRoutes[k].step) << "step " << k;
      EXPECT_EQ(r.costs, clearedRoutes[k].costs) << "step " << k;
      // The route searches B = 20 hexes around its destination at these rates, so its
      // frame spans 43 x 43 hexes at most, a fraction of the map.
      Box known;
      ASSERT_TRUE(CostMapExtentKnown(known)) << "step " << k;
      EXPECT_LE((known.c1 - known.c0 + 1) * (known.r1 - known.r0 + 1), 43 * 43) << "step " << k;
      EXPECT_TRUE(MoveDataExtentKnown(known)) << "step " << k;
    }
    if (HasFailure()) return;
  }
}

// A map's load leaves the solvers' scratch tables all 0 and known to be so: the first
// pick of the game writes 0 over nothing before its range.
TEST(MoveRangeSameness, AMapsLoadLeavesTheScratchTablesKnownEmpty) {
  RandomWorld(3, 150, 115, 8);
  MoveCostMap.Redim(basic::Dim(0, 3), basic::Dim(0, 3));
  HexMoveData.Erase();
  RedimMapArrays();
  Box known;
  ASSERT_TRUE(CostMapExtentKnown(known));
  EXPECT_GT(known.c0, known.c1);
  ASSERT_TRUE(MoveDataExtentKnown(known));
  EXPECT_GT(known.c0, known.c1);
  const basic::Array<int16_t>& cost = MoveCostMap;
  const basic::Array<uint8_t>& data = HexMoveData;
  EXPECT_EQ(cost.UBound(1), MapMaxCol);
  EXPECT_EQ(cost.UBound(2), MapMaxRow);
  EXPECT_EQ(data.UBound(3), 6);
  EXPECT_TRUE(std::all_of(cost.begin(), cost.end(), [](int16_t v) { return v == 0; }));
  EXPECT_TRUE(std::all_of(data.begin(), data.end(), [](uint8_t v) { return v == 0; }));
}

// The scratch tables of a map of over a million hexes (several MiB each): a clear after
// raw writes anywhere, which leave the extent unknown, makes them all 0 over the map and
// known to be so, and a clear after a solver's box makes them all 0 again.
TEST(MoveRangeSameness, ALargeMapsScratchTablesClearToZeroAfterAnyWrites) {
  MapMaxCol = 1099;
  MapMaxRow = 999;
  const std::pair<int, int> strays[] = {{0, 0}, {1099, 999}, {550, 3}, {7, 998}};
  auto allZero = [] {
    const basic::Array<int16_t>& cost = MoveCostMap;
    const basic::Array<uint8_t>& data = HexMoveData;
    return cost.UBound(1) == MapMaxCol && cost.UBound(2) == MapMaxRow && data.UBound(3) == 6 &&
           std::all_of(cost.begin(), cost.end(), [](int16_t v) { return v == 0; }) &&
           std::all_of(data.begin(), data.end(), [](uint8_t v) { return v == 0; });
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Grid g = BindGrid();
    for (const auto& [col, row] : strays) {
      g.cost[g.Index(col, row)] = 5;
      g.Moves(g.Index(col, row), (col + row) % 7) = 3;
    }
    Box known;
    EXPECT_FALSE(CostMapExtentKnown(known));
    ClearCostMap();
    ClearMoveData();
    ASSERT_TRUE(CostMapExtentKnown(known));
    EXPECT_GT(known.c0, known.c1);
    ASSERT_TRUE(MoveDataExtentKnown(known));
    EXPECT_GT(known.c0, known.c1);
    EXPECT_TRUE(allZero());

    const Box box = ClampedBox(500, 530, 400, 440);
    g = BindGridWithin(box);
    for (int r = box.r0; r <= box.r1; ++r)
      for (int c = box.c0; c <= box.c1; ++c) {
        g.cost[g.Index(c, r)] = kBlocked;
        g.Moves(g.Index(c, r), 6) = 1;
      }
    ClearCostMap();
    ClearMoveData();
    EXPECT_TRUE(allZero());
  }
}

// A cost map that a file was read into whole: its extent is learnt from what it holds,
// the smallest box outside which it holds only 0, and the clear after writes 0 over the
// whole map's values all the same.
TEST(MoveRangeSameness, ACostMapsLearntExtentHoldsEveryValueItHolds) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> hexes;  // written with a value other than 0
    int16_t value;
    Box expected;  // c1 < c0: nothing
  };
  const Case cases[] = {
      {"nothing", {}, 5, Box{}},
      {"the first hex", {{0, 0}}, 7, Box{0, 0, 0, 0}},
      {"the last hex", {{39, 29}}, 1, Box{39, 39, 29, 29}},
      {"a blocked mark", {{12, 3}}, -1, Box{12, 12, 3, 3}},
      {"scattered", {{30, 4}, {5, 20}, {17, 11}}, 2, Box{5, 30, 4, 20}},
      {"a row's two ends", {{0, 9}, {39, 9}}, 3, Box{0, 39, 9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeDrawnMap(std::vector<std::string>(30, std::string(40, '.')));
    MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    // Written whole, as a file's read writes it: the extent is not known.
    int16_t* cells = MoveCostMap.data();
    for (const auto& [col, row] : c.hexes) cells[col + (MapMaxCol + 1) * row] = c.value;
    LearnCostMapExtent();
    Box known;
    ASSERT_TRUE(CostMapExtentKnown(known));
    EXPECT_EQ(known.c0 <= known.c1, c.expected.c0 <= c.expected.c1);
    if (c.expected.c0 <= c.expected.c1) {
      EXPECT_EQ(known.c0, c.expected.c0);
      EXPECT_EQ(known.c1, c.expected.c1);
      EXPECT_EQ(known.r0, c.expected.r0);
      EXPECT_EQ(known.r1, c.expected.r1);
    }
    ClearCostMap();
    const basic::Array<int16_t>& cost = MoveCostMap;
    EXPECT_TRUE(std::all_of(cost.begin(), cost.end(), [](int16_t v) { return v == 0; }));
  }
  // A table not of the map's shape is left unknown.
  MoveCostMap.Redim(basic::Dim(0, 3), basic::Dim(0, 3));
  LearnCostMapExtent();
  Box known;
  EXPECT_FALSE(CostMapExtentKnown(known));
}

}  // namespace
}  // namespace game

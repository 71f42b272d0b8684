/*
 * Values single hexes of a cost map from neighbours that already hold a total; a negative entry
 * means not reached yet, so the caller must seed a start and repeat the steps outward. Each 16-bit
 * entry point checks bounds, binds the shared tables with BindGrid and pairs its relaxation with
 * the Mover built for it. Totals go back to the caller, while path counters and per-direction
 * costs are written straight into HexMoveData. The steppers run afterwards: LowestCostNeighbour on
 * MoveCostMap, PickLowestDirection on the layers RouteRelax filled. With weather per hex, the
 * relaxations also overwrite the global GroundCondition.
 */
#include "game/world/cost_map_steps.h"

#include <algorithm>
#include <utility>

#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/threat_tests.h"
#include "game/world/unit_state.h"

namespace game {

namespace movement {

namespace {

// Zone rule for a step into H (the hex entered) from a neighbour of value nv:
// inside-to-inside costs at least R, outside-to-inside uses up what is left of R.
int ChargeZoneEntered(int step, int zH, int zN, int zoneRate, int nv) {
  if (zH == 1) {
    if (zN == 1) return std::max(step, zoneRate);
    // With a zone rate of 6 and a neighbour reached at 2, a step of 1 is raised to 4, so the total
    // becomes exactly 6. Once nv has passed the rate the difference is negative and the plain step
    // stands.
    if (zN == 0) return std::max(step, zoneRate - nv);
  }
  return step;
}

// The table is read by i alone and EnemyAdjacent by col and row, so i must be the index of that
// same hex.
int ZoneMark(const Mover& m, const uint8_t* zone, int col, int row, int i) {
  if (zone != nullptr) return zone[i];
  return EnemyAdjacent(m.zocLayer, col, row, m.unit);
}

}  // namespace

Mover RangeStepMover(int unit) {
  Mover m = ReadMover(unit);
  m.zoneRate = m.rate;
  // A unit with rate 6 but fuel 3 is charged against 3, so entering a zone uses up what it can
  // really still travel.
  if (ModeUsesFuel(m.mode) && m.fuel < m.zoneRate) m.zoneRate = m.fuel;
  // The zone layer follows the layer switched on in the view, not the unit's own; RouteStepMover
  // and AIStepMover take the unit's layer instead.
  m.zocLayer = AirLayerOn == -1 ? 1 : 0;
  m.costOne = m.targetType == kTargetAir || m.targetType == kTargetNaval;
  return m;
}

// RouteRelax charges zones with rate itself, so zoneRate has no effect on that step and fuel does
// not limit it.
Mover RouteStepMover(int unit) {
  Mover m = ReadMover(unit);
  m.zoneRate = m.rate;
  m.zocLayer = m.layer != kLayerSurface ? kLayerAir : kLayerSurface;
  m.refNation = CurNation;
  m.costOne = m.mode == kMoveModeAir || m.mode == kMoveModeNaval;
  return m;
}

Mover PathStepMover(int unit) {
  Mover m = ReadMover(unit);
  m.zoneRate = m.rate;
  m.zocLayer = AirLayerOn == -1 ? 1 : 0;
  m.refNation = CurNation;
  m.costOne = m.mode == kMoveModeAir || m.mode == kMoveModeNaval;
  return m;
}

Mover AIStepMover(int unit) {
  Mover m = ReadMover(unit);
  m.zoneRate = m.rate;
  // Every mode but leg and towed has its zone charge limited by fuel here, without asking
  // ModeUsesFuel.
  if (m.mode != kMoveModeLeg && m.mode != kMoveModeTowed && m.fuel < m.zoneRate) m.zoneRate = m.fuel;
  m.zocLayer = m.layer != kLayerSurface ? kLayerAir : kLayerSurface;
  m.costOne = m.targetType == kTargetAir || m.targetType == kTargetNaval;
  return m;
}

int RangeRelax(Grid& g, const Mover& m, int col, int row, int& direction, RelaxationStamps* stamps) {
  const int hi = g.Index(col, row);
  const int zH = g.Zoc(m.zocLayer, hi);
  EnteredCosts entered;
  // These costs depend only on the hex entered, so they are worked out once; the loop then only
  // chooses between linked and plain.
  if (!m.costOne) entered = CostsOfEntering(g, m, hi);
  int best = 1000, cost = -1;
  for (int dir : kWalkDirections) {
    int nc = col, nr = row;
    StepHex(nc, nr, dir);
    if (!g.On(nc, nr)) continue;
    const int ni = g.Index(nc, nr);
    const int nv = g.cost[ni];
    if (nv < 0) continue;
    int step = 1;
    if (!m.costOne) {
      step = g.Link(hi, dir) != 0 && g.Link(ni, Opposite(dir)) != 0 ? entered.linked : entered.plain;
      if (g.hexWeather) GroundCondition = static_cast<uint8_t>(entered.ground);
    }
    const int zN = g.Zoc(m.zocLayer, ni);
    step = ChargeZoneEntered(step, zH, zN, m.zoneRate, nv);
    if (step >= 999) continue;
    // The path counter is kept apart from the cost: any admitted neighbour with a count may lower
    // it, even one that is not the cheapest. Steps from zone to zone are left out, and 0 means no
    // count yet. Neighbours counting 5 and then 3 set this hex to 6 and then to 4.
    if (zH + zN < 2) {
      uint8_t& h = g.Moves(ni, 0);
      uint8_t& own = g.Moves(hi, 0);
      if (h != 0 && (own == 0 || own > h)) {
        // The neighbour's own counter is lowered to 253, so that adding one gives 254 and cannot
        // wrap round to 0, which would read as no count. Since this changes another hex, that hex
        // is stamped too.
        if (h > 253) {
          h = 253;
          if (stamps != nullptr) stamps->Changed(ni);
        }
        if (own != h + 1 && stamps != nullptr) stamps->Changed(hi);
        own = static_cast<uint8_t>(h + 1);
      }
    }
    const int t = nv + step;
    if (t < best) {
      best = t;
      cost = t;
      direction = dir;
    }
  }
  return cost;
}

// Here the step leads out of this hex into the neighbour, so terrain, ground and bridges are the
// neighbour's, the reverse of the other three relaxations.
int RouteRelax(Grid& g, const Mover& m, int col, int row, int cost) {
  const int hi = g.Index(col, row);
  const int hv = g.cost[hi];
  const int zH = g.Zoc(m.zocLayer, hi);
  for (int dir : kWalkDirections) {
    int nc = col, nr = row;
    StepHex(nc, nr, dir);
    if (!g.On(nc, nr)) continue;
    const int ni = g.Index(nc, nr);
    const int nv = g.cost[ni];
    if (nv < 0) continue;
    const bool linked = g.Link(hi, dir) != 0 && g.Link(ni, Opposite(dir)) != 0;
    int step = 1;
    if (m.costOne) {
      step = 1;
    } else if (m.mode == kMoveModeRail) {
      step = linked ? 1 : 255;
    } else {
      int terrainRow = linked ? kTerrainCity : g.Terrain(ni);
      if (IsInlandWater(terrainRow)) terrainRow = BridgedRow(g, ni, terrainRow, m.refNation);
      const int gc = g.GroundAt(ni);
      if (g.hexWeather) GroundCondition = static_cast<uint8_t>(gc);
      step = m.Cost(terrainRow, gc);
      // 254 becomes one more than the rate, where the other steps use the rate itself: with rate 5
      // it costs 6.
      if (step == 254) step = m.rate + 1;
    }
    // A refused neighbour leaves its direction layer as it was, so old entries must be cleared
    // before a new route is built.
    if (step >= 255) continue;
    const int zN = g.Zoc(m.zocLayer, ni);
    // Leaving a zone hex adds the full rate to the hex's total, but the direction layer gets it
    // only when the neighbour is in a zone too. With rate 5, step 2 and a neighbour at 3, a free
    // neighbour gives layer 5 and total 10; one in a zone gives 10 for both.
    const int leaving = zH == 1 && (zN == 0 || zN == 1) ? m.rate : 0;
    const int through = zH == 1 && zN == 1 ? m.rate : 0;
    // The layers hold bytes: unclamped, a sum of 260 would be stored as 4 and look like the best
    // way. The entry is written even when the total below does not win.
    g.Moves(hi, dir) = static_cast<uint8_t>(std::clamp(step + through + nv, 0, 255));
    const int t = std::min(255, nv + step + leaving);
    if ((cost == -1 || t < cost) && (hv == -1 || t < hv)) cost = t;
  }
  return cost;
}

int PathRelax(Grid& g, const Mover& m, int col, int row, int& direction) {
  const int hi = g.Index(col, row);
  const int zH = g.Zoc(m.zocLayer, hi);
  int best = 1000, cost = -1;
  for (int dir : kWalkDirections) {
    int nc = col, nr = row;
    StepHex(nc, nr, dir);
    if (!g.On(nc, nr)) continue;
    const int ni = g.Index(nc, nr);
    const int nv = g.cost[ni];
    if (nv < 0) continue;
    int step = 1;
    if (!m.costOne) {
      const bool linked = g.Link(hi, dir) == 1 && g.Link(ni, Opposite(dir)) == 1;
      int rowH = g.Terrain(hi), rowN = g.Terrain(ni);
      if (linked) {
        rowH = rowN = kTerrainCity;
      } else if (IsInlandWater(rowH) && g.AnyLinkOne(hi)) {
        rowH = kTerrainCity;
      }
      if (IsInlandWater(rowH)) rowH = BridgedRow(g, hi, rowH, m.refNation);
      if (IsInlandWater(rowN)) rowN = BridgedRow(g, ni, rowN, m.refNation);
      // Stepping off inland water that BridgedRow left as water is charged by the water's row,
      // though the ground condition remains that of the hex entered.
      const int terrainRow = !linked && IsInlandWater(rowN) ? rowN : rowH;
      const int gc = g.GroundAt(hi);
      if (g.hexWeather) {
        GroundCondition = static_cast<uint8_t>(gc);
        if (g.weather != nullptr) CurWeather = g.weather[hi];
      }
      step = m.Cost(terrainRow, gc);
      if (step == 254) step = m.rate;
    }
    step = ChargeZoneEntered(step, zH, g.Zoc(m.zocLayer, ni), m.zoneRate, nv);
    if (step >= 999) continue;
    const int t = nv + step;
    if (t < best) {
      best = t;
      cost = t;
      direction = dir;
    }
  }
  return cost;
}

int AIRouteRelax(Grid& g, const Mover& m, const int16_t* map, const uint8_t* zone, int col, int row,
                 int& direction, RelaxationStamps* stamps) {
  const int hi = g.Index(col, row);
  const int zH = ZoneMark(m, zone, col, row, hi);
  EnteredCosts entered;
  if (!m.costOne) entered = CostsOfEntering(g, m, hi);
  int best = 1000, cost = -1;
  for (int dir : kWalkDirections) {
    int nc = col, nr = row;
    StepHex(nc, nr, dir);
    if (!g.On(nc, nr)) continue;
    const int ni = g.Index(nc, nr);
    // Totals come from the caller's map, but terrain, links and counters from the grid, so both
    // must share one index layout.
    const int nv = map[ni];
    if (nv < 0) continue;
    int step = 1;
    if (!m.costOne) {
      step = g.Link(hi, dir) == 1 && g.Link(ni, Opposite(dir)) == 1 ? entered.linked : entered.plain;
      if (g.hexWeather) GroundCondition = static_cast<uint8_t>(entered.ground);
    }
    const int zN = ZoneMark(m, zone, nc, nr, ni);
    step = ChargeZoneEntered(step, zH, zN, m.zoneRate, nv);
    if (step >= 999) continue;
    if (zH + zN < 2) {
      const uint8_t h = g.Moves(ni, 0);
      uint8_t& own = g.Moves(hi, 0);
      if (h != 0 && (own == 0 || own > h)) {
        // The neighbour's counter is only read here, and the count stops at 255 instead of
        // wrapping to 0.
        const uint8_t counted = static_cast<uint8_t>(std::min(255, h + 1));
        if (own != counted && stamps != nullptr) stamps->Changed(hi);
        own = counted;
      }
    }
    const int t = nv + step;
    if (t < best) {
      best = t;
      cost = t;
      direction = dir;
    }
  }
  return cost;
}

}  // namespace movement

using namespace movement;

namespace {

// The second test is needed because the step reads the table directly, and a hex on the map need
// not have an element in it.
bool HexOnMap(int col, int row) { return OnMap(col, row) && MoveCostMap.InBounds(col, row); }

}  // namespace

void BestNeighbourStep(int16_t& col, int16_t& row, int16_t& cost, int16_t& direction, int16_t&) {
  cost = -1;
  if (!HexOnMap(col, row)) return;
  Grid g = BindGrid();
  int dir = direction;
  cost = static_cast<int16_t>(PathRelax(g, PathStepMover(CurUnit), col, row, dir));
  direction = static_cast<int16_t>(dir);
}

void RangeNeighbourStep(int16_t& col, int16_t& row, int16_t& cost, int16_t& direction, int16_t&) {
  cost = -1;
  if (!HexOnMap(col, row)) return;
  Grid g = BindGrid();
  int dir = direction;
  cost = static_cast<int16_t>(RangeRelax(g, RangeStepMover(CurUnit), col, row, dir));
  direction = static_cast<int16_t>(dir);
}

// Cost is not reset to -1 as in the other entry points: the incoming value is the total to beat,
// and it survives a hex off the map.
void BestNeighbourStep2(int16_t& col, int16_t& row, int16_t& cost) {
  if (!HexOnMap(col, row)) return;
  Grid g = BindGrid();
  cost = static_cast<int16_t>(RouteRelax(g, RouteStepMover(CurUnit), col, row, cost));
}

void AIRouteNeighbourStep(int16_t& col, int16_t& row, int16_t& cost, int16_t& direction, int16_t& unit,
                          platform::basic::Array<int16_t>& map) {
  cost = -1;
  if (!HexOnMap(col, row)) return;
  // The relaxation indexes the raw data without bounds checks, so a map of any other shape is
  // turned away with cost -1.
  if (map.Dims() != 2 || map.LBound(1) != 0 || map.UBound(1) != MapMaxCol || map.LBound(2) != 0 ||
      map.UBound(2) != MapMaxRow)
    return;
  Grid g = BindGrid();
  int dir = direction;
  cost = static_cast<int16_t>(AIRouteRelax(g, AIStepMover(unit), map.data(), nullptr, col, row, dir));
  direction = static_cast<int16_t>(dir);
}

void LowestCostNeighbour(int16_t& col, int16_t& row, int16_t& best, int16_t& direction) {
  best = 32000;
  direction = 0;
  if (!HexOnMap(col, row)) return;
  const int unit = CurUnit;
  const int strength = UnitData(unit, UnitField::Strength);
  const int rate = UnitData(unit, UnitField::MoveRate);
  const int left = rate - UnitData(unit, UnitField::MovesUsed);
  const int own = HexLayers(col, row, 0);
  const bool onLand = own != kTerrainSea && own != kTerrainPort;
  for (int dir : kWalkDirections) {
    int nc = col, nr = row;
    StepHex(nc, nr, dir);
    if (!OnMap(nc, nr)) continue;
    int v = std::as_const(MoveCostMap)(nc, nr);
    // Zero and negative values are never chosen, and an equal value loses to the neighbour found
    // earlier.
    if (v <= 0 || v >= best) continue;
    const int head = HexGroundUnit(nc, nr);
    bool take = false;
    if (MoveCostMapMode == 4) {
      int stack = 0;
      if (head != 0) HexStackStrength(nc, nr, stack);
      take = head == 0 || strength + stack <= StackLimit;
    } else if (MoveCostMapMode == 5) {
      // Raised to one above best, the value fails the comparison below; as it is written into the
      // map itself, later calls meet the raised value too.
      if (onLand && HexLayers(nc, nr, 0) == kTerrainSea && head != 0)
        MoveCostMap(nc, nr) = static_cast<int16_t>(best + 1);
      v = std::as_const(MoveCostMap)(nc, nr);
      // A unit of rate 1 takes an occupied neighbour only while no other direction has been
      // chosen.
      if (head != 0 && rate == 1 && direction != 0) v = best + 1;
      take = v < best;
    } else if (rate > 1) {
      // With a single point left the unit would have to stop there, so the hex must be empty; with
      // any other remainder it may pass through an occupied one.
      take = left == 1 ? head == 0 : true;
    } else {
      take = head == 0 || (UnitData(head, UnitField::Moved) == kNotMoved && UnitData(head, UnitField::Nation) == CurNation);
    }
    if (take) {
      best = static_cast<int16_t>(v);
      direction = static_cast<int16_t>(dir);
    }
  }
}

void PickLowestDirection(int16_t& col, int16_t& row, int16_t&, int16_t& direction) {
  direction = 0;
  // Read without telling the table's watches: a move reads these counters at every step.
  const platform::basic::Array<uint8_t>& data = HexMoveData;
  if (!data.InBounds(static_cast<int>(col), static_cast<int>(row), 0)) return;
  int m = data(col, row, 1);
  for (int k = 1; k <= 6; ++k) {
    const int b = data(col, row, k);
    // Zero means no way, so the first non-zero entry replaces a zero start. Layers 0, 7, 4, 4, 0,
    // 9 choose 2, then 3, then 4, and 9 changes nothing.
    if (b != 0 && (b <= m || m == 0)) {
      m = b;
      direction = static_cast<int16_t>(k);
    }
  }
}

bool MoveTableAdmits(int unit, int col, int row) {
  if (!OnMap(col, row)) return false;
  // A hex the weather table does not cover counts as dry ground.
  const int gc = WeatherMap.InBounds(col, row) ? GroundOfWeather(WeatherMap(col, row)) : kGroundDry;
  const int t = HexLayers(col, row, 0), mode = UnitData(unit, UnitField::MoveMode);
  return MoveCostTable.InBounds(t, mode, gc) && MoveCostTable(t, mode, gc) != 255;
}

int CanEnterHex(int col, int row, int limit) {
  if (!OnMap(col, row)) return 0;
  const int unit = CurUnit;
  if (UnitData(unit, UnitField::TargetType) == kTargetAir) {
    int sum = 0;
    bool stranger = false;
    // Returning false ends the walk: one unit of a nation not allied with CurNation settles the
    // answer, whatever the strengths.
    WalkStack(HexAirUnit(col, row), [&](int u) {
      if (!IsAllied(UnitData(u, UnitField::Nation), CurNation)) {
        stranger = true;
        return false;
      }
      sum += UnitData(u, UnitField::Strength);
      return true;
    });
    if (stranger) return 0;
    return sum <= StackLimit ? 1 : 0;
  }
  if (!MoveTableAdmits(unit, col, row)) return 0;
  if (TestUnitAtHex(col, row, unit, -1) > limit) return 0;
  int sum = 0;
  WalkStack(HexGroundUnit(col, row), [&](int u) {
    if (UnitData(u, UnitField::Side) != CurSide) {
      // 255 serves as an overfull stack, so the comparison at the end refuses the hex as long as
      // StackLimit is lower than that.
      sum = 255;
      return false;
    }
    sum += UnitData(u, UnitField::Strength);
    return true;
  });
  return UnitData(unit, UnitField::Strength) + sum <= StackLimit ? 1 : 0;
}

}  // namespace game

#include "game/world/move_range.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/view/map_view.h"
#include "game/world/cost_map_steps.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"

namespace game {

using namespace movement;

namespace {

// Puts the unit's move rate back however the computation ends.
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

// Ring relaxation of the move range around the unit until the far point settles.
RelaxationStamps range_stamps;

// The relaxation with every hex evaluated in full (per-hex weather, where each
// evaluation leaves the ground condition of its hex behind, or skipping switched off).
void RelaxRangeInFull(Grid& g, const Mover& m, const Box& box, int farCol, int farRow) {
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

// The same relaxation, evaluating each hex only against the neighbours that changed
// (value or path counter) since its last evaluation in this call. The others gave the
// same totals and counters last time, which the hex already holds: its value is at most
// their totals and its counter at most theirs plus one. So the hex ends exactly as a full
// evaluation would leave it, and so do the neighbours' counters (a full evaluation
// lowers a counter above 253 only once, and that change marks the hex again). The step
// costs into a hex depend only on the hex for the whole call and are kept from its first
// evaluation.
struct RangeTables {
  std::vector<uint32_t> evaluated, changed;
  std::vector<int16_t> linked, plain;
  uint32_t tick = 0, start = 0;

  void Begin(const Grid& g) {
    if (evaluated.size() != g.plane || tick > 0xF0000000u) {
      evaluated.assign(g.plane, 0);
      changed.assign(g.plane, 0);
      linked.assign(g.plane, 0);
      plain.assign(g.plane, 0);
      tick = 0;
    }
    start = ++tick;
  }
  void Changed(int i) { changed[static_cast<std::size_t>(i)] = ++tick; }
};
RangeTables range_tables;

// Zone rule for a step into H from a neighbour of value nv (as in the step rules).
inline int ChargeZone(int step, int zH, int zN, int zoneRate, int nv) {
  if (zH == 1) {
    if (zN == 1) return std::max(step, zoneRate);
    if (zN == 0) return std::max(step, zoneRate - nv);
  }
  return step;
}

// Index offsets of the neighbours in walk order (north-east, south-east, south,
// south-west, north-west, north) for a hex in an even and an odd column away from the
// map's edge.
struct WalkOffsets {
  int even[6], odd[6];
  explicit WalkOffsets(int w) : even{1, 1 + w, w, -1 + w, -1, -w}, odd{1 - w, 1, w, -1, -1 - w, -w} {}
};

// Neighbour k (walk order) of the hex, or -1 off the map.
inline int WalkNeighbour(const Grid& g, const WalkOffsets& o, int col, int row, int i, bool inside, int k) {
  if (inside) return i + ((col & 1) == 0 ? o.even[k] : o.odd[k]);
  int nc = col, nr = row;
  StepHex(nc, nr, kWalkDirections[k]);
  return g.On(nc, nr) ? g.Index(nc, nr) : -1;
}

// The range step of the hex through the neighbours of the mask (bit k: walk order k).
int RangeRelaxSome(Grid& g, const Mover& m, const WalkOffsets& o, int col, int row, int hi, bool inside,
                   unsigned mask, RangeTables& t) {
  const int zH = g.Zoc(m.zocLayer, hi);
  const int linked = t.linked[static_cast<std::size_t>(hi)], plain = t.plain[static_cast<std::size_t>(hi)];
  int best = 1000;
  for (int k = 0; k < 6; ++k) {
    if ((mask & (1u << k)) == 0) continue;
    const int ni = WalkNeighbour(g, o, col, row, hi, inside, k);
    if (ni < 0) continue;
    const int nv = g.cost[ni];
    if (nv < 0) continue;
    int step = 1;
    if (!m.costOne) {
      const int dir = kWalkDirections[k];
      step = g.Link(hi, dir) != 0 && g.Link(ni, Opposite(dir)) != 0 ? linked : plain;
    }
    const int zN = g.Zoc(m.zocLayer, ni);
    step = ChargeZone(step, zH, zN, m.zoneRate, nv);
    if (step >= 999) continue;
    if (zH + zN < 2) {
      uint8_t& h = g.Moves(ni, 0);
      uint8_t& own = g.Moves(hi, 0);
      if (h != 0 && (own == 0 || own > h)) {
        if (h > 253) {
          h = 253;
          t.Changed(ni);
        }
        if (own != h + 1) t.Changed(hi);
        own = static_cast<uint8_t>(h + 1);
      }
    }
    best = std::min(best, nv + step);
  }
  return best < 1000 ? best : -1;
}

void RelaxRange(Grid& g, const Mover& m, const Box& box, int farCol, int farRow) {
  if (g.hexWeather || !RelaxationStamps::SkippingAllowed()) {
    RelaxRangeInFull(g, m, box, farCol, farRow);
    return;
  }
  int d = HexDistance(farCol, farRow, m.col, m.row);
  RangeTables& t = range_tables;
  t.Begin(g);
  const WalkOffsets offsets(g.w);
  const int farIndex = g.Index(farCol, farRow);
  uint32_t* evaluated = t.evaluated.data();
  const uint32_t* changed = t.changed.data();
  for (;;) {
    bool passChanged = false;
    int k = 1;
    while (k <= d) {
      bool ringChanged = false;
      RingVisitBefore(m.col, m.row, k, [&](int c, int r) {
        if (!box.Holds(c, r)) return;
        const int i = g.Index(c, r);
        const int current = g.cost[i];
        if (current <= kBlocked) return;
        const bool inside = c > 0 && c < g.w - 1 && r > 0 && r < g.h - 1;
        const uint32_t last = evaluated[i];
        unsigned mask = 0x3F;
        if (last < t.start) {
          if (!m.costOne) {
            const EnteredCosts e = CostsOfEntering(g, m, i);
            t.linked[static_cast<std::size_t>(i)] = static_cast<int16_t>(e.linked);
            t.plain[static_cast<std::size_t>(i)] = static_cast<int16_t>(e.plain);
          }
        } else {
          mask = 0;
          for (int n = 0; n < 6; ++n) {
            const int ni = WalkNeighbour(g, offsets, c, r, i, inside, n);
            if (ni >= 0 && changed[ni] > last) mask |= 1u << n;
          }
          if (mask == 0) return;
        }
        evaluated[i] = t.tick;
        const int v = RangeRelaxSome(g, m, offsets, c, r, i, inside, mask, t);
        if (v >= 0 && (current == kUnreached || v < current)) {
          g.cost[i] = static_cast<int16_t>(std::min(v, 32767));
          t.Changed(i);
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

// Drops reached hexes that the unit may pass through but not stop in.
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

}  // namespace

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

void MoveRangeVariant() {
  const int unit = CurUnit;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  const int fuel = UnitData(unit, UnitField::Fuel);
  ClearCostMap();
  OverlayKind = static_cast<int16_t>(fuel);
  if (!OnMap(col, row)) return;
  Grid g = BindGrid();
  g.cost[g.Index(col, row)] = 1;
  const Box box = ClampedBox(col - fuel, col + fuel, row - fuel, row + fuel);
  for (int k = 1; k <= std::max(fuel, 1); ++k) {
    RingVisitAfter(col, row, k, [&](int c, int r) {
      if (box.Holds(c, r)) g.cost[g.Index(c, r)] = static_cast<int16_t>(k);
    });
  }
}

namespace {

bool ZoneOpenCountry(int terrain) {
  switch (terrain) {
    case kTerrainClear:
    case kTerrainRiver:
    case kTerrainCity:
    case kTerrainAirfield:
    case kTerrainLake:
    case kTerrainCanal:
    case kTerrainPort:
      return true;
    default: return false;
  }
}

void MarkZoneBlocked(Grid& g, const Box& box) {
  for (int r = box.r0; r <= box.r1; ++r) {
    for (int c = box.c0; c <= box.c1; ++c) {
      const int i = g.Index(c, r);
      const int t = g.Terrain(i);
      const int head = g.GroundHead(i);
      int16_t v = 0;
      if (t == kTerrainSea || t == kTerrainRough || t == kTerrainJungle) {
        v = kBlocked;
      } else if ((t == kTerrainRiver || t == kTerrainMountains || t == kTerrainHills || t == kTerrainLake || t == kTerrainCanal) && head == 0) {
        v = g.AnyLinkOne(i) ? 0 : kBlocked;
      }
      if (v == 0 && g.Zoc(0, i) > 0) v = head > 0 && UnitData(head, UnitField::Side) == CurSide ? 0 : kBlocked;
      if (v == 0) {
        const int owner = g.Owner(i);
        if (owner > 0 && !IsAllied(owner, CurNation) && !IsAtWar(owner, CurNation)) v = kBlocked;
      }
      g.cost[i] = v;
    }
  }
}

}  // namespace

void ZoneMap() {
  const int unit = CurUnit;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  const int rate = UnitData(unit, UnitField::MoveRate);
  ClearCostMap();
  if (!OnMap(col, row)) return;
  Grid g = BindGrid();
  MarkZoneBlocked(g, ClampedBox(col - rate, col + rate, row - rate, row + rate));
  g.cost[g.Index(col, row)] = 1;

  int k = 1, idle = 0;
  for (;;) {
    bool changed = false;
    int unreached = 0;
    RingVisitAfter(col, row, k, [&](int c, int r) {
      if (!g.On(c, r)) return;
      const int i = g.Index(c, r);
      if (g.cost[i] <= kBlocked) return;
      const int add = ZoneOpenCountry(g.Terrain(i)) ? 1 : 5;
      const int nv = SmallestPositiveNeighbour(g, c, r);
      const int candidate = std::min(nv + add, 32767);
      if (nv > 0 && (g.cost[i] == 0 || g.cost[i] > candidate)) {
        g.cost[i] = static_cast<int16_t>(candidate);
        changed = true;
      }
      if (g.cost[i] == 0) ++unreached;
    });
    idle = changed ? 0 : idle + 1;
    if (idle > 1000 || k > rate) return;
    if (!(changed && unreached > 0)) ++k;
  }
}

}  // namespace game

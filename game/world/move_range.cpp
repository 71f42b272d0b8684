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
  // touched: the last change of any neighbour of the hex; rings: the last change next to
  // each ring, and when each ring's last walk started.
  std::vector<uint32_t> touched, ringTouched, ringWalked;
  std::vector<int16_t> linked, plain;
  // The hexes of each ring walked in this call that the walk examines (inside the box,
  // not blocked; neither changes during the call), in walk order: ring k at
  // ringBegin[k] .. ringBegin[k + 1] - 1. Rings are first walked in ascending order.
  struct RingHex {
    int i;
    int16_t col, row;
  };
  std::vector<RingHex> ringHexes;
  std::vector<std::size_t> ringBegin;
  int ringsListed = 0;
  uint32_t tick = 0, start = 0;
  int w = 0, h = 0;

  void Begin(const Grid& g) {
    if (evaluated.size() != g.plane || tick > 0xF0000000u) {
      evaluated.assign(g.plane, 0);
      changed.assign(g.plane, 0);
      touched.assign(g.plane, 0);
      linked.assign(g.plane, 0);
      plain.assign(g.plane, 0);
      ringTouched.assign(ringTouched.size(), 0);
      ringWalked.assign(ringWalked.size(), 0);
      tick = 0;
    }
    w = g.w;
    h = g.h;
    start = ++tick;
    ringHexes.clear();
    ringBegin.assign(2, 0);
    ringsListed = 0;
  }
  // Lists ring k (the rings before it are listed).
  void ListRing(const Grid& g, const Box& box, int col, int row, int k) {
    RingVisitBefore(col, row, k, [&](int c, int r) {
      if (!box.Holds(c, r)) return;
      const int i = g.Index(c, r);
      if (g.cost[i] <= kBlocked) return;
      ringHexes.push_back(RingHex{i, static_cast<int16_t>(c), static_cast<int16_t>(r)});
    });
    ringBegin.resize(static_cast<std::size_t>(k) + 2);
    ringBegin[static_cast<std::size_t>(k) + 1] = ringHexes.size();
    ringsListed = k;
  }
  void Ring(int k) {
    if (static_cast<std::size_t>(k) + 3 > ringTouched.size()) {
      ringTouched.resize(static_cast<std::size_t>(k) + 64, 0);
      ringWalked.resize(static_cast<std::size_t>(k) + 64, 0);
    }
  }
  // A change of hex i, which lies in ring k or next to it: its neighbours and the rings
  // k - 2 to k + 2 (all rings its neighbours can lie in) need another look.
  void Changed(int i, int k) {
    changed[static_cast<std::size_t>(i)] = ++tick;
    const int col = i % w, row = i / w;
    for (int dir = 1; dir <= 6; ++dir) {
      int nc = col, nr = row;
      StepHex(nc, nr, dir);
      if (static_cast<unsigned>(nc) < static_cast<unsigned>(w) && static_cast<unsigned>(nr) < static_cast<unsigned>(h))
        touched[static_cast<std::size_t>(nc + w * nr)] = tick;
    }
    for (int j = std::max(k - 2, 0); j <= k + 2; ++j) ringTouched[static_cast<std::size_t>(j)] = tick;
  }
  // True when ring k was walked in this call and nothing next to it changed since that
  // walk started: every hex of it was evaluated then or needed no evaluation, and still
  // needs none, so walking it again would do nothing.
  bool RingSettled(int k) const {
    const uint32_t walked = ringWalked[static_cast<std::size_t>(k)];
    return walked >= start && ringTouched[static_cast<std::size_t>(k)] < walked;
  }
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

// The range step of the hex through every neighbour (all), or through those that changed
// after the tick since.
//
// With steps that cannot be negative, a neighbour whose value is not below the hex's own
// gives no lower total, and one whose counter is not below the hex's own lowers no
// counter: such a neighbour is passed over without working out its step.
int RangeRelaxSome(Grid& g, const Mover& m, const WalkOffsets& o, int col, int row, int hi, bool inside, bool all,
                   uint32_t since, int ring, int current, RangeTables& t) {
  const int zH = g.Zoc(m.zocLayer, hi);
  const int linked = t.linked[static_cast<std::size_t>(hi)], plain = t.plain[static_cast<std::size_t>(hi)];
  const bool noNegativeSteps = m.costOne || (linked >= 0 && plain >= 0);
  int best = 1000;
  for (int k = 0; k < 6; ++k) {
    const int ni = WalkNeighbour(g, o, col, row, hi, inside, k);
    if (ni < 0 || (!all && t.changed[static_cast<std::size_t>(ni)] <= since)) continue;
    const int nv = g.cost[ni];
    if (nv < 0) continue;
    if (noNegativeSteps && current >= 0 && nv >= current) {
      const uint8_t own = g.Moves(hi, 0), h = g.Moves(ni, 0);
      if (h == 0 || (own != 0 && own <= h)) continue;
    }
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
          t.Changed(ni, ring);
        }
        if (own != h + 1) t.Changed(hi, ring);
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
  const uint32_t* touched = t.touched.data();
  for (;;) {
    bool passChanged = false;
    int k = 1;
    while (k <= d) {
      bool ringChanged = false;
      t.Ring(k);
      if (t.RingSettled(k)) {
        ++k;
        continue;
      }
      t.ringWalked[static_cast<std::size_t>(k)] = ++t.tick;
      if (k > t.ringsListed) t.ListRing(g, box, m.col, m.row, k);
      const std::size_t end = t.ringBegin[static_cast<std::size_t>(k) + 1];
      for (std::size_t e = t.ringBegin[static_cast<std::size_t>(k)]; e < end; ++e) {
        const int i = t.ringHexes[e].i;
        const uint32_t last = evaluated[i];
        if (last >= t.start && touched[i] <= last) continue;
        const int c = t.ringHexes[e].col, r = t.ringHexes[e].row;
        const int current = g.cost[i];
        const bool inside = c > 0 && c < g.w - 1 && r > 0 && r < g.h - 1;
        const bool first = last < t.start;
        if (first && !m.costOne) {
          const EnteredCosts e = CostsOfEntering(g, m, i);
          t.linked[static_cast<std::size_t>(i)] = static_cast<int16_t>(e.linked);
          t.plain[static_cast<std::size_t>(i)] = static_cast<int16_t>(e.plain);
        }
        evaluated[i] = t.tick;
        const int v = RangeRelaxSome(g, m, offsets, c, r, i, inside, first, last, k, current, t);
        if (v >= 0 && (current == kUnreached || v < current)) {
          g.cost[i] = static_cast<int16_t>(std::min(v, 32767));
          t.Changed(i, k);
          ringChanged = true;
        }
      }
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

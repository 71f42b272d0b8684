#include "game/world/move_range.h"

#include <algorithm>
#include <bit>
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

// The relaxation with every hex evaluated in full, ring by ring: under per-hex weather,
// with skipping switched off, and where the offers below leave their bounds.
//
// Under per-hex weather each evaluation that finds a neighbour with a value leaves the
// ground condition of its hex in GroundCondition, and the last such evaluation's hex
// is what the call leaves behind. The values do not depend on that global (each hex
// reads its own weather), so the change stamps skip evaluations here too, and the walk
// notes the last hex that an evaluation in full would have left there, skipped or not,
// and leaves its ground condition at the end.
void RelaxRangeInFull(Grid& g, const Mover& m, const Box& box, int farCol, int farRow) {
  int d = HexDistance(farCol, farRow, m.col, m.row);
  RelaxationStamps& stamps = range_stamps;
  const bool groundLeft = g.hexWeather && !m.costOne;
  stamps.Begin(g, groundLeft);
  int groundHex = -1;
  const int farIndex = g.Index(farCol, farRow);
  auto finish = [&] {
    if (groundLeft && groundHex >= 0) GroundCondition = static_cast<uint8_t>(g.GroundAt(groundHex));
  };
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
        if (groundLeft) {
          for (int dir = 1; dir <= 6; ++dir) {
            int nc = c, nr = r;
            StepHex(nc, nr, dir);
            if (g.On(nc, nr) && g.cost[g.Index(nc, nr)] >= 0) {
              groundHex = i;
              break;
            }
          }
        }
        if (!stamps.NeedsEvaluation(g, c, r, i)) return;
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
    if (!passChanged || (far != kUnreached && far <= d)) {
      finish();
      return;
    }
    ++d;
  }
}

// Zone rule for a step into H from a neighbour of value nv (as in the step rules).
inline int ChargeZone(int step, int zH, int zN, int zoneRate, int nv) {
  if (zH == 1) {
    if (zN == 1) return std::max(step, zoneRate);
    if (zN == 0) return std::max(step, zoneRate - nv);
  }
  return step;
}

// The same relaxation done by offers instead of look-ups, on a private copy of the box.
//
// A ring walk of the relaxation above evaluates a hex against its neighbours as they
// are at that moment; the evaluation changes the hex only when some neighbour gives a
// lower total or a lower path counter than the hex holds. The total through a
// neighbour, nv + step, never falls as nv rises (the zone rule charges at least what
// is left of R, so nv + step = max(nv + step, R) there), and a neighbour's value and
// counter only fall. So the best a neighbour can give is what it gives with its
// current value and counter, and the evaluation's outcome is the lowest of all that
// the neighbours gave whenever they changed.
//
// Here a hex that changes offers its new total and counter to its neighbours at once
// (offer, offerCounter), and a neighbour that received a better offer than it holds
// waits, marked in its ring's list, for the next walk of its ring to take it. The
// walks run in the same order as above (the same back steps after each ring whose
// values changed, the same passes), and within a walk the marked hexes are taken in
// walk order, a mark set ahead of the walk's position being taken in the same walk.
// So every hex changes at the same moment, to the same value and counter, as above,
// while each change is worked out once instead of on every walk past the hex.
//
// That holds while steps are below 999 (they are then never skipped), counters stay
// below 254 (never capped) and totals below 32767 (never cut); when a call would leave
// those bounds the offers stop and the relaxation above runs instead, on the map as it
// was (the offers work on their copy and write the map only once they are done).
class RangeOffers {
 public:
  // Relaxes the box; false (and nothing written) when the call leaves the bounds above.
  bool Relax(Grid& g, const Mover& m, const Box& box, int farCol, int farRow);

 private:
  static constexpr int16_t kWall = -2;     // blocked, or outside the box
  static constexpr int16_t kFar = 32767;   // not reached
  static constexpr uint8_t kNoCounter = 255;

  // The hexes of the box in ring order: cell 0 stands for every hex outside the box,
  // cell 1 is the unit's hex, ring k (k >= 1) fills cells ringBegin[k] to
  // ringBegin[k + 1] - 1 in walk order. A cell's mark in the ring lists is the bit of
  // its number. A wall's offer and offered counter are below anything offered, so it
  // takes no offer and is never marked.
  struct Cell {
    int16_t cost = kWall;
    int16_t offer = INT16_MIN;
    int16_t linked = 0, plain = 0;  // step costs into the hex
    uint8_t counter = kNoCounter, offerCounter = 0;
    uint8_t zoc = 0;
    uint8_t links = 0;  // bit e: the step toward neighbour e runs along a link of both
  };

  // The layout of the box around the unit, kept while the unit's place in the box and
  // the box's shape stay the same: the cell of each hex of the box (indexed like the
  // box with a border of one hex all round, the border cell 0) and the six neighbours
  // of each cell in walk order.
  struct Layout {
    int parity = -1, dc0 = 0, dc1 = 0, dr0 = 0, dr1 = 0;
    std::vector<int32_t> cellOf;
    std::vector<int32_t> near;
    std::vector<int32_t> ringBegin;
    int cells = 0;
    int last = 0;  // the outermost ring holding a hex of the box
  };
  void Lay(const Mover& m, const Box& box, int lw, int lh);
  void Bind(const Grid& grid, const Mover& m, const Box& box, int lw);

  bool Offer(int s);
  bool Walk(int k);

  std::vector<Cell> cells_;
  std::vector<uint8_t> ownLinks_;
  std::vector<uint64_t> marks_;
  Layout layout_;
  int zoneRate_ = 0;
  bool overflow_ = false;
};

void RangeOffers::Lay(const Mover& m, const Box& box, int lw, int lh) {
  Layout& l = layout_;
  const int parity = m.col & 1;
  if (l.parity == parity && l.dc0 == box.c0 - m.col && l.dc1 == box.c1 - m.col && l.dr0 == box.r0 - m.row &&
      l.dr1 == box.r1 - m.row)
    return;
  l.parity = parity;
  l.dc0 = box.c0 - m.col;
  l.dc1 = box.c1 - m.col;
  l.dr0 = box.r0 - m.row;
  l.dr1 = box.r1 - m.row;
  l.cellOf.assign(static_cast<std::size_t>(lw) * static_cast<std::size_t>(lh), 0);
  auto local = [&](int c, int r) { return static_cast<std::size_t>(c - box.c0 + 1) + static_cast<std::size_t>(lw) * static_cast<std::size_t>(r - box.r0 + 1); };
  l.cellOf[local(m.col, m.row)] = 1;
  int next = 2;
  l.ringBegin.assign({1, 2});
  // Every hex of the box lies within the distance of the farthest corner, give or take
  // the half row of the column offsets.
  int reach = 0;
  for (int c : {box.c0, box.c1})
    for (int r : {box.r0, box.r1}) reach = std::max(reach, HexDistance(c, r, m.col, m.row));
  reach += 1;
  l.last = 0;
  for (int k = 1; k <= reach; ++k) {
    RingVisitBefore(m.col, m.row, k, [&](int c, int r) {
      if (box.Holds(c, r)) l.cellOf[local(c, r)] = next++;
    });
    l.ringBegin.push_back(next);
    if (l.ringBegin[static_cast<std::size_t>(k) + 1] > l.ringBegin[static_cast<std::size_t>(k)]) l.last = k;
  }
  l.cells = next;
  l.near.assign(static_cast<std::size_t>(next) * 6, 0);
  for (int r = box.r0; r <= box.r1; ++r)
    for (int c = box.c0; c <= box.c1; ++c) {
      const int s = l.cellOf[local(c, r)];
      for (int e = 0; e < 6; ++e) {
        int nc = c, nr = r;
        StepHex(nc, nr, kWalkDirections[e]);
        l.near[static_cast<std::size_t>(s) * 6 + static_cast<std::size_t>(e)] = box.Holds(nc, nr) ? l.cellOf[local(nc, nr)] : 0;
      }
    }
  // A hex of the box left out of the rings (none should be) would read as outside it.
  if (next - 1 != (box.c1 - box.c0 + 1) * (box.r1 - box.r0 + 1)) l.parity = -2;
}

// Copies the box into the cells: values, zones, the step costs into each hex and the
// links between neighbours.
void RangeOffers::Bind(const Grid& grid, const Mover& m, const Box& box, int lw) {
  // A private copy of the views: the stores into the cells below cannot reach it, so its
  // fields stay in registers.
  const Grid g = grid;
  Cell* const cells = cells_.data();
  uint8_t* const own = ownLinks_.data();
  const int32_t* const cellOf = layout_.cellOf.data();
  const bool links = !m.costOne && g.layers != nullptr;
  const uint8_t* plane[6] = {};
  if (links)
    for (int k = 0; k < 6; ++k) plane[k] = g.layers + g.plane * static_cast<std::size_t>(kWalkDirections[k]);
  const int zocLayer = m.zocLayer;
  const bool costOne = m.costOne;
  bool anyLink = false;
  for (int r = box.r0; r <= box.r1; ++r) {
    const int32_t* rowCells = cellOf + (1 + lw * (r - box.r0 + 1));
    for (int c = box.c0; c <= box.c1; ++c) {
      const int i = g.Index(c, r);
      const int v = g.cost[i];
      if (v <= kBlocked) continue;
      const int s = rowCells[c - box.c0];
      Cell& cell = cells[s];
      cell.cost = static_cast<int16_t>(v == kUnreached ? kFar : v);
      cell.offer = kFar;
      cell.offerCounter = kNoCounter;
      cell.zoc = static_cast<uint8_t>(g.Zoc(zocLayer, i));
      if (costOne) {
        cell.linked = cell.plain = 1;
        continue;
      }
      const EnteredCosts e = CostsOfEntering(g, m, i);
      if (e.linked < 0 || e.plain < 0 || e.linked >= 999 || e.plain >= 999) {
        overflow_ = true;
        return;
      }
      cell.linked = static_cast<int16_t>(e.linked);
      cell.plain = static_cast<int16_t>(e.plain);
      if (!links) continue;
      const uint8_t mask = static_cast<uint8_t>((plane[0][i] != 0 ? 1 : 0) | (plane[1][i] != 0 ? 2 : 0) |
                                                (plane[2][i] != 0 ? 4 : 0) | (plane[3][i] != 0 ? 8 : 0) |
                                                (plane[4][i] != 0 ? 16 : 0) | (plane[5][i] != 0 ? 32 : 0));
      own[s] = mask;
      anyLink = anyLink || mask != 0;
    }
  }
  if (!anyLink) return;
  // A step runs along a link when both hexes have one toward each other (walk order
  // lists opposite directions three apart). Walls take no steps; cell 0 has no links.
  const int32_t* const near = layout_.near.data();
  for (int s = 1; s < layout_.cells; ++s) {
    const uint8_t mask = own[s];
    if (mask == 0 || cells[s].cost == kWall) continue;
    uint8_t both = 0;
    for (int e = 0; e < 6; ++e)
      if ((mask >> e & 1) != 0 && (own[near[6 * s + e]] >> ((e + 3) % 6) & 1) != 0) both = static_cast<uint8_t>(both | (1 << e));
    cells[s].links = both;
  }
}

// Offers the value and counter of cell s to its neighbours.
inline bool RangeOffers::Offer(int s) {
  Cell* const cells = cells_.data();
  uint64_t* const marks = marks_.data();
  const int32_t* const near = layout_.near.data() + 6 * s;
  const Cell n = cells[s];
  const int nv = n.cost;
  const int zN = n.zoc;
  const int counter = n.counter + 1;  // 256 when it has none: never offered
  if (nv + 999 >= kFar) return false;  // a total could reach the cut
  for (int e = 0; e < 6; ++e) {
    const int t = near[e];
    Cell& h = cells[t];
    const int zH = h.zoc;
    int step = (n.links >> e & 1) != 0 ? h.linked : h.plain;
    if (zH == 1) step = ChargeZone(step, zH, zN, zoneRate_, nv);
    const int total = nv + step;
    bool mark = false;
    if (total < h.offer) {
      h.offer = static_cast<int16_t>(total);
      mark = total < h.cost;
    }
    if (counter < h.offerCounter && zH + zN < 2) {
      if (counter > 253) return false;
      h.offerCounter = static_cast<uint8_t>(counter);
      mark = mark || counter < h.counter;
    }
    if (mark) marks[t >> 6] |= uint64_t{1} << (t & 63);
  }
  return true;
}

// One walk of ring k: takes the marked hexes in walk order. True when a value changed.
bool RangeOffers::Walk(int k) {
  if (k > layout_.last) return false;
  const int begin = layout_.ringBegin[static_cast<std::size_t>(k)];
  const int end = layout_.ringBegin[static_cast<std::size_t>(k) + 1];
  uint64_t* marks = marks_.data();
  Cell* const cells = cells_.data();
  bool changed = false;
  int at = begin;
  while (at < end) {
    const std::size_t word = static_cast<std::size_t>(at) >> 6;
    const uint64_t bits = marks[word] & (~uint64_t{0} << (at & 63));
    if (bits == 0) {
      at = static_cast<int>((word + 1) << 6);
      continue;
    }
    const int s = static_cast<int>((word << 6) + static_cast<std::size_t>(std::countr_zero(bits)));
    if (s >= end) break;
    marks[word] &= ~(uint64_t{1} << (s & 63));
    at = s + 1;
    Cell& h = cells[s];
    bool moved = false;
    if (h.offer < h.cost) {
      h.cost = h.offer;
      changed = moved = true;
    }
    if (h.offerCounter < h.counter) {
      h.counter = h.offerCounter;
      moved = true;
    }
    if (moved && !Offer(s)) {
      overflow_ = true;
      return false;
    }
  }
  return changed;
}

bool RangeOffers::Relax(Grid& g, const Mover& m, const Box& box, int farCol, int farRow) {
  if (m.zoneRate >= 999) return false;
  const int lw = box.c1 - box.c0 + 3, lh = box.r1 - box.r0 + 3;
  if (lw < 3 || lh < 3) return false;
  Lay(m, box, lw, lh);
  if (layout_.parity < 0) return false;
  zoneRate_ = m.zoneRate;
  overflow_ = false;
  const std::size_t count = static_cast<std::size_t>(layout_.cells);
  cells_.assign(count, Cell{});
  ownLinks_.assign(count, 0);
  marks_.assign((count >> 6) + 1, 0);
  Bind(g, m, box, lw);
  if (overflow_) return false;

  Cell* const cells = cells_.data();
  cells[1].counter = 1;
  if (!Offer(1)) return false;

  int d = HexDistance(farCol, farRow, m.col, m.row);
  const int far = layout_.cellOf[static_cast<std::size_t>(farCol - box.c0 + 1) + static_cast<std::size_t>(lw) * static_cast<std::size_t>(farRow - box.r0 + 1)];
  for (;;) {
    bool passChanged = false;
    int k = 1;
    while (k <= d) {
      const bool ringChanged = Walk(k);
      if (overflow_) return false;
      if (ringChanged) {
        passChanged = true;
        k = std::max(k - 2, 0) + 1;
      } else {
        ++k;
      }
    }
    const int farCost = cells[far].cost;
    if (!passChanged || (farCost != kFar && farCost <= d)) break;
    ++d;
  }

  const int32_t* const cellOf = layout_.cellOf.data();
  for (int r = box.r0; r <= box.r1; ++r) {
    const int32_t* rowCells = cellOf + (1 + lw * (r - box.r0 + 1));
    for (int c = box.c0; c <= box.c1; ++c) {
      const Cell& cell = cells[rowCells[c - box.c0]];
      if (cell.cost == kWall) continue;
      const int i = g.Index(c, r);
      g.cost[i] = cell.cost == kFar ? kUnreached : cell.cost;
      g.Moves(i, 0) = cell.counter == kNoCounter ? 0 : cell.counter;
    }
  }
  return true;
}

RangeOffers range_offers;

void RelaxRange(Grid& g, const Mover& m, const Box& box, int farCol, int farRow) {
  if (!g.hexWeather && RelaxationStamps::SkippingAllowed() && range_offers.Relax(g, m, box, farCol, farRow)) return;
  RelaxRangeInFull(g, m, box, farCol, farRow);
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
  const int span = std::max(allowance, 0);
  const int farCol = Clamp(m.col < MapMaxCol / 2 ? m.col + span : m.col - span, MapMaxCol);
  const int farRow = Clamp(m.row < MapMaxRow / 2 ? m.row + span : m.row - span, MapMaxRow);
  const Box box = ClampedBox(m.col - span, m.col + span, m.row - span, m.row + span);
  // Everything below writes the box and its border alone.
  const Box border = ClampedBox(box.c0 - 1, box.c1 + 1, box.r0 - 1, box.r1 + 1);
  Grid g = BindGridWithin(border);
  FillBox(g, border, kBlocked);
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
  const Box box = ClampedBox(col - fuel, col + fuel, row - fuel, row + fuel);
  // The unit's hex and the box alone are written.
  Grid g = BindGridWithin(ClampedBox(std::min(col, box.c0), std::max(col, box.c1), std::min(row, box.r0),
                                     std::max(row, box.r1)));
  g.cost[g.Index(col, row)] = 1;
  // The fuel may reach beyond the map: the rings stop at it.
  const int rings = RingsReachingMap(col, row, std::max(fuel, 1));
  for (int k = 1; k <= rings; ++k) {
    RingVisitAfter(col, row, k, [&](int c, int r) {
      // A hex that holds no hex of the world (a world window's column 0 and row 0) is
      // no destination.
      if (box.Holds(c, r))
        g.cost[g.Index(c, r)] = MapHexInPlay(c, r) ? static_cast<int16_t>(k) : kBlocked;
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

  // The move rate may reach beyond the map: the rings stop at it.
  const int rings = RingsReachingMap(col, row, rate);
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
    if (idle > 1000 || k > rings) return;
    if (!(changed && unreached > 0)) ++k;
  }
}

}  // namespace game

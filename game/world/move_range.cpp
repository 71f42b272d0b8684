#include "game/world/move_range.h"

#include <algorithm>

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

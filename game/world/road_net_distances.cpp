/*
 * Builds a map of step counts along linked hexes by scanning rings around a start hex until
 * nothing more improves. Expand clears the cost map, has one of two marking passes set the
 * window's hexes to open (0) or blocked, and only then seeds the start with 1, since marking would
 * overwrite it. ScanRing then raises open hexes from their linked neighbours, ring by ring. Both
 * public functions run through Expand and differ in the marking, the early stop and a land mass
 * test.
 */
#include "game/world/road_net_distances.h"

#include "game/commands/stopwatch.h"
#include "game/world/game_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

using namespace movement;

namespace {

void MarkPlain(Grid& g, const Box& box) {
  for (int c = box.c0; c <= box.c1; ++c) {
    for (int r = box.r0; r <= box.r1; ++r) {
      const int i = g.Index(c, r);
      const int t = g.Terrain(i);
      const bool allied = IsAllied(g.Owner(i), CurNation);
      bool open = false;
      if (t == kTerrainSea) {
        open = false;
      } else if (t == kTerrainCity || t == kTerrainPort) {
        open = allied;
      } else {
        // Plain land needs a link to open, while a city or port opens without one. ScanRing still
        // demands links from both sides, so an unlinked city it scans becomes kUnreached, not
        // kBlocked.
        open = allied && g.AnyLink(i);
      }
      if (g.Zoc(0, i) != 0 || !MapHexInPlay(c, r)) open = false;
      g.cost[i] = open ? 0 : kBlocked;
    }
  }
}

void MarkSameLand(Grid& g, const Box& box) {
  for (int c = box.c0; c <= box.c1; ++c) {
    for (int r = box.r0; r <= box.r1; ++r) {
      const int i = g.Index(c, r);
      const int owner = g.Owner(i);
      bool open = false;
      if (g.Terrain(i) != kTerrainSea) {
        const bool neutral = !IsAtWar(owner, CurNation) && !IsAllied(owner, CurNation);
        const int truce = TruceTurn.InBounds(owner, static_cast<int>(CurNation)) ? TruceTurn(owner, CurNation) : 0;
        // Neutral land opens only under a running truce: on turn 12 a truce value of 12 passes, 11
        // or 0 does not. Unlike in MarkPlain, cities need a link too.
        if (!(neutral && (truce == 0 || truce < TurnNumber))) open = owner != 0 && g.AnyLink(i);
      }
      if (!MapHexInPlay(c, r)) open = false;
      g.cost[i] = open ? 0 : kBlocked;
    }
  }
}

// One ring of the expansion; returns whether a hex improved and counts the hexes that
// still wait for a linked neighbour.
bool ScanRing(Grid& g, const Box& window, int sc, int sr, int radius, int& unresolved) {
  bool improved = false;
  unresolved = 0;
  if (radius < 1) return false;
  RingVisitAfter(sc, sr, radius, [&](int c, int r) {
    if (!window.Holds(c, r)) return;
    const int h = g.Index(c, r);
    if (g.cost[h] == kBlocked || g.cost[h] == kUnreached) return;
    bool waiting = false;
    for (int dir : kWalkDirections) {
      int nc = c, nr = r;
      StepHex(nc, nr, dir);
      if (!g.On(nc, nr)) continue;
      const int n = g.Index(nc, nr);
      if (g.Link(h, dir) == 0 || g.Link(n, Opposite(dir)) == 0) continue;
      const int v = g.cost[n];
      if (v == 0) {
        waiting = true;
      } else if (v >= 1 && (g.cost[h] == 0 || g.cost[h] > v + 1)) {
        g.cost[h] = static_cast<int16_t>(v + 1);
        improved = true;
      }
    }
    // Still 0 means no linked neighbour has a distance. If none is waiting either, all are blocked
    // or dead ends, which later scans skip, so this hex can be closed for good.
    if (g.cost[h] == 0) {
      if (waiting)
        ++unresolved;
      else
        g.cost[h] = kUnreached;
    }
  });
  return improved;
}

void Expand(int sc, int sr, int radius, bool sameLand) {
  MoveCostMapMode = 5;
  ClearCostMap();
  StartTimer();
  if (!OnMap(sc, sr)) {
    HaltTimer();
    return;
  }
  Grid g = BindGrid();
  // The margin is needed because goOn tests the ring just scanned: with radius 10, ring 10 passes
  // and ring 11 is scanned too.
  const Box window = ClampedBox(sc - radius - 1, sc + radius + 1, sr - radius - 1, sr + radius + 1);
  if (sameLand)
    MarkSameLand(g, window);
  else
    MarkPlain(g, window);
  CostMapTargetCol = static_cast<int16_t>(sc);
  CostMapTargetRow = static_cast<int16_t>(sr);
  g.cost[g.Index(sc, sr)] = 1;

  const bool watchUnit = sameLand && CurUnit >= 1 && UnitData.InBounds(static_cast<int>(CurUnit), UnitField::Row);
  const int unitIndex = watchUnit && g.On(UnitData(CurUnit, UnitField::Col), UnitData(CurUnit, UnitField::Row))
                            ? g.Index(UnitData(CurUnit, UnitField::Col), UnitData(CurUnit, UnitField::Row))
                            : -1;
  auto goOn = [&](int r) {
    if (r > radius) return false;
    return !sameLand || CurUnit < 1 || unitIndex < 0 || g.cost[unitIndex] < 1;
  };
  // Restarts go back to the first ring that still waits; the guard only bounds a
  // pathological sequence of restarts.
  int firstWaiting = 0, lastRestart = 0;
  int restarts = 0;
  const int maxRestarts = 4 * (radius + 2);
  int r = 1;
  for (;;) {
    int unresolved = 0;
    const bool improved = ScanRing(g, window, sc, sr, r, unresolved);
    if (firstWaiting == 0 && unresolved > 0) firstWaiting = r;
    if (goOn(r)) {
      // A new value may shorten paths further in, so step back one ring. Ring 0 scans as
      // unimproved, which sends the walk outward again.
      r = improved ? r - 1 : r + 1;
      continue;
    }
    // If ring 5 was the first to wait, scanning resumes at ring 3. The loop ends when the same
    // ring comes up twice running.
    if (firstWaiting >= 1 && firstWaiting != lastRestart && restarts++ < maxRestarts) {
      lastRestart = firstWaiting;
      r = firstWaiting - 2;
      firstWaiting = 0;
      continue;
    }
    break;
  }
  HaltTimer();
}

}  // namespace

void BuildRoadNetDistances(int16_t startCol, int16_t startRow, int16_t radius) {
  Expand(startCol, startRow, radius, false);
}

void BuildRoadNetDistancesSameLand(int16_t startCol, int16_t startRow, int16_t radius) {
  // This test must precede Expand, which clears the map at once.
  if (CurUnit >= 1 && UnitData.InBounds(static_cast<int>(CurUnit), UnitField::Row)) {
    const int c = UnitData(CurUnit, UnitField::Col), r = UnitData(CurUnit, UnitField::Row);
    if (OnMap(c, r) && OnMap(startCol, startRow) && HexLandmass(c, r) != HexLandmass(startCol, startRow)) return;
  }
  Expand(startCol, startRow, radius, true);
}

}  // namespace game

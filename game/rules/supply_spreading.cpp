// The supply flood: a ring-by-ring relaxation around one source. Each sweep of ring k
// lowers every hex of the ring to one more than its cheapest valued neighbour; a sweep
// that improves anything steps back toward the source so the improvement travels both
// ways before the flood goes on outward.

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/commands/question_window.h"
#include "game/rules/supply.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

// Terrain that costs the ordinary one step even when nobody owns it: sea, clear,
// city, airfield, terrain 9 and port.
bool EasyTerrain(int terrain) {
  switch (terrain) {
    case kTerrainSea:
    case kTerrainClear:
    case kTerrainCity:
    case kTerrainAirfield:
    case 9:
    case kTerrainPort:
      return true;
    default:
      return false;
  }
}

// Raw views of the tables the flood reads, taken once per flood.
struct FloodGrid {
  int maxCol = 0, maxRow = 0, w = 0;
  std::size_t plane = 0;
  int16_t* supply = nullptr;
  const uint8_t* terrain = nullptr;
  const uint8_t* owner = nullptr;
  const int16_t* ground = nullptr;

  int Index(int c, int r) const { return c + w * r; }
  // Rows and columns 1 to the map's last; column 0 and row 0 never take part.
  bool Inner(int c, int r) const { return c >= 1 && r >= 1 && c <= maxCol && r <= maxRow; }
  bool Rough(int i) const { return owner[i] == 0 && !EasyTerrain(terrain[i]); }
  int Feature(int i) const { return owner[i + plane]; }
};

bool SizedToMap(const platform::basic::Array<int16_t>& map) {
  return map.Dims() == 2 && map.LBound(1) == 0 && map.LBound(2) == 0 && map.UBound(1) == MapMaxCol &&
         map.UBound(2) == MapMaxRow;
}

// The first reach of a hex: an own primary objective or oil hex, or a supply unit there.
bool Noteworthy(const FloodGrid& g, int i) {
  if (g.Feature(i) > 1 && SideOfNation(g.owner[i]) == CurSide) return true;
  bool found = false;
  WalkStack(g.ground[i], [&](int u) {
    if (UnitData(u, UnitField::Class) == kClassSupply) found = true;
    return !found;
  });
  return found;
}

}  // namespace

void SpreadSupply(int16_t& col, int16_t& row, int16_t range) {
  LastAnswer = 0;
  if (MapMaxCol < 0 || MapMaxRow < 0) return;
  // A map left unsized (or sized for another map) is made the map's size, all 0:
  // nothing then floods, but nothing is written outside the map either.
  if (!SizedToMap(SupplyMap)) SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  if (!OnMap(col, row)) return;
  SupplyMap(col, row) = 1;

  FloodGrid g;
  g.maxCol = MapMaxCol;
  g.maxRow = MapMaxRow;
  g.w = MapMaxCol + 1;
  g.plane = static_cast<std::size_t>(g.w) * static_cast<std::size_t>(MapMaxRow + 1);
  g.supply = SupplyMap.data();
  // The tables only read are reached through their read-only view, which tells no watch
  // of a change.
  g.terrain = std::as_const(HexLayers).data();
  g.owner = std::as_const(HexOwner).data();
  g.ground = std::as_const(HexGroundUnit).data();

  int k = 1, idle = 0;
  for (;;) {
    bool changed = false;
    int zeros = 0;
    WalkRing(col, row, k, [&](int c, int r) {
      if (!g.Inner(c, r)) return;
      const int i = g.Index(c, r);
      if (g.supply[i] < -1) return;
      const bool rough = g.Rough(i);
      for (int dir = 1; dir <= 6; ++dir) {
        int nc = c, nr = r;
        HexStep(nc, nr, dir);
        if (!g.Inner(nc, nr)) continue;
        const int v = g.supply[g.Index(nc, nr)];
        if (v < 0) continue;
        const int through = rough ? v + 4 : v;
        const int cur = g.supply[i];
        if (through < 1 || (cur != -1 && through + 1 >= cur)) continue;
        if (cur == -1 && LastAnswer == 0 && Noteworthy(g, i)) LastAnswer = 1;
        g.supply[i] = static_cast<int16_t>(std::min(through + 1, 32767));
        changed = true;
      }
      if (g.supply[i] == 0) ++zeros;
    });
    idle = changed ? 0 : idle + 1;
    if (idle > 1000 || k > range) return;
    if (changed) {
      k = std::max(1, k - 2);
      if (zeros == 0) ++k;
    } else {
      ++k;
    }
  }
}

}  // namespace game

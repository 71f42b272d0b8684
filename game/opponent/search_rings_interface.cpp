// The ring searches around a hex with only the kind that combat needs of them so far
// (40: a free or allied sea or port hex for a ship leaving a harbour); other kinds find
// nothing. Replaced when the computer opponent's searches are built.

#include "game/opponent/opponent.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

void SearchHexRings(int& col, int& row, int radius, int kind, int, int& result) {
  result = 0;
  if (kind != 40) return;
  int best_col = -1, best_row = -1, best_strength = 0;
  for (int d = 1; d <= radius; ++d) {
    bool empty_found = false;
    WalkRing(col, row, d, [&](int c, int r) {
      if (!OnMap(c, r)) return true;
      const int terrain = HexLayers(c, r, 0);
      if (terrain != kTerrainSea && terrain != kTerrainPort) return true;
      const int head = HexGroundUnit(c, r);
      if (head == 0) {
        best_col = c;
        best_row = r;
        empty_found = true;
        return false;
      }
      if (!IsAllied(UnitData(head, UnitField::Nation), CurNation)) return true;
      int total = 0;
      WalkStack(head, [&](int u) { total += UnitData(u, UnitField::Strength); });
      if (total < StackLimit && (best_col < 0 || total < best_strength)) {
        best_col = c;
        best_row = r;
        best_strength = total;
      }
      return true;
    });
    if (empty_found) break;
  }
  if (best_col < 0) return;
  col = best_col;
  row = best_row;
  result = 1;
}

}  // namespace game

// Least behaviour of the computer opponent's own-objective finder until its searches
// land: kind 3 only (the nearest own port, or own primary city, outside enemy zones of
// control and on the same land mass unless naval transports are off), which the supply
// rules use. Every other kind finds nothing.

#include "game/commands/question_window.h"
#include "game/rules/supply.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"

namespace game {

void FindNearestOwnObjective(int x, int y, int kind, int& obj) {
  obj = 0;
  int best = MapMaxCol + MapMaxRow;
  if (kind == 3) {
    for (int i = 1; i <= OwnObjCount && OwnObjList.InBounds(i); ++i) {
      const int o = OwnObjList(i);
      if (!Objectives.InBounds(o, 1)) continue;
      const int c = Objectives(o, ObjectiveField::Col), r = Objectives(o, ObjectiveField::Row);
      if (!OnMap(c, r)) continue;
      const int terrain = HexLayers(c, r, 0);
      if (terrain != kTerrainPort && !(terrain == kTerrainCity && HexOwner(c, r, 1) == 2)) continue;
      if (ZOCMap.InBounds(0, c, r) && ZOCMap(0, c, r) != 0) continue;
      if (NavalTransport != 0 && OnMap(x, y) && HexLandmass(c, r) != HexLandmass(x, y)) continue;
      const int d = HexDistance(x, y, c, r);
      if (d < best) {
        best = d;
        obj = o;
      }
    }
  }
  LastAnswer = static_cast<int16_t>(best);
}

}  // namespace game

// The walk over the whole world, window by window, of the world tables and the
// production.

#include <algorithm>
#include <set>
#include <utility>

#include "game/world/game_state.h"
#include "game/world/world_sectors.h"

namespace game {

namespace basic = platform::basic;

bool VisitWorldWindows(const std::function<void(const basic::Array<uint8_t>& visited)>& visit) {
  if (SectorsAcross < 0 || SectorsDown < 0) return true;
  basic::Array<uint8_t> visited(basic::Dim(0, SectorsAcross), basic::Dim(0, SectorsDown));
  const int lastTop = std::max(0, SectorsDown - 2);
  // Windows whose load failed once are not tried again (nor reported again).
  std::set<std::pair<int, int>> unreadable;
  auto visitWindow = [&](int left, int top) {
    if (unreadable.count({left, top}) != 0) return false;
    SectorCol = static_cast<int16_t>(left);
    SectorRow = static_cast<int16_t>(top);
    if (!LoadMapSector()) {
      unreadable.insert({left, top});
      return false;
    }
    visit(visited);
    for (int c = SectorCol; c <= SectorCol + 2 && c <= SectorsAcross; ++c)
      for (int r = SectorRow; r <= SectorRow + 2 && r <= SectorsDown; ++r) visited(c, r) = 1;
    return true;
  };
  for (int sc = 0; sc <= SectorsAcross; sc += 3)
    for (int sr = 0; sr <= SectorsDown; sr += 3) visitWindow(sc, std::min(sr, lastTop));
  // The sectors of the windows that could not be read, each from another window that
  // holds it without wrapping round the world's east edge.
  bool whole = true;
  for (int c = 0; c <= SectorsAcross; ++c)
    for (int r = 0; r <= SectorsDown; ++r) {
      for (int left = c; left >= std::max(0, c - 2) && visited(c, r) == 0; --left)
        for (int top = std::min(r, lastTop); top >= std::max(0, r - 2) && visited(c, r) == 0; --top)
          visitWindow(left, top);
      if (visited(c, r) == 0) whole = false;
    }
  return whole;
}

}  // namespace game

// Restoring a hex's road links from the map file's hex-side layers, which
// LoadWorldDirData reloads into HexMoveData.

#include <utility>

#include "game/rules/strategic_rules.h"
#include "game/world/map_state.h"

namespace game {

void CountFlaggedNeighbours(int16_t col, int16_t row, int16_t& count) {
  count = 0;
  if (!OnMap(col, row) || !HexMoveData.InBounds(col, row, 6)) return;
  const auto& links = std::as_const(HexMoveData);
  for (int d = 1; d <= 6; ++d) {
    if (links(col, row, d) == 1 && HexLayers(col, row, d) == 0) {
      HexLayers(col, row, d) = 1;
      ++count;
    }
  }
}

}  // namespace game

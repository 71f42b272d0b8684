// The hexes of a group's units, marked on the main map in the overlay view.

#include "game/commands/command_services.h"
#include "game/commands/order_display.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace {
// MoveCostMap values of the overlay: 1 marked, kNotMarked elsewhere.
constexpr int16_t kNotMarked = -1;
}  // namespace

void MarkGroupUnits() {
  if (!MoveCostMap.IsAllocated()) return;
  for (int c = MoveCostMap.LBound(1); c <= MoveCostMap.UBound(1); ++c)
    for (int r = MoveCostMap.LBound(2); r <= MoveCostMap.UBound(2); ++r)
      MoveCostMap(c, r) = kNotMarked;
  const int unit = CurUnit;
  if (unit < 1 || unit > UnitCount) return;
  const int group = UnitData(unit, UnitField::DivisionLeader);
  for (int u = 1; u <= UnitCount; ++u) {
    const bool member =
        group > 0 ? UnitData(u, UnitField::DivisionLeader) == group || u == group : u == unit;
    if (!member || UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) < 0)
      continue;
    const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
    if (MoveCostMap.InBounds(c, r)) MoveCostMap(c, r) = 1;
  }
  ViewMode = -1;
  SetMapViewMode(-1);
  RedrawBuffers();
  CurUnit = static_cast<int16_t>(unit);
}

}  // namespace game

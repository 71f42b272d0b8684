#pragma once
// What the map buffer shows at a unit's hex, told apart by pictures of the same hex: the
// hex as painted now is compared with the hex painted with every unit of every side
// shown (as while nobody plays) and with the unit taken off it. Pixels are compared
// inside the hex's outline only, which painting the hex alone fills completely (the
// neighbours' counters reach into the cell's corners, not into the hex).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/view/bitmap_resources.h"
#include "game/view/map_view.h"
#include "game/world/equipment_fields.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"

namespace game::testing {

// The pixels inside the outline of hex (col, row) as Print_hex paints it now into the
// map buffer; empty when the hex's cell lies outside the buffer.
inline std::vector<uint32_t> PaintedHex(int col, int row) {
  std::vector<uint32_t> pixels;
  if (!MapBufferDC || !HexMaskDC || !OnMap(col, row)) return pixels;
  const int x = HexBufferX(col), y = HexBufferY(col, row);
  if (x < 0 || y < 0 || x + TileWidth > MapBufferDC->Width() ||
      y + TileHeight > MapBufferDC->Height())
    return pixels;
  const DC target = DrawTargetDC;
  DrawTargetDC = MapBufferDC;
  Print_hex(col, row, 0);
  DrawTargetDC = target;
  for (int j = 0; j < TileHeight; ++j)
    for (int i = 0; i < TileWidth; ++i)
      if ((HexMaskDC->Row(j)[i] & 0xFFFFFFu) == 0)
        pixels.push_back(MapBufferDC->Row(y + j)[x + i] & 0xFFFFFFu);
  return pixels;
}

enum class HexShows { Unit, NoUnit, Neither, OutOfPicture };

inline std::string Name(HexShows s) {
  switch (s) {
    case HexShows::Unit:
      return "the unit";
    case HexShows::NoUnit:
      return "no unit";
    case HexShows::Neither:
      return "neither the unit nor its absence";
    default:
      return "out of the picture";
  }
}

// Whether the map draws unit u, which stands alone on its hex: the hex as painted now
// equals the hex painted with every unit of every side drawn (the unit), or the hex
// painted with u taken off (no unit). The map buffer is left as painted now.
inline HexShows HowTheHexShows(int u) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  const std::vector<uint32_t> now = PaintedHex(col, row);
  if (now.empty()) return HexShows::OutOfPicture;
  // Every unit of every side: nobody plays.
  std::vector<int16_t> control;
  for (int s = SideIsAI.LBound(1); s <= SideIsAI.UBound(1); ++s) {
    control.push_back(SideIsAI(s));
    SideIsAI(s) = 1;
  }
  const std::vector<uint32_t> with = PaintedHex(col, row);
  for (int s = SideIsAI.LBound(1); s <= SideIsAI.UBound(1); ++s)
    SideIsAI(s) = control[static_cast<size_t>(s - SideIsAI.LBound(1))];
  // The unit off its hex, and back in its place in the stack.
  basic::Array<int16_t>& stack =
      UnitData(u, UnitField::StackLayer) == kLayerSurface ? HexGroundUnit : HexAirUnit;
  std::vector<std::pair<int, int16_t>> links;
  const int16_t head = stack(col, row);
  for (int v = head, guard = UnitCount; v > 0 && guard-- > 0;
       v = UnitData(v, UnitField::NextInStack))
    links.emplace_back(v, UnitData(v, UnitField::NextInStack));
  RemoveUnitFromHex(u);
  const std::vector<uint32_t> without = PaintedHex(col, row);
  stack(col, row) = head;
  for (const auto& [v, next] : links) UnitData(v, UnitField::NextInStack) = next;
  PaintedHex(col, row);
  if (now == with && now != without) return HexShows::Unit;
  if (now == without && now != with) return HexShows::NoUnit;
  return HexShows::Neither;
}

// True when u is the only unit on its hex, on the surface, and on the map.
inline bool AloneOnItsHex(int u) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) == kOnMap &&
         OnMap(col, row) && HexGroundUnit(col, row) == u &&
         UnitData(u, UnitField::NextInStack) == 0 && HexAirUnit(col, row) == 0;
}

}  // namespace game::testing

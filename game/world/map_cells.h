#pragma once
// Whole-map passes over the per-hex tables in the order the tables lie in memory. A
// table indexed (col, row) or (col, row, layer) runs its first index fastest: a row of
// the map is a run of cells, and a layer is a plane of the map's rows one after another.
// A pass that goes column by column steps a whole row's width at each hex; these go row
// by row, the column inside, and read without telling the table's watches (a read
// changes nothing).

#include <cstddef>

#include "game/world/map_state.h"
#include "platform/basic/array.h"

namespace game {

// Layer `layer` of a per-hex table whose indexes all start at 0 and which holds the map's
// last hex, as one block of cells: hex (c, r) at r * MapRowStride(table) + c. nullptr for
// a table of another shape.
template <typename T>
const T* MapPlane(const platform::basic::Array<T>& table, int layer = 0) {
  const int dims = table.Dims();
  if (dims != 2 && dims != 3) return nullptr;
  for (int d = 1; d <= dims; ++d)
    if (table.LBound(d) != 0) return nullptr;
  if (table.UBound(1) < MapMaxCol || table.UBound(2) < MapMaxRow) return nullptr;
  if (dims == 2 ? layer != 0 : layer < 0 || layer > table.UBound(3)) return nullptr;
  const std::size_t w = static_cast<std::size_t>(table.UBound(1)) + 1, h = static_cast<std::size_t>(table.UBound(2)) + 1;
  return table.data() + w * h * static_cast<std::size_t>(layer);
}

template <typename T>
std::size_t MapRowStride(const platform::basic::Array<T>& table) {
  return static_cast<std::size_t>(table.UBound(1)) + 1;
}

// Calls visit(col, row, value) for every hex of the map with the value of layer `layer`
// of the table (a table of two indexes has layer 0 alone), row by row and each row from
// its first column. A table that does not hold a hex of the map throws as its element
// access does, before that hex is visited.
template <typename T, typename Visit>
void ForEachMapCell(const platform::basic::Array<T>& table, int layer, Visit&& visit) {
  if (MapMaxCol < 0 || MapMaxRow < 0) return;
  if (const T* plane = MapPlane(table, layer)) {
    const std::size_t stride = MapRowStride(table);
    for (int r = 0; r <= MapMaxRow; ++r) {
      const T* line = plane + stride * static_cast<std::size_t>(r);
      for (int c = 0; c <= MapMaxCol; ++c) visit(c, r, line[c]);
    }
    return;
  }
  for (int r = 0; r <= MapMaxRow; ++r)
    for (int c = 0; c <= MapMaxCol; ++c) visit(c, r, table.Dims() == 2 ? table(c, r) : table(c, r, layer));
}

}  // namespace game

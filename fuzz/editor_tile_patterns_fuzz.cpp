// The map editor's pattern file readers: terrain pattern lines and tile pattern records.
// The tile pattern reader and writer agree: the records read, written and read again
// are the same records, so a rewrite never loses or mispairs a memorised tile.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mapeditor/tiling/patterns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (int16_t tile : mapeditor::ParseTerrainPatternLines(bytes)) (void)tile;
  const auto records = mapeditor::ParseTilePatternRecords(bytes);
  for (const auto& r : records) (void)mapeditor::TileNumberOf(r.tile);
  if (mapeditor::ParseTilePatternRecords(mapeditor::TilePatternText(records)) != records)
    __builtin_trap();
  return 0;
}

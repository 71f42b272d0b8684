// The map editor's pattern file readers: terrain pattern lines and tile pattern records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mapeditor/tiling/patterns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (int16_t tile : mapeditor::ParseTerrainPatternLines(bytes)) (void)tile;
  for (const auto& r : mapeditor::ParseTilePatternRecords(bytes))
    (void)mapeditor::TileNumberOf(r.tile);
  return 0;
}

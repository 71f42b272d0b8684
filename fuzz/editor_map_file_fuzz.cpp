// The map editor's reader of map files (".map" and the undo copy): any bytes end in a
// parsed map or the reader's message, never in undefined behaviour or a huge
// allocation from a few bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mapeditor/document/map_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mapeditor::MapFileContents map;
  std::string error;
  if (mapeditor::ParseMapFile(bytes, "fuzz.map", map, error)) {
    // What was parsed fits the size it claims.
    const auto hexes = static_cast<std::size_t>(map.maxCol + 1) * (map.maxRow + 1);
    if (map.tiles.Bytes().size() != 2 * hexes || map.layers.Bytes().size() != 7 * hexes)
      __builtin_trap();
    if (map.hasObjectives && map.objectives.UBound(1) != map.numObjectives) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}

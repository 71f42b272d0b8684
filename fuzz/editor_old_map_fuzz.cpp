// The map editor's reader of the older headerless map layout: any bytes end in a
// parsed map of the size it claims or the reader's message.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mapeditor/document/old_map_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mapeditor::MapFileContents map;
  std::string error;
  if (mapeditor::ParseOldMapFile(bytes, "fuzz.map", map, error)) {
    const auto hexes = static_cast<std::size_t>(map.maxCol + 1) * (map.maxRow + 1);
    if (map.tiles.Bytes().size() != 2 * hexes || map.layers.Bytes().size() != 7 * hexes)
      __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}

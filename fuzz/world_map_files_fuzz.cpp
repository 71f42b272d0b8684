// The two map layouts of a world of sectors: a sector map of the worldsectors folder
// (the sample's sectors are 8 x 6 hexes) and a window map file of the world folder
// (24 x 18). The first byte of the input chooses the layout, the rest is the file.

#include <string>

#include "fuzz/game_fuzz_support.h"
#include "game/world/world_map_files.h"
#include "platform/files/binary_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  const bool window = size > 0 && (data[0] & 1) != 0;
  const std::string_view bytes = size > 0 ? trz::fuzz::AsText(data + 1, size - 1) : std::string_view();
  trz::fuzz::PutFile("world/fuzz.map", bytes);
  trz::fuzz::RunReader([window] {
    platform::files::BinaryFile f;
    if (!f.OpenReadOnly("\\world\\fuzz.map")) return;
    std::string error;
    if (window) {
      game::WindowMapData map;
      if (!game::ReadWindowMapFile(f, 24, 18, map, error) && error.empty()) __builtin_trap();
    } else {
      game::WorldMapLayers map;
      if (!game::ReadSectorMapFile(f, 8, 6, map, error) && error.empty()) __builtin_trap();
    }
  });
  return 0;
}

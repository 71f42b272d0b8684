// The small tables the map editor reads at start-up: "\data\hex_info.txt",
// "\flags.xy", "\data\terrain.txt", "\mapedit\tiletype.dat", "\mapedit\roadinfo.dat",
// a random tile table and "\data\hexdata.txt", the tile list that rebuilds a
// tiletype.dat of the wrong size. The input is cut into the seven files at bytes 0xFF;
// the readers fall back to their defaults or load what is there, the geometry they
// leave never divides by zero, and a terrain code beyond the terrain list names nothing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "platform/files/install_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static const fs::path root = trz::fuzz::ProcessTempPath("trz_fuzz_editor_tables");
  fs::create_directories(root / "data");
  fs::create_directories(root / "mapedit");
  platform::files::SetInstallFolder(root);
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF && parts.size() < 7)
      parts.emplace_back();
    else
      parts.back().push_back(static_cast<char>(data[i]));
  }
  parts.resize(7);
  const char* files[] = {"data/hex_info.txt",    "flags.xy",
                         "data/terrain.txt",     "mapedit/tiletype.dat",
                         "mapedit/roadinfo.dat", "mapedit/001.rnd",
                         "data/hexdata.txt"};
  for (int k = 0; k < 7; ++k) {
    std::ofstream out(root / files[k], std::ios::binary | std::ios::trunc);
    out << parts[k];
  }
  mapeditor::ReadHexGeometry();
  mapeditor::ReadFlagPosition();
  if (mapeditor::HexColPixels <= 0 || mapeditor::HexRowPixels <= 0 || mapeditor::TileWidth <= 0)
    __builtin_trap();
  mapeditor::TileCount = 40;
  mapeditor::LoadTileTypes();
  mapeditor::LoadRoadInfo();
  // A tile may keep a terrain code beyond the terrain list; its name is then empty.
  for (int t = 0; t <= mapeditor::TileCount; ++t)
    if (mapeditor::TerrainOfTile(t) > mapeditor::MaxTerrainCode &&
        !mapeditor::TerrainNameOf(mapeditor::TerrainOfTile(t)).empty())
      __builtin_trap();
  mapeditor::SelectedTile = 1;
  mapeditor::randomtile();
  if (mapeditor::SelectedTile < 0 || mapeditor::SelectedTile > mapeditor::TileCount)
    __builtin_trap();
  trz::fuzz::EndInput();
  return 0;
}

/*
 * Loads tile terrain and road flags into the map editor's global state, then puts each sample map
 * there in turn and has the editor memorise its patterns. The metadata is loaded once and serves
 * both maps, while the map data is replaced for each.
 */
#include "sample/learn_patterns.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/map_format.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "platform/files/install_folder.h"

namespace sample {

namespace {

// A file that cannot be opened gives an empty string, just like an empty file.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

void LearnTilePatterns(const std::filesystem::path& install) {
  const std::string tiletype = Bytes(install / "mapedit" / "tiletype.dat");
  const std::string roadinfo = Bytes(install / "mapedit" / "roadinfo.dat");
  if (tiletype.empty()) throw std::runtime_error("no tile metadata to learn patterns from");
  platform::files::SetInstallFolder(install);
  mapeditor::ResetEditorState();
  const int count = static_cast<int>(tiletype.size());
  mapeditor::TileCount = static_cast<int16_t>(count - 1);
  mapeditor::TileTerrain.Redim(count - 1);
  mapeditor::TileIsRoad.Redim(count - 1);
  for (int t = 0; t < count; ++t) {
    mapeditor::TileTerrain(t) = static_cast<uint8_t>(tiletype[t]);
    bool road = false;
    for (int s = 0; s < 6; ++s) {
      // Six bytes per tile: tile 10 uses bytes 60 to 65, and one nonzero byte makes it a road.
      // Bytes past the end count as zero, so without roadinfo.dat no tile is a road.
      const std::size_t at = static_cast<std::size_t>(t) * 6 + s;
      road = road || (at < roadinfo.size() && roadinfo[at] != 0);
    }
    mapeditor::TileIsRoad(t) = road ? 1 : 0;
  }
  for (const char* base : {"duel", "northern"}) {
    const std::filesystem::path file = install / "scenario" / (std::string(base) + ".map");
    if (!std::filesystem::exists(file)) continue;
    mapeditor::MapFileContents map;
    std::string error;
    if (!mapeditor::ParseMapFile(Bytes(file), file.filename().string(), map, error))
      throw std::runtime_error(error);
    mapeditor::MapMaxCol = map.maxCol;
    mapeditor::MapMaxRow = map.maxRow;
    // Takes no arguments, so the bounds must be set first; layers and tiles are filled in
    // afterwards.
    mapeditor::AllocateMapArrays();
    mapeditor::HexLayers = map.layers;
    mapeditor::HexTile = map.tiles;
    mapeditor::MemoriseMapPatterns();
  }
  std::filesystem::remove(install / "mapedit" / "temp.txt");
}

}  // namespace sample

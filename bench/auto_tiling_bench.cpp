// The map editor's automatic tiling of the whole large sample map: every hex chosen
// again from the learnt pattern files (road tiles by the road patterns, the others by
// the automatic tile choice), and the road links of the whole map filled in. Each hex
// opens its small pattern files, as the editor does.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/map_format.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/map_passes.h"
#include "platform/files/install_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The large sample map in the editor's arrays, with the tile metadata and a private
// copy of the learnt patterns (the choice creates files for neighbourhoods never seen).
// False when the sample installation is missing.
bool LoadLargeSampleMap(mapeditor::MapFileContents& map) {
  const char* env = std::getenv("TRZ_INSTALL");
  const fs::path install = env ? fs::path(env) : fs::path(TRZ_INSTALL_DIR);
  if (!fs::exists(install / "scenario" / "northern.map")) return false;
  const fs::path root = fs::temp_directory_path() / "trz_auto_tiling_bench";
  fs::remove_all(root);
  fs::create_directories(root);
  fs::create_directory_symlink(install / "data", root / "data");
  fs::copy(install / "mapedit", root / "mapedit", fs::copy_options::recursive);
  platform::files::SetInstallFolder(root);
  mapeditor::ResetEditorState();
  mapeditor::TileCount = static_cast<int16_t>(fs::file_size(root / "mapedit" / "tiletype.dat") - 1);
  mapeditor::LoadTileTypes();
  mapeditor::LoadRoadInfo();
  std::string error;
  if (!mapeditor::ParseMapFile(Bytes(install / "scenario" / "northern.map"), "northern.map", map,
                               error))
    return false;
  mapeditor::MapMaxCol = map.maxCol;
  mapeditor::MapMaxRow = map.maxRow;
  mapeditor::AllocateMapArrays();
  return true;
}

void BM_AutoTileWholeMap(benchmark::State& state) {
  static mapeditor::MapFileContents map;
  static const bool ready = LoadLargeSampleMap(map);
  if (!ready) {
    state.SkipWithError("the sample installation is missing");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    mapeditor::HexLayers = map.layers;
    mapeditor::HexTile = map.tiles;
    state.ResumeTiming();
    mapeditor::AutoTileWholeMap();
  }
  state.counters["hexes"] = (mapeditor::MapMaxCol + 1) * (mapeditor::MapMaxRow + 1);
}
BENCHMARK(BM_AutoTileWholeMap)->Unit(benchmark::kMillisecond);

void BM_FillRoadConnections(benchmark::State& state) {
  static mapeditor::MapFileContents map;
  static const bool ready = LoadLargeSampleMap(map);
  if (!ready) {
    state.SkipWithError("the sample installation is missing");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    mapeditor::HexLayers = map.layers;
    mapeditor::HexTile = map.tiles;
    state.ResumeTiming();
    mapeditor::FillRoadConnections();
  }
}
BENCHMARK(BM_FillRoadConnections)->Unit(benchmark::kMillisecond);

}  // namespace

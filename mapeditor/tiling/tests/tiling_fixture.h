#pragma once
// A small hand-made tile sheet and a 10 x 10 map of plain ground, in a fresh
// installation folder of the test's own, for the tiling tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "platform/files/install_folder.h"
#include "platform/files/tests/process_scratch.h"

namespace mapeditor::testing {

namespace fs = std::filesystem;

// Tiles: 0-9 plain (1), 10-19 mountain (3), 20-29 plain road tiles, 30-34 river (2),
// 35 bridge (river road tile), 36-39 forest (8), 40 city (5).
constexpr int kPlain = 1, kMountain = 3, kRiver = 2, kForest = 8, kCity = 5;

class TilingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = trz_testing::ProcessScratchRoot() / (std::string("tiling.") + info->name());
    fs::remove_all(root_);
    for (const char* f : {"roadpatterns", "bridgepatterns", "riverpatterns", "forestpatterns"})
      fs::create_directories(root_ / "mapedit" / f);
    platform::files::SetInstallFolder(root_);
    ResetEditorState();
    TileCount = 40;
    TileTerrain.Redim(TileCount);
    TileIsRoad.Redim(TileCount);
    for (int t = 0; t <= TileCount; ++t) {
      TileTerrain(t) = static_cast<uint8_t>(t < 10   ? kPlain
                                            : t < 20 ? kMountain
                                            : t < 30 ? kPlain
                                            : t < 36 ? kRiver
                                            : t < 40 ? kForest
                                                     : kCity);
      TileIsRoad(t) = (t >= 20 && t < 30) || t == 35 ? 1 : 0;
    }
    // No road tile table until a test loads one.
    RoadTileTable.Redim(basic::Dim(0, 0), basic::Dim(0, 6));
    MaxTerrainCode = 15;
    MapMaxCol = 9;
    MapMaxRow = 9;
    AllocateMapArrays();
    for (int x = 0; x <= MapMaxCol; ++x)
      for (int y = 0; y <= MapMaxRow; ++y) Put(x, y, 1);
  }
  static void Put(int x, int y, int tile) {
    HexTile(x, y) = static_cast<int16_t>(tile);
    HexLayers(x, y, 0) = TileTerrain(tile);
  }
  std::string Read(const std::string& rel) {
    std::ifstream in(root_ / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::string& rel, const std::string& bytes) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << bytes;
  }
  fs::path root_;
};

}  // namespace mapeditor::testing

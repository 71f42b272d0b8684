// The game's hex geometry file "\data\hex_info.txt", read by the title screen before any
// game starts: a value the map cannot be drawn with is refused, and what is accepted
// gives tile and counter sizes within the drawable bounds and column and row steps of
// at least one pixel.

#include "fuzz/game_fuzz_support.h"
#include "game/setup/hex_geometry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::ScratchInstall();
  trz::fuzz::PutFile("data/hex_info.txt", trz::fuzz::AsText(data, size));
  trz::fuzz::RunReader([] {
    game::HexGeometryValues v;
    std::string problem;
    const bool usable = game::ReadHexGeometryFile(v, problem);
    if (usable != problem.empty()) __builtin_trap();
    if (!usable && problem.find("hex_info.txt") == std::string::npos) __builtin_trap();
    const int colStep = v.topSide + (v.tileWidth - v.topSide) / 2;
    if (v.tileWidth < game::kMinTileSize || v.tileWidth > game::kMaxGeometrySize ||
        v.tileHeight < game::kMinTileSize || v.tileHeight > game::kMaxGeometrySize || v.topSide < 0 ||
        v.topSide >= v.tileWidth || v.iconWidth < game::kMinIconSize || v.iconWidth > game::kMaxGeometrySize ||
        v.iconHeight < game::kMinIconSize || v.iconHeight > game::kMaxGeometrySize || colStep < 1)
      __builtin_trap();
  });
  return 0;
}

// The game's small tables: the tile list "\data\hexdata.txt" (searched for a terrain's
// first tile), the tile types "\mapedit\tiletype.dat" (which repair airfield tiles on
// the map), the list colours "\graphics\colors.txt" and a scenario's home-nation file
// (.hcd). The input is cut into the four files at kNextFile; every reader ends with
// its message or with what it could read, and leaves the map's tiles in range.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/game_fuzz_support.h"
#include "game/commands/question_window.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/terrain_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace game;
  trz::fuzz::GameInstall();
  const auto parts = trz::fuzz::SplitInput(data, size, 4);
  trz::fuzz::PutFile("data/hexdata.txt", parts[0]);
  trz::fuzz::PutFile("mapedit/tiletype.dat", parts[1]);
  trz::fuzz::PutFile("graphics/colors.txt", parts[2]);
  trz::fuzz::PutFile("scenario/fuzz.hcd", parts[3]);
  trz::fuzz::RunReader([] {
    MapMaxCol = 3;
    MapMaxRow = 2;
    RedimMapArrays();
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        HexLayers(c, r, 0) = static_cast<uint8_t>((c + r) % 2 ? kTerrainAirfield : 0);
        HexTile(c, r) = static_cast<int16_t>(c * 7 + r);
      }
    for (int terrain = 0; terrain < 4; ++terrain) (void)FirstTileOfTerrain(terrain);
    LastAnswer = 1;
    FindTileForTerrain();
    LoadHexTileTypes();
    LoadColors();
    ScenarioFolder = "\\scenario\\";
    ScenarioFile = "fuzz.scn";
    LoadScenarioHcd();
    for (int n = 1; n <= NationCount; ++n)
      if (NationHome(n) < 0 || NationHome(n) > NationCount) __builtin_trap();
  });
  for (const char* file : {"data/hexdata.txt", "mapedit/tiletype.dat", "graphics/colors.txt"})
    trz::fuzz::RestoreFile(file);
  return 0;
}

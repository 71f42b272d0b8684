// The world objective tables world\mobj.dat, read for the sample world (5 x 4 sectors
// of 8 x 6 hexes) by a game of 10 nations and 12 sides.

#include <string>

#include "fuzz/game_fuzz_support.h"
#include "game/world/nation_state.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/files/binary_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  trz::fuzz::PutFile("world/mobj.dat", trz::fuzz::AsText(data, size));
  trz::fuzz::RunReader([] {
    game::ApplyWorldSize(game::WorldSize{4, 3, 8, 6});
    game::NationCount = 10;
    game::RedimSideTables(12);
    platform::files::BinaryFile f;
    if (!f.OpenReadOnly("\\world\\mobj.dat")) return;
    std::string error;
    if (!game::ReadWorldObjectiveFile(f, error) && error.empty()) __builtin_trap();
  });
  return 0;
}

// The place names of a map: its index (.ndx) and strings (.str) files, opened by the
// scenario start and read for every hex. Input: the index file, then (after the
// separator kNextFile) the strings file.

#include "fuzz/game_fuzz_support.h"
#include "game/setup/scenario_start.h"
#include "game/world/map_state.h"
#include "game/world/work_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  std::vector<bool> present;
  const auto parts = trz::fuzz::SplitInput(data, size, 2, &present);
  trz::fuzz::PutFile("scenario/duel.ndx", parts[0]);
  if (present[1]) {
    trz::fuzz::PutFile("scenario/duel.str", parts[1]);
  } else {
    trz::fuzz::RestoreFile("scenario/duel.str");
  }
  trz::fuzz::RunReader([] {
    if (!game::Start_Scenario("duel.scn")) return;
    for (int c = 0; c <= game::MapMaxCol; ++c)
      for (int r = 0; r <= game::MapMaxRow; ++r) game::HexPlaceName(c, r);
  });
  return 0;
}

// A scenario settings file (.scn), read by the whole scenario start.

#include "fuzz/game_fuzz_support.h"
#include "game/setup/scenario_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  trz::fuzz::PutFile("scenario/fuzz.scn", trz::fuzz::AsText(data, size));
  trz::fuzz::RunReader([] { game::Start_Scenario("fuzz.scn"); });
  return 0;
}

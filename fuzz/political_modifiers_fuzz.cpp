// The political modifiers (.pol) of a scenario, read by the whole scenario start. The
// scenario started is one whose settings turn politics on, so that the reader runs.

#include "fuzz/game_fuzz_support.h"
#include "game/setup/scenario_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  trz::fuzz::PutFile("scenario/northern.pol", trz::fuzz::AsText(data, size));
  trz::fuzz::RunReader([] { game::Start_Scenario("northern.scn"); });
  return 0;
}

// The game's equipment file (trzeqp.eqp, 92-byte records) and then (after kNextFile)
// its names file, read by the scenario start as it equips every unit.

#include "fuzz/game_fuzz_support.h"
#include "game/setup/scenario_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  std::vector<bool> present;
  const auto parts = trz::fuzz::SplitInput(data, size, 2, &present);
  trz::fuzz::PutFile("default/equipment/trzeqp.eqp", parts[0]);
  if (present[1]) {
    trz::fuzz::PutFile("default/equipment/trzeqp.txt", parts[1]);
  } else {
    trz::fuzz::RestoreFile("default/equipment/trzeqp.txt");
  }
  trz::fuzz::RunReader([] { game::Start_Scenario("duel.scn"); });
  return 0;
}

// The map file (.map) of a scenario, read by the whole scenario start, and its hex-side
// links read again by the turn's bomb repair. A start the map refuses says why.

#include "fuzz/game_fuzz_support.h"
#include "game/rules/turn_rules.h"
#include "game/setup/scenario_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  trz::fuzz::PutFile("scenario/duel.map", trz::fuzz::AsText(data, size));
  trz::fuzz::RunReader([] {
    if (!game::Start_Scenario("duel.scn")) {
      if (game::MessageBoxHistory().empty()) __builtin_trap();
      return;
    }
    game::RepairBombDamage();
  });
  return 0;
}

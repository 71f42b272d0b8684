// The purchase lists (.eqs) of an equipment set: the list of the nation that buys
// (with its transport sections), then (after kNextFile) the special types of
// generic.eqs. Read into a started sample scenario.

#include "fuzz/game_fuzz_support.h"
#include "game/setup/scenario_start.h"
#include "game/setup/transport_types.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    trz::fuzz::GameInstall();
    return game::Start_Scenario("duel.scn");
  }();
  if (!started) return 0;
  std::vector<bool> present;
  const auto parts = trz::fuzz::SplitInput(data, size, 2, &present);
  const int nation = 1;
  const std::string list = "default/equipment/" + game::NationName(nation) + ".eqs";
  trz::fuzz::PutFile(list, parts[0]);
  if (present[1]) {
    trz::fuzz::PutFile("default/equipment/generic.eqs", parts[1]);
  } else {
    trz::fuzz::RestoreFile("default/equipment/generic.eqs");
  }
  trz::fuzz::RunReader([&] {
    game::LoadEquipmentBasics();
    game::CurNation = nation;
    game::ClearPurchaseList();
    game::LoadNationEquipment(0, nation);
    game::BuildPurchaseLists();
    game::BuildAirNavTranArrays();
  });
  trz::fuzz::RestoreFile(list);
  return 0;
}

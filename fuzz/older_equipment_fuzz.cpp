// The game building a set's equipment files from the older layout: tankgear.eqp (the
// input before kNextFile) and tankgear.ext (after it) of a set of their own, converted
// into trzeqp.eqp and trzeqp.txt, which must then hold one record per older record.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/game_fuzz_support.h"
#include "game/setup/equipment_file_build.h"
#include "game/world/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  trz::fuzz::GameInstall();
  const auto parts = trz::fuzz::SplitInput(data, size, 2);
  const fs::path folder = trz::fuzz::ScratchInstall() / "olderset" / "equipment";
  fs::remove_all(folder);
  trz::fuzz::PutFile("olderset/equipment/tankgear.eqp", parts[0]);
  trz::fuzz::PutFile("olderset/equipment/tankgear.ext", parts[1]);
  const std::string keptSet = game::DataSetFolder;
  trz::fuzz::RunReader([] {
    game::DataSetFolder = "olderset";
    game::Create_New_Efile();
  });
  game::DataSetFolder = keptSet;
  std::error_code ec;
  const auto records = fs::file_size(folder / "trzeqp.eqp", ec);
  if (!ec && parts[0].size() >= 50 && records != parts[0].size() / 50 * 92) __builtin_trap();
  return 0;
}

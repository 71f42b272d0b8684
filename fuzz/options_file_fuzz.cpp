// The options file opt_set.txt.

#include "fuzz/game_fuzz_support.h"
#include "game/setup/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  // No restore is needed afterwards, because every input overwrites the whole file before
  // LoadOptions reads it.
  trz::fuzz::PutFile("opt_set.txt", trz::fuzz::AsText(data, size));
  trz::fuzz::RunReader([] { game::LoadOptions(); });
  return 0;
}

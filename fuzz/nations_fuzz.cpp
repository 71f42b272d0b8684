// The nations of an equipment set: nations.txt, then (after kNextFile) medals.txt.

#include "fuzz/game_fuzz_support.h"
#include "game/world/nations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  std::vector<bool> present;
  const auto parts = trz::fuzz::SplitInput(data, size, 2, &present);
  trz::fuzz::PutFile("default/nations/nations.txt", parts[0]);
  if (present[1]) {
    trz::fuzz::PutFile("default/nations/medals.txt", parts[1]);
  } else {
    // Puts the generated medals back when the input has no second piece, so that medals from an
    // earlier input cannot affect this one. It does nothing if no input has replaced them yet.
    trz::fuzz::RestoreFile("default/nations/medals.txt");
  }
  trz::fuzz::RunReader([] {
    std::string folder = "default";
    game::LoadNations(folder);
    game::SortNationNames();
  });
  return 0;
}

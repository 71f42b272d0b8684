// A saved game (.sav), headed or of the older layout, loaded whole.

#include "fuzz/game_fuzz_support.h"
#include "game/setup/saved_game_loading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  trz::fuzz::PutFile("sav/fuzz.sav", trz::fuzz::AsText(data, size));
  const std::string path = (trz::fuzz::ScratchInstall() / "sav" / "fuzz.sav").string();
  trz::fuzz::RunReader([&] { game::LoadSavedGame(path); });
  return 0;
}

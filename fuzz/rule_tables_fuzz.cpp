// The rule tables read at start-up. The input holds up to nine files, separated by
// kNextFile, in the order of kFiles; a file not given keeps the sample's contents.

#include "fuzz/game_fuzz_support.h"

namespace {

const char* const kFiles[] = {"data/terrain.txt", "data/movecost.txt", "data/movemode.txt",
                              "data/classes.txt", "data/months.txt",   "data/cmbtmod.txt",
                              "data/rd.csv",      "weather.txt",       "flags.xy"};
constexpr int kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::GameInstall();
  std::vector<bool> present;
  const auto parts = trz::fuzz::SplitInput(data, size, kFileCount, &present);
  for (int k = 0; k < kFileCount; ++k) {
    if (present[k]) {
      trz::fuzz::PutFile(kFiles[k], parts[k]);
    } else {
      trz::fuzz::RestoreFile(kFiles[k]);
    }
  }
  trz::fuzz::RunReader([] { game::BasicArrays(); });
  return 0;
}

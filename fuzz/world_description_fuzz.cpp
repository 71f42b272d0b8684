// The world description world\world.dat: four label-value pairs, checked.

#include <string>

#include "fuzz/fuzz_support.h"
#include "game/world/game_state.h"
#include "game/world/world_sectors.h"
#include "platform/files/text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::files::TextInput in;
  in.OpenText(std::string(trz::fuzz::AsText(data, size)), "world.dat");
  game::WorldSize world;
  std::string error;
  if (game::ParseWorldDescription(in, world, error)) {
    // Accepted sizes must give a world the tables can hold.
    game::ApplyWorldSize(world);
    if (game::WorldMaxCol < 3 * game::SectorWidth || game::WorldMaxRow < 3 * game::SectorHeight) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}

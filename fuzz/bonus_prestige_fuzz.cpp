// The scenario's bonus-prestige file (.ppt): any text, read as the start of a side's
// turn reads it, for nations of several sides.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/commands/objectives.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "platform/files/text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace game;
  NationCount = 4;
  RedimRelationTables();
  Prestige.Redim(platform::basic::Dim(0, NationCount));
  for (int n = 1; n <= NationCount; ++n) NationSide(n) = static_cast<uint8_t>(n <= 2 ? 1 : 2);
  for (int16_t turn : {1, 5}) {
    for (int16_t side : {1, 2}) {
      TurnNumber = turn;
      CurSide = side;
      platform::files::TextInput in;
      in.OpenText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.ppt");
      ApplyBonusPrestige(in);
    }
  }
  return 0;
}

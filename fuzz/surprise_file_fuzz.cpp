// The scenario's surprise file (.spr): any text, read item by item up to its end mark.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/rules/turn_rules.h"
#include "platform/files/text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::files::TextInput in;
  in.OpenText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.spr");
  (void)game::CountSurpriseTriggers(in);
  return 0;
}

// The command-bar tooltip file trzlabel.txt: at most 32 items are taken.

#include <string>

#include "fuzz/fuzz_support.h"
#include "game/view/main_window.h"
#include "platform/files/text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::files::TextInput in;
  in.OpenText(std::string(trz::fuzz::AsText(data, size)), "trzlabel.txt");
  if (game::ReadTooltipItems(in).size() > 32) __builtin_trap();
  return 0;
}

// The scenario description file (.txt beside a scenario): any text, read into the
// title screen's six description lines.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/setup/title_window.h"
#include "platform/files/text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::files::TextInput in;
  in.OpenText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  game::ReadScenarioDescription(in);
  return 0;
}

// The campaign file (.cam): any text, searched for the entries of two scenarios.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/setup/campaign_file.h"
#include "platform/files/text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const char* scenario : {"duel.scn", "x.scn"}) {
    platform::files::TextInput in;
    in.OpenText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.cam");
    game::CampaignRecord record;
    game::FindCampaignRecord(in, scenario, record);
  }
  return 0;
}

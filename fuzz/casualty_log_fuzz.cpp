// The loss log of a side ("<side> .log"), which the casualty viewer reads back: any
// bytes give whole 26-byte records and ignore a trailing partial one, and every record
// makes an entry of the viewer's list whatever its nation number.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/combat/losses.h"
#include "game/screens/casualty_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto records = game::ParseCasualtyLog(bytes);
  if (records.size() != size / game::kCasualtyRecordBytes) std::abort();
  for (const auto& r : records)
    if (r.name.size() != 20 || game::CasualtyEntryText(r.nation, r.name, r.col, r.row).empty()) std::abort();
  return 0;
}

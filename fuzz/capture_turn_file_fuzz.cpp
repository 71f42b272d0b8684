// The capture-turn file of a scenario ("\ai\<scenario>"): word k is the earliest turn in
// which objective k fell in earlier games. Any bytes read as the computer's first-turn
// purchase plan reads them (entries past the end are 0, a trailing odd byte is the low
// half of its word), and a capture updates an entry to the earlier turn in place.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/world/game_state.h"
#include "game/world/world_objectives.h"
#include "platform/files/file_numbers.h"

namespace {

constexpr int kCaptureTurnFileNumber = 18;
// Entries checked: every word of a small file and a few past its end.
constexpr int kMostEntries = 64;

// Word k as the file's bytes hold it: little-endian at 1-based position 2k.
int16_t WordAt(const std::string& bytes, int k) {
  if (k < 1) return 0;
  const std::size_t low = 2 * static_cast<std::size_t>(k) - 1;
  const auto byte = [&](std::size_t i) {
    return i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0;
  };
  return static_cast<int16_t>(byte(low) | (byte(low + 1) << 8));
}

int16_t ReadEntry(int k) {
  if (!platform::files::OpenBinary(kCaptureTurnFileNumber, game::CaptureTurnFilePath()))
    std::abort();
  const int16_t w = game::ReadAIFileWord(k);
  platform::files::Close(kCaptureTurnFileNumber);
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::ScratchInstall();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  game::ScenarioFile = "fuzz.scn";
  trz::fuzz::PutFile("ai/fuzz.scn", bytes);
  game::TurnNumber = static_cast<int16_t>(size > 0 ? 1 + data[0] % 64 : 1);
  const int entries = std::min<int>(kMostEntries, static_cast<int>(size / 2) + 3);

  // The plan's reading: the file stays open as file 18 while every entry is read.
  if (!platform::files::OpenBinary(kCaptureTurnFileNumber, game::CaptureTurnFilePath()))
    std::abort();
  for (int k = -1; k <= entries; ++k)
    if (game::ReadAIFileWord(k) != WordAt(bytes, k)) std::abort();
  platform::files::Close(kCaptureTurnFileNumber);
  // Without the file open, no entry is read.
  if (game::ReadAIFileWord(1) != 0) std::abort();

  // A capture keeps the earlier of the stored turn and this one; no stored turn (0, or
  // a negative entry) takes this one.
  for (int k = 1; k <= entries; ++k) {
    const int16_t before = WordAt(bytes, k);
    game::UpdateCaptureTurn(k);
    const int16_t expected = before <= 0 || before > game::TurnNumber ? game::TurnNumber : before;
    if (ReadEntry(k) != expected) std::abort();
  }
  trz::fuzz::EndInput();
  return 0;
}

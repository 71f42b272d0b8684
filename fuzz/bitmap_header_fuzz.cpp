// The header of a tile sheet read for its height (ReadBitmapSize): any bytes give a
// row count, and the file is left as it was.

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/commands/question_window.h"
#include "game/view/bitmap_resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = trz::fuzz::ProcessTempPath("trz_bitmap_header_fuzz.bmp");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  game::ReadBitmapSize(file.string());
  if (std::filesystem::file_size(file) != size) __builtin_trap();
  (void)game::DialogMode;
  return 0;
}

// The map editor's reader of the copy buffer "copybuff.dat": any bytes end in a block
// of the size it claims or the reader's message.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mapeditor/document/copy_paste.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mapeditor::TileBlock block;
  std::string error;
  if (mapeditor::ParseCopyBuffer(bytes, block, error)) {
    if (block.tiles.Bytes().size() != 2u * (block.w + 1) * (block.h + 1)) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}

#pragma once
// Edit, "Copy" and "Paste": a marked block of hex tiles is kept in "\copybuff.dat" of
// the program folder (the block's width and height less one, then its tile numbers,
// column offset fastest, all signed 16-bit) and pasted with its top-left hex on the
// current hex, in this map or in another one opened later.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/basic/array.h"

namespace mapeditor {

inline constexpr std::string_view kCopyBufferPath = "\\copybuff.dat";

// A block of tiles: (i, j) for i = 0 to w, j = 0 to h.
struct TileBlock {
  int16_t w = 0;
  int16_t h = 0;
  platform::basic::Array<int16_t> tiles;
};

// The bytes of the copy buffer for the marked block (hex (0, 0) alone when no block
// is marked).
std::string CopyBufferBytes();
// Reads copy-buffer bytes. False, with a message naming the file, when the sizes are
// negative, larger than any map, or promise more tiles than the bytes hold.
bool ParseCopyBuffer(std::string_view bytes, TileBlock& block, std::string& error);
// Writes the block's tiles onto the map with its top-left entry at (col, row); entries
// right of or below the map are left out.
void PasteBlock(const TileBlock& block, int col, int row);
// Copies the marked block (hex (0, 0) alone when no block is marked) within the map so
// that its top-left hex lands on (col, row); the copy reads the map as it writes it.
void CopyBlockWithinMap(int col, int row);

}  // namespace mapeditor

/*
 * Copies blocks of hex tiles, either through the bytes of a copy buffer or directly within the
 * map. CopyBufferBytes writes the marked block, ParseCopyBuffer checks such bytes and turns them
 * into a TileBlock, and PasteBlock puts that on the map. The two byte functions must agree on
 * sizes less one and on row-by-row tile order.
 */
#include "mapeditor/document/copy_paste.h"

#include <algorithm>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/little_endian.h"
#include "mapeditor/document/map_format.h"
#include "platform/files/install_folder.h"

namespace mapeditor {

namespace {

// A corner that is not set counts as hex 0, so that Copy without a block copies hex
// (0, 0) alone.
int Corner(int16_t v) {
  return v == kBlockUnset ? 0 : v;
}

}  // namespace

std::string CopyBufferBytes() {
  const int c0 = Corner(BlockMinCol), c1 = Corner(BlockMaxCol);
  const int r0 = Corner(BlockMinRow), r1 = Corner(BlockMaxRow);
  std::string out;
  PutInt16(out, c1 - c0);
  PutInt16(out, r1 - r0);
  // A hex off the map is written as tile 0, so the tile count still fits the sizes.
  for (int y = r0; y <= r1; ++y)
    for (int x = c0; x <= c1; ++x) PutInt16(out, OnMap(x, y) ? HexTile(x, y) : 0);
  return out;
}

bool ParseCopyBuffer(std::string_view bytes, TileBlock& block, std::string& error) {
  const std::string name(kCopyBufferPath);
  if (bytes.size() < 4) {
    error = "The copy buffer " + name + " is too short.";
    return false;
  }
  const int w = Int16At(bytes, 0), h = Int16At(bytes, 2);
  if (w < 0 || h < 0 || w > kMaxMapIndex || h > kMaxMapIndex) {
    error = "The copy buffer " + name + " holds an impossible block size.";
    return false;
  }
  const std::size_t count = static_cast<std::size_t>(w + 1) * static_cast<std::size_t>(h + 1);
  // Sizes 2 and 1 mean 3 * 2 = 6 tiles, so at least 16 bytes; extra bytes are ignored. The block
  // is first written after this test, so a refused buffer leaves it unchanged.
  if (bytes.size() < 4 + 2 * count) {
    error = "The copy buffer " + name + " ends before its last tile.";
    return false;
  }
  block.w = static_cast<int16_t>(w);
  block.h = static_cast<int16_t>(h);
  block.tiles.Redim(basic::Dim(0, w), basic::Dim(0, h));
  for (int j = 0; j <= h; ++j)
    for (int i = 0; i <= w; ++i)
      block.tiles(i, j) = Int16At(bytes, 4 + 2 * (static_cast<std::size_t>(j) * (w + 1) + i));
  return true;
}

void PasteBlock(const TileBlock& block, int col, int row) {
  for (int i = 0; i <= block.w; ++i)
    for (int j = 0; j <= block.h; ++j) {
      const int x = col + i, y = row + j;
      if (OnMap(x, y)) HexTile(x, y) = block.tiles(i, j);
    }
}

void CopyBlockWithinMap(int col, int row) {
  const int c0 = Corner(BlockMinCol), c1 = Corner(BlockMaxCol);
  const int r0 = Corner(BlockMinRow), r1 = Corner(BlockMaxRow);
  const int dx = col - c0, dy = row - r0;
  // Tiles already written can be read again when the areas overlap: columns 2 to 4 copied one
  // column right leave column 2's tiles in columns 3 to 5. A copy to the left reads each tile
  // before overwriting it.
  for (int x = c0; x <= c1; ++x)
    for (int y = r0; y <= r1; ++y)
      if (OnMap(x + dx, y + dy) && OnMap(x, y)) HexTile(x + dx, y + dy) = HexTile(x, y);
}

}  // namespace mapeditor

/*
 * Reads a map layout that has no text header into the same MapFileContents that ParseMapFile
 * fills. Two 16-bit sizes come first, then a nine-byte record per hex, then the ownership pairs,
 * the deployment hexes and the land masses as separate blocks. Hexes run down one column after
 * another, and the offsets derive from the hex number i and the hex count n.
 */
#include "mapeditor/document/old_map_layout.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/little_endian.h"
#include "mapeditor/document/objective_list.h"

namespace mapeditor {

namespace {

constexpr int kHeaderBytes = 4;
constexpr int kHexRecordBytes = 9;
// Hex record, two ownership bytes, deployment and land mass.
constexpr int kBytesPerHex = kHexRecordBytes + 2 + 2 + 2;
constexpr int kSideLayers = 6;

uint8_t ByteAt(std::string_view bytes, std::size_t at) {
  return static_cast<uint8_t>(bytes[at]);
}

}  // namespace

bool ParseOldMapFile(std::string_view bytes, std::string_view name, MapFileContents& out,
                     std::string& error) {
  if (bytes.size() < kHeaderBytes) {
    error = "The map " + std::string(name) + " is too short to be a map.";
    return false;
  }
  const int w = Int16At(bytes, 0), h = Int16At(bytes, 2);
  if (w < 0 || h < 0 || w > kMaxMapIndex || h > kMaxMapIndex) {
    error = "The map " + std::string(name) + " gives an impossible map size.";
    return false;
  }
  const std::size_t n = static_cast<std::size_t>(w + 1) * static_cast<std::size_t>(h + 1);
  if (bytes.size() < kHeaderBytes + kBytesPerHex * n) {
    error = "The map " + std::string(name) + " ends before its last hex.";
    return false;
  }
  // Reset only after the checks, so a refused file leaves out untouched; version stays 0 and
  // hasObjectives false.
  out = MapFileContents();
  out.maxCol = static_cast<int16_t>(w);
  out.maxRow = static_cast<int16_t>(h);
  const basic::Dim cols(0, w), rows(0, h);
  out.layers.Redim(cols, rows, basic::Dim(0, kSideLayers));
  out.tiles.Redim(cols, rows);
  out.owners.Redim(cols, rows, basic::Dim(0, 1));
  out.deployment.Redim(cols, rows);
  out.landmass.Redim(cols, rows);
  std::size_t i = 0;
  for (int x = 0; x <= w; ++x)
    for (int y = 0; y <= h; ++y, ++i) {
      // With w = 1 and h = 2, n is 6; hex (1, 0) has i = 3, so its record starts at byte 31 and
      // its ownership pair at 4 + 54 + 6 = 64.
      const std::size_t at = kHeaderBytes + kHexRecordBytes * i;
      for (int k = 0; k <= kSideLayers; ++k) out.layers(x, y, k) = ByteAt(bytes, at + k);
      const int stored = out.layers(x, y, 0);
      // Cities and ports get a road link on all six sides, whatever side bytes their record holds.
      if (stored == kTerrainCity || stored == kTerrainPort)
        for (int k = 1; k <= kSideLayers; ++k) out.layers(x, y, k) = kRoadLink;
      out.tiles(x, y) = Int16At(bytes, at + 7);
      out.owners(x, y, 0) = ByteAt(bytes, kHeaderBytes + 9 * n + 2 * i);
      out.owners(x, y, 1) = ByteAt(bytes, kHeaderBytes + 9 * n + 2 * i + 1);
      out.deployment(x, y) = Int16At(bytes, kHeaderBytes + 11 * n + 2 * i);
      out.landmass(x, y) = Int16At(bytes, kHeaderBytes + 13 * n + 2 * i);
    }
  return true;
}

}  // namespace mapeditor

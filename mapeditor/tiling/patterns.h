#pragma once
// Neighbour keys and pattern files of the automatic tile choice.
//
// Every tile choice looks at the six neighbours of a hex clockwise from the north
// (positions 1..6 = directions 5, 6, 1, 2, 3, 4) and turns them into keys:
//  - a terrain key: digit p when the neighbour at position p matches, else "0";
//  - a tile list: the linked neighbours' tile numbers joined by "-" (0 when unlinked);
//  - a link mask: "1"/"0" per position, joined by "-" except in the tile family.
// Terrain pattern files hold three-digit tile numbers, one per CR LF line; tile pattern
// files hold "tilelist,tile" records ended by a "-1" line.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mapeditor {

// How a family treats neighbours: "from 1" treats column 0 and row 0 as off the map.
enum class EdgeRule { From0, From1 };

// The neighbour at position p (1..6, clockwise from north) of (x, y).
void NeighbourAt(int x, int y, int position, int& nx, int& ny);
bool OnMapFrom(int x, int y, EdgeRule rule);

// Terrain keys of the four terrain families for the selected terrain t.
std::string TerrainKey(int x, int y, int t);

struct TileListKey {
  std::string list;  // e.g. 17-0-0-203-0-0
  std::string mask;  // e.g. 1-0-0-1-0-0 (or 100100 without separators)
};
// Builds the tile list and link mask; `linked` decides for a neighbour on the map.
TileListKey BuildTileList(int x, int y, EdgeRule rule, bool mask_separators,
                          const std::function<bool(int nx, int ny)>& linked);

// The families' link rules (t is the selected tile's terrain where a rule uses it).
enum class Family {
  TileReading, TileMemorising, RoadReading, RoadMemorising, BridgeReading,
  BridgeMemorising, RiverReading, RiverMemorising, ForestReading, ForestMemorising
};
TileListKey FamilyKey(Family family, int x, int y, int t);

// Terrain code as two digits: 5 -> "05".
std::string TwoDigits(int t);

// ---- Terrain pattern files ----
// Tile numbers of the lines of a terrain pattern file's bytes (five bytes a line).
std::vector<int16_t> ParseTerrainPatternLines(std::string_view bytes);

// ---- Tile pattern files ----
struct TilePatternRecord {
  std::string list;
  std::string tile;  // kept as read so that a rewrite passes it on unchanged
  bool operator==(const TilePatternRecord&) const = default;
};
// The records before the end marker; a file without end marker ends at its last
// complete record.
std::vector<TilePatternRecord> ParseTilePatternRecords(std::string_view bytes);
// One record as a line of a tile pattern file, each item written so that the reader
// gives it back unchanged; and a whole file: the records, then the end marker.
std::string TilePatternLine(const TilePatternRecord& record);
std::string TilePatternText(const std::vector<TilePatternRecord>& records);
// Number of a tile item as a 16-bit integer (0 for text that is no number).
int16_t TileNumberOf(std::string_view item);

// The first record with tile list `list` whose tile passes `accept` (any when empty).
std::optional<int16_t> SearchTilePatternFile(const std::string& path, const std::string& list,
                                             const std::function<bool(int tile)>& accept = {});

// Rewrite filters of a memorising family.
enum class RewriteFamily { Tile, Road, River };  // River also serves bridges and forests
// Memorises tile T under list L in the file at `path` through "\mapedit\temp.txt".
// first_content is written when the file is missing; hex_terrain is the memorised
// hex's terrain (used by the river-like families).
void RewriteTilePatternFile(const std::string& path, const std::string& list, int tile,
                            RewriteFamily family, const std::string& first_content,
                            int hex_terrain);

// Whole file as bytes ("" when missing); writes replace the file.
std::string ReadPatternFile(const std::string& path);
void WritePatternFile(const std::string& path, const std::string& bytes);
void MakeFolder(const std::string& path);

}  // namespace mapeditor

/*
 * Picks tiles that fit their surroundings and learns such choices from maps already drawn. Pattern
 * files under the mapedit folder are the memory: the memorising functions build a key for a hex
 * and file its tile under it, and the lookups build a reading key and search the same folders. A
 * result of -1 means no suitable tile, and the redraw loops then leave the hex as it was.
 * SelectedTile is a hidden input almost everywhere, since its terrain shapes the keys and often
 * the folder, so loops over the map usually set it before each call.
 */
#include "mapeditor/tiling/auto_tiling.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/patterns.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"

namespace mapeditor {

namespace files = platform::files;

// Swaps SelectedTile for a random tile of the same terrain. When the table is missing, empty or
// unreadable, or names a tile beyond the sheet, the selection stays as it was.
void randomtile() {
  char name[32];
  std::snprintf(name, sizeof name, "\\mapedit\\%03d.rnd", TerrainOfTile(SelectedTile));
  files::BinaryFile f;
  if (!files::Exists(name) || !f.OpenReadOnly(name)) return;
  // A record is three digits and a line break, five bytes, and an incomplete last record is not
  // counted. With 15 bytes there are 3 records; a draw of 0.5 gives k = Int(1.5) = 1, and the
  // digits are read from position 1 + 5 = 6, as file positions count from 1.
  const int64_t records = f.Lof() / 5;
  if (records <= 0) return;
  const int64_t k = static_cast<int64_t>(
      platform::basic::Int(static_cast<double>(records) * platform::basic::Rnd()));
  const std::string digits = f.GetBytes(1 + 5 * k, 3);
  int tile = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return;
    tile = tile * 10 + (c - '0');
  }
  if (TileTerrain.IsAllocated() && tile <= TileTerrain.UBound())
    SelectedTile = static_cast<int16_t>(tile);
}

namespace {

// Starting texts for pattern files. The quoted marker goes into a file that a lookup creates; the
// plain one is passed on when tile and road patterns are memorised, and the placeholder version
// for rivers, bridges and forests.
const std::string kEndMarker = "-1\r\n";
const std::string kQuotedEndMarker = "\"-1\"\r\n";
const std::string kPlaceholderAndEnd = "0-0-0-0-0-0,0\r\n-1\r\n";

std::string TerrainFolder(int t) {
  return "\\mapedit\\t" + TwoDigits(t) + "\\";
}
std::string TileFolder(int t) {
  return "\\mapedit\\tilep" + TwoDigits(t) + "\\";
}

// A reader's lookup of a tile pattern file it creates (empty) when missing.
std::optional<int16_t> SearchCreating(const std::string& path, const std::string& list) {
  // A file created here holds nothing but the end marker, so there is no point in searching it.
  if (!files::Exists(path)) {
    WritePatternFile(path, kQuotedEndMarker);
    return std::nullopt;
  }
  return SearchTilePatternFile(path, list);
}

// A random line of a terrain pattern file, or nothing when the file is missing or empty.
std::optional<int16_t> RandomLine(const std::string& path, std::vector<int16_t>* lines_read) {
  if (!files::Exists(path)) return std::nullopt;
  const std::string bytes = ReadPatternFile(path);
  const auto lines = ParseTerrainPatternLines(bytes);
  // The draw uses the byte count at five bytes a line, not the parsed lines. A file of 20 bytes
  // has n = 4, and a draw of 0.6 gives Int(2.4) + 1 = 3, the third line.
  const int n = static_cast<int>(bytes.size() / 5);
  const int k =
      static_cast<int>(platform::basic::Int(static_cast<double>(n) * platform::basic::Rnd())) + 1;
  if (lines.empty()) return std::nullopt;
  // The parser can return fewer lines than the byte count suggests; the draw is then cut back to
  // the last parsed line.
  const int last = std::min<int>(k, static_cast<int>(lines.size()));
  // The caller gets the lines up to and including the drawn one, not the whole file.
  if (lines_read) lines_read->assign(lines.begin(), lines.begin() + last);
  return lines[last - 1];
}

// Leaves rethex untouched when no line is found, unlike the lookups below, which reset it to -1
// first. The caller must therefore pass in -1 if it wants to detect a miss.
void TerrainPattern(int16_t x, int16_t y, int16_t& rethex) {
  const int t = TerrainOfTile(SelectedTile);
  if (auto tile = RandomLine(TerrainFolder(t) + TerrainKey(x, y, t) + ".txt", nullptr))
    rethex = *tile;
}

void TilePattern(int16_t x, int16_t y, int16_t& rethex) {
  rethex = -1;
  const int t = TerrainOfTile(SelectedTile);
  const TileListKey key = FamilyKey(Family::TileReading, x, y, t);
  MakeFolder(TileFolder(t));
  if (auto tile = SearchCreating(TileFolder(t) + key.mask + ".txt", key.list)) rethex = *tile;
  // A remembered tile counts only while it still has the selected terrain, since terrain codes can
  // change after a pattern was stored.
  if (rethex >= 0 && rethex <= TileCount && TerrainOfTile(rethex) != t) rethex = -1;
  if (rethex > TileCount) rethex = -1;
}

void CheckBridges(int16_t x, int16_t y, int16_t& rethex) {
  rethex = -1;
  const TileListKey key = FamilyKey(Family::BridgeReading, x, y, TerrainOfTile(SelectedTile));
  if (auto tile = SearchCreating("\\mapedit\\bridgepatterns\\" + key.mask + ".txt", key.list))
    rethex = *tile;
  // With no pattern found, the lowest-numbered river tile that carries a road serves as the
  // bridge; the result stays -1 only when the sheet has none.
  if (rethex == -1)
    for (int i = 0; i <= TileCount; ++i)
      if (TerrainOfTile(i) == 2 && RoadMarkOfTile(i) == 1) {
        rethex = static_cast<int16_t>(i);
        break;
      }
}

void CheckRivers(int16_t x, int16_t y, int16_t& rethex) {
  rethex = -1;
  const TileListKey key = FamilyKey(Family::RiverReading, x, y, TerrainOfTile(SelectedTile));
  if (auto tile = SearchCreating("\\mapedit\\riverpatterns\\" + key.mask + ".txt", key.list))
    rethex = *tile;
  // A tile with a road mark would put a bridge where no road runs, so it is refused. There is no
  // substitute tile here, unlike for bridges.
  if (rethex >= 0 && RoadMarkOfTile(rethex) == 1) rethex = -1;
}

// Common path of the memorising functions. The key is built from the selected tile's terrain, not
// from that of the tile being stored, so the caller has to select a suitable tile beforehand.
void WriteFamily(int16_t x, int16_t y, int16_t tile, Family family, const std::string& folder,
                 RewriteFamily rewrite, const std::string& first) {
  const TileListKey key = FamilyKey(family, x, y, TerrainOfTile(SelectedTile));
  // A road key with 0 in all six places describes no connection, so it is not stored.
  if (family == Family::RoadMemorising && key.list == "0-0-0-0-0-0") return;
  MakeFolder(folder);
  RewriteTilePatternFile(folder + key.mask + ".txt", key.list, tile, rewrite, first,
                         HexLayers(x, y, 0));
}

}  // namespace

void SavePattern(int16_t x, int16_t y, int16_t tile) {
  WriteFamily(x, y, tile, Family::TileMemorising, TileFolder(TerrainOfTile(SelectedTile)),
              RewriteFamily::Tile, kEndMarker);
}

void NewRiverPattern(int16_t x, int16_t y, int16_t tile) {
  WriteFamily(x, y, tile, Family::RiverMemorising, "\\mapedit\\riverpatterns\\",
              RewriteFamily::River, kPlaceholderAndEnd);
}

void NewBridgePattern(int16_t x, int16_t y, int16_t tile) {
  WriteFamily(x, y, tile, Family::BridgeMemorising, "\\mapedit\\bridgepatterns\\",
              RewriteFamily::River, kPlaceholderAndEnd);
}

// The selected tile's terrain picks the folder: roads over river, lake or canal are filed with the
// bridges.
void NewRoadPattern(int16_t x, int16_t y, int16_t tile) {
  const std::string folder = IsWaterTerrain(TerrainOfTile(SelectedTile))
                                 ? "\\mapedit\\bridgepatterns\\"
                                 : "\\mapedit\\roadpatterns\\";
  WriteFamily(x, y, tile, Family::RoadMemorising, folder, RewriteFamily::Road, kEndMarker);
}

void NewForestPattern(int16_t x, int16_t y, int16_t tile) {
  if (TerrainOfTile(tile) != kTerrainForest) return;
  WriteFamily(x, y, tile, Family::ForestMemorising, "\\mapedit\\forestpatterns\\",
              RewriteFamily::River, kPlaceholderAndEnd);
}

// Sorts by the terrain of the tile itself. Plain tiles are not memorised, and water tiles split on
// the road mark into bridges and rivers.
void NewPattern(int16_t x, int16_t y, int16_t tile) {
  const int t = TerrainOfTile(tile);
  if (t == kTerrainPlain) return;
  if (IsWaterTerrain(t)) {
    if (RoadMarkOfTile(tile) == 1)
      NewBridgePattern(x, y, tile);
    else
      NewRiverPattern(x, y, tile);
    return;
  }
  SavePattern(x, y, tile);
}

// The terrain stored in the hex, not that of the selected tile, decides whether this is a bridge,
// and it also limits the search to tiles of that same terrain. A missing road file is simply a
// miss and is not created.
void CheckRoads(int16_t x, int16_t y, int16_t& result) {
  const int h = HexLayers(x, y, 0);
  if (IsWaterTerrain(h)) {
    CheckBridges(x, y, result);
    return;
  }
  result = -1;
  const TileListKey key = FamilyKey(Family::RoadReading, x, y, TerrainOfTile(SelectedTile));
  const std::string path = "\\mapedit\\roadpatterns\\" + key.mask + ".txt";
  if (!files::Exists(path)) return;
  if (auto tile =
          SearchTilePatternFile(path, key.list, [h](int t) { return TerrainOfTile(t) == h; }))
    result = *tile;
}

// Like the road lookup it accepts only tiles of the hex's own terrain, but a missing file is
// created with just the end marker.
void CheckForests(int16_t x, int16_t y, int16_t& result) {
  result = -1;
  const int h = HexLayers(x, y, 0);
  const TileListKey key = FamilyKey(Family::ForestReading, x, y, TerrainOfTile(SelectedTile));
  const std::string path = "\\mapedit\\forestpatterns\\" + key.mask + ".txt";
  if (!files::Exists(path)) {
    WritePatternFile(path, kQuotedEndMarker);
    return;
  }
  if (auto tile =
          SearchTilePatternFile(path, key.list, [h](int t) { return TerrainOfTile(t) == h; }))
    result = *tile;
}

// Chooses a tile for one hex by the selected tile's terrain. The result must come in as -1:
// several branches write it only on success, and the fallbacks to TilePattern run only while it is
// still -1.
void AutoDrawTile(int16_t x, int16_t y, int16_t& result) {
  const int t = TerrainOfTile(SelectedTile);
  const std::string folder = TerrainFolder(t);
  MakeFolder(folder);
  // These terrains use only their terrain pattern file; without a line there, the result is left
  // alone.
  if (t == kTerrainSea || t == kTerrainCity || t == kTerrainPort) {
    if (auto tile = RandomLine(folder + TerrainKey(x, y, t) + ".txt", nullptr)) result = *tile;
  } else if (IsWaterTerrain(t)) {
    // The tile now lying on the hex decides between bridge and river, so an existing crossing
    // stays a crossing.
    if (RoadMarkOfTile(HexTile(x, y)) == 1)
      CheckBridges(x, y, result);
    else
      CheckRivers(x, y, result);
  } else if (t == kTerrainForest) {
    TerrainPattern(x, y, result);
    if (result == -1) TilePattern(x, y, result);
  } else {
    const std::string path = folder + TerrainKey(x, y, t) + ".txt";
    std::vector<int16_t> read;
    if (auto tile = RandomLine(path, &read)) {
      // Only the lines up to the drawn one are checked. If the second of three lines is drawn, a
      // foreign tile in the third goes unnoticed until a later draw reaches it.
      for (int16_t line : read)
        if (TerrainOfTile(line) != t) {
          // A line of another terrain is dropped from the file rather than losing
          // every other line with it; the call gives no tile this time.
          std::string kept;
          // The file is read again because the checked list stops at the drawn line; writing that
          // list back would lose the lines after it.
          for (int16_t keep : ParseTerrainPatternLines(ReadPatternFile(path)))
            if (TerrainOfTile(keep) == t) {
              char buf[16];
              std::snprintf(buf, sizeof buf, "%03d\r\n", keep);
              kept += buf;
            }
          if (kept.empty())
            files::Kill(path);
          else
            WritePatternFile(path, kept);
          result = -1;
          return;
        }
      result = *tile;
    }
    if (result == -1) TilePattern(x, y, result);
  }
  if (result > TileCount) result = -1;
}

void MemoriseAreaPatterns() {
  const int x0 = ViewTopLeftCol;
  const int x1 = std::min<int>(x0 + ViewColSpan, MapMaxCol);
  const int y0 = ViewTopLeftRow;
  const int y1 = std::min<int>(y0 + ViewRowSpan, MapMaxRow);
  // The tile family files a tile under the selected tile's terrain, so each forest hex
  // is memorised with its own tile selected; the palette's tile comes back after.
  const int16_t keep = SelectedTile;
  // The view can begin before column or row 0 or reach past the map, so both ends are clipped to
  // hexes that exist.
  for (int x = std::max(x0, 0); x <= x1; ++x)
    for (int y = std::max(y0, 0); y <= y1; ++y)
      if (HexLayers(x, y, 0) == kTerrainForest) {
        SelectedTile = HexTile(x, y);
        NewPattern(static_cast<int16_t>(x), static_cast<int16_t>(y), HexTile(x, y));
      }
  SelectedTile = keep;
}

// Gives inclusive bounds, either the whole map or the visible part clipped to it. If the view lies
// wholly outside the map, a last value falls below its first and the callers' loops do nothing.
void DefaultArea(int& c0, int& c1, int& r0, int& r1) {
  if (DefaultAreaWholeMap == kOn) {
    c0 = 0;
    r0 = 0;
    c1 = MapMaxCol;
    r1 = MapMaxRow;
    return;
  }
  c0 = std::max<int>(ViewTopLeftCol, 0);
  r0 = std::max<int>(ViewTopLeftRow, 0);
  c1 = std::min<int>(ViewTopLeftCol + ViewColSpan, MapMaxCol);
  r1 = std::min<int>(ViewTopLeftRow + ViewRowSpan, MapMaxRow);
}

void AutoRedrawRoads() {
  int c0, c1, r0, r1;
  DefaultArea(c0, c1, r0, r1);
  AutoTileOn = kOn;
  for (int x = c0; x <= c1; ++x)
    for (int y = r0; y <= r1; ++y)
      if (RoadMarkOfTile(HexTile(x, y)) == 1) {
        int16_t result = -1;
        // CheckRoads builds its key from the selected tile's terrain, so the hex's own tile is
        // selected first. The selection is not restored: after the loop it is the last road tile
        // visited.
        SelectedTile = HexTile(x, y);
        CheckRoads(static_cast<int16_t>(x), static_cast<int16_t>(y), result);
        if (result > -1) HexTile(x, y) = result;
      }
}

void AutoRedrawTerrain(const std::function<void(int column, int rowAfter)>& afterColumn) {
  int c0, c1, r0, r1;
  DefaultArea(c0, c1, r0, r1);
  AutoTileOn = kOn;
  for (int x = c0; x <= c1; ++x) {
    for (int y = r0; y <= r1; ++y)
      if (HexLayers(x, y, 0) != kTerrainPlain) {
        int16_t result = -1;
        SelectedTile = HexTile(x, y);
        AutoDrawTile(static_cast<int16_t>(x), static_cast<int16_t>(y), result);
        if (result > -1) HexTile(x, y) = result;
      }
    // The callback receives the row after the last one, as a finished loop counter would hold: for
    // rows 0 to 30 it gets 31.
    if (afterColumn) afterColumn(x, r1 + 1);
  }
}

void AutoRedrawForests() {
  // AutoDrawTile takes the terrain from the selection, so the first forest tile of the sheet is
  // selected. Once is enough, because only forest hexes are visited below.
  for (int t = 0; t <= TileCount; ++t)
    if (TerrainOfTile(t) == kTerrainForest) {
      SelectedTile = static_cast<int16_t>(t);
      break;
    }
  int c0, c1, r0, r1;
  DefaultArea(c0, c1, r0, r1);
  AutoTileOn = kOn;
  for (int x = c0; x <= c1; ++x)
    for (int y = r0; y <= r1; ++y)
      if (HexLayers(x, y, 0) == kTerrainForest) {
        int16_t result = -1;
        AutoDrawTile(static_cast<int16_t>(x), static_cast<int16_t>(y), result);
        if (result > -1) HexTile(x, y) = result;
      }
}

void MemoriseRoadPatterns(const std::function<void(int column)>& afterColumn) {
  for (int x = 0; x <= MapMaxCol; ++x) {
    for (int y = 0; y <= MapMaxRow; ++y) {
      const int h = HexLayers(x, y, 0);
      // Cities, airfields and ports are memorised even when their tile has no road mark.
      if (h == kTerrainCity || h == kTerrainAirfield || h == kTerrainPort ||
          RoadMarkOfTile(HexTile(x, y)) == 1) {
        SelectedTile = HexTile(x, y);
        NewRoadPattern(static_cast<int16_t>(x), static_cast<int16_t>(y), HexTile(x, y));
      }
    }
    if (afterColumn) afterColumn(x);
  }
}

void MemoriseRiverPatterns() {
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y)
      if (IsWaterTerrain(HexLayers(x, y, 0)))
        NewRiverPattern(static_cast<int16_t>(x), static_cast<int16_t>(y), HexTile(x, y));
}

void MemoriseMapPatterns() {
  // Saved before the road pass, which changes the selection too.
  const int16_t keep = SelectedTile;
  MemoriseRoadPatterns();
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) {
      SelectedTile = HexTile(x, y);
      // Road tiles were handled by the road pass above, so this pass leaves them out. A forest hex
      // can be stored twice, once by its tile's terrain and once among the forest patterns.
      if (RoadMarkOfTile(SelectedTile) != 1)
        NewPattern(static_cast<int16_t>(x), static_cast<int16_t>(y), HexTile(x, y));
      if (HexLayers(x, y, 0) == kTerrainForest)
        NewForestPattern(static_cast<int16_t>(x), static_cast<int16_t>(y), HexTile(x, y));
    }
  SelectedTile = keep;
}

}  // namespace mapeditor

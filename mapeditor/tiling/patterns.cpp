/*
 * Turns the surroundings of a hex into text keys and keeps the files in which tiles are filed
 * under those keys. FamilyKey picks a link rule and BuildTileList applies it to the six
 * neighbours; the resulting list is what SearchTilePatternFile looks for and
 * RewriteTilePatternFile stores. Lists are compared as plain text, so choosing and memorising
 * depend on the same neighbour order and separators. Nothing is cached: each search or rewrite
 * reads and parses the whole file again.
 */
#include "mapeditor/tiling/patterns.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "platform/files/paths.h"

namespace mapeditor {

namespace files = platform::files;

namespace {

int MapTerrain(int x, int y) {
  return HexLayers(x, y, 0);
}
int TileTerrainAt(int x, int y) {
  return TerrainOfTile(HexTile(x, y));
}
// Goes by the tile shown, not by the road links stored on the hex's sides.
bool HoldsRoadTile(int x, int y) {
  return RoadMarkOfTile(HexTile(x, y)) == 1;
}

}  // namespace

// Position 4, the south, becomes direction 2, the opposite of the north's 5. Slot 0 only fills the
// table, so positions must be 1 to 6. Changing the order would make the keys in existing pattern
// files unfindable.
void NeighbourAt(int x, int y, int position, int& nx, int& ny) {
  static constexpr int kDirection[7] = {0, 5, 6, 1, 2, 3, 4};
  nx = x;
  ny = y;
  AdjacentHex(nx, ny, kDirection[position]);
}

bool OnMapFrom(int x, int y, EdgeRule rule) {
  const int lo = rule == EdgeRule::From0 ? 0 : 1;
  return x >= lo && y >= lo && x <= MapMaxCol && y <= MapMaxRow;
}

// The key always has six characters: a forest hex with forest at positions 1 and 4 gives "100400".
// City and port do not match alike: a city accepts a port, but a port accepts only terrain 0 and
// other ports.
std::string TerrainKey(int x, int y, int t) {
  std::string key;
  for (int p = 1; p <= 6; ++p) {
    int nx, ny;
    NeighbourAt(x, y, p, nx, ny);
    bool match;
    if (t == kTerrainSea) {
      // The sea runs on past the map's edge, and column 0 and row 0 count as edge.
      match = !OnMapFrom(nx, ny, EdgeRule::From1) || MapTerrain(nx, ny) == 0 ||
              MapTerrain(nx, ny) == kTerrainPort;
    } else if (!OnMapFrom(nx, ny, EdgeRule::From0)) {
      match = false;
    } else {
      const int n = MapTerrain(nx, ny);
      if (t == kTerrainCity)
        match = n == kTerrainCity || n == kTerrainPort;
      else if (t == kTerrainPort)
        match = n == 0 || n == kTerrainPort;
      else
        match = n == t;
    }
    key += match ? static_cast<char>('0' + p) : '0';
  }
  return key;
}

TileListKey BuildTileList(int x, int y, EdgeRule rule, bool mask_separators,
                          const std::function<bool(int, int)>& linked) {
  TileListKey k;
  for (int p = 1; p <= 6; ++p) {
    int nx, ny;
    NeighbourAt(x, y, p, nx, ny);
    // The edge test comes first, so `linked` may read the map arrays without checking the
    // coordinates itself.
    const bool on = OnMapFrom(nx, ny, rule) && linked(nx, ny);
    k.list += on ? std::to_string(HexTile(nx, ny)) : "0";
    // The mask tells apart what the list cannot: a linked neighbour showing tile 0 and an unlinked
    // one both put "0" in the list.
    k.mask += on ? '1' : '0';
    if (p < 6) {
      k.list += '-';
      if (mask_separators) k.mask += '-';
    }
  }
  return k;
}

// Reading and memorising have separate rules and edge settings, so a change to one does not carry
// over to the other. Only the tile family and RoadMemorising use t.
TileListKey FamilyKey(Family family, int x, int y, int t) {
  using E = EdgeRule;
  switch (family) {
    case Family::TileReading:
    case Family::TileMemorising:
      return BuildTileList(x, y, family == Family::TileReading ? E::From0 : E::From1, false,
                           [t](int nx, int ny) { return TileTerrainAt(nx, ny) == t; });
    case Family::RoadReading:
      return BuildTileList(x, y, E::From0, true, [](int nx, int ny) {
        const int n = MapTerrain(nx, ny);
        return n == kTerrainCity || n == kTerrainAirfield || n == kTerrainPort ||
               HoldsRoadTile(nx, ny);
      });
    case Family::RoadMemorising:
      // A neighbour links here by its terrain, by the value 1 on any of its six sides, or by its
      // tile. Water links to water only when t is water too, so an ordinary road hex does not
      // count a river beside it.
      return BuildTileList(x, y, E::From0, true, [t](int nx, int ny) {
        const int n = MapTerrain(nx, ny);
        if (n == kTerrainCity || n == kTerrainPort) return true;
        for (int s = 1; s <= 6; ++s)
          if (HexLayers(nx, ny, s) == 1) return true;
        if (IsWaterTerrain(t) && IsWaterTerrain(n)) return true;
        return HoldsRoadTile(nx, ny);
      });
    case Family::BridgeReading:
      return BuildTileList(x, y, E::From0, true, [](int nx, int ny) {
        const int n = MapTerrain(nx, ny);
        return n == kTerrainCity || n == kTerrainPort || HoldsRoadTile(nx, ny) || IsWaterTerrain(n);
      });
    case Family::BridgeMemorising:
      return BuildTileList(x, y, E::From1, true, [](int nx, int ny) {
        return IsWaterTerrain(TileTerrainAt(nx, ny)) || HoldsRoadTile(nx, ny);
      });
    case Family::RiverReading:
    case Family::RiverMemorising:
      // Water is judged by the neighbour's tile, not by its terrain layer.
      return BuildTileList(x, y, family == Family::RiverReading ? E::From0 : E::From1, true,
                           [](int nx, int ny) { return IsWaterTerrain(TileTerrainAt(nx, ny)); });
    case Family::ForestReading:
    case Family::ForestMemorising:
      // Off-map neighbours are unlinked on both sides.
      return BuildTileList(x, y, family == Family::ForestReading ? E::From0 : E::From1, true,
                           [](int nx, int ny) { return TileTerrainAt(nx, ny) == kTerrainForest; });
  }
  return {};
}

// Two is the least width, not a limit: 123 stays "123".
std::string TwoDigits(int t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", t);
  return buf;
}

// Reads the leading number and ignores what follows, so "17x" gives 17 and "-1" gives -1. A value
// beyond 16 bits, such as 40000, gives 0, which callers cannot tell from tile 0.
int16_t TileNumberOf(std::string_view item) {
  while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
  long v = 0;
  const auto r = std::from_chars(item.data(), item.data() + item.size(), v);
  if (r.ec != std::errc()) return 0;
  if (v < -32768 || v > 32767) return 0;
  return static_cast<int16_t>(v);
}

// Lines are found by position, not by their line ends: "017", CR LF, "203", CR LF is ten bytes and
// gives 17 and 203. Every line must therefore be exactly five bytes long. Once there is a full
// line, a shorter remainder at the end is not read.
std::vector<int16_t> ParseTerrainPatternLines(std::string_view bytes) {
  std::vector<int16_t> out;
  const std::size_t n = bytes.size() / 5;
  // A lone line without its CR LF still counts as one line.
  const std::size_t lines = n == 0 && !bytes.empty() ? 1 : n;
  for (std::size_t i = 0; i < lines; ++i) out.push_back(TileNumberOf(bytes.substr(i * 5, 3)));
  return out;
}

namespace {

// Items separated by commas and line ends; an item in double quotes loses its quotes.
// A comma that ends a line (or the file) ends an empty item there; a line without any
// character gives no item.
std::vector<std::string> Items(std::string_view bytes) {
  std::vector<std::string> items;
  std::string cur;
  bool any = false;
  bool afterComma = false;
  auto flush = [&] {
    std::string s = cur;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
    s = s.substr(b);
    // Blanks outside the quotes are already gone, while those inside survive because trimming
    // comes first.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    items.push_back(s);
    cur.clear();
    any = false;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == ',') {
      flush();
      afterComma = true;
    } else if (c == '\n' || c == '\r') {
      // The test on afterComma keeps lists and tiles paired: a line "17-0-0-0-0-0," gives two
      // items, the second empty, instead of shifting all later pairs by one.
      if (any || afterComma) flush();
      afterComma = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      cur += c;
      any = true;
      afterComma = false;
    }
  }
  if (any || afterComma) flush();
  return items;
}

// An item as the reader gives it back: in double quotes when it is empty, begins or
// ends with a blank or a tab, or itself begins and ends with a double quote; the reader
// takes exactly one pair of quotes off again.
std::string ItemText(const std::string& item) {
  const bool quote = item.empty() || item.front() == ' ' || item.front() == '\t' ||
                     item.back() == ' ' || item.back() == '\t' ||
                     (item.size() >= 2 && item.front() == '"' && item.back() == '"');
  return quote ? "\"" + item + "\"" : item;
}

}  // namespace

std::vector<TilePatternRecord> ParseTilePatternRecords(std::string_view bytes) {
  std::vector<TilePatternRecord> out;
  const auto items = Items(bytes);
  for (std::size_t i = 0; i < items.size(); i += 2) {
    // The end marker counts only where a list is expected, so a record whose tile is -1 does not
    // end the file.
    if (items[i] == "-1") break;
    if (i + 1 >= items.size()) break;
    out.push_back({items[i], items[i + 1]});
  }
  return out;
}

std::string TilePatternLine(const TilePatternRecord& record) {
  return ItemText(record.list) + "," + ItemText(record.tile) + "\r\n";
}

std::string TilePatternText(const std::vector<TilePatternRecord>& records) {
  std::string out;
  for (const auto& r : records) out += TilePatternLine(r);
  return out + "-1\r\n";
}

// Binary mode keeps CR and LF as stored, which the five-byte lines of the terrain pattern files
// rely on.
std::string ReadPatternFile(const std::string& path) {
  std::ifstream in(files::Resolve(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WritePatternFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(files::Resolve(path), std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A folder that already exists is no error, and a failure is put in ec instead of being thrown.
void MakeFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(files::Resolve(path), ec);
}

// File order decides between records with the same list: the first accepted one wins. Text that is
// no number reaches `accept` as tile 0.
std::optional<int16_t> SearchTilePatternFile(const std::string& path, const std::string& list,
                                             const std::function<bool(int)>& accept) {
  for (const auto& r : ParseTilePatternRecords(ReadPatternFile(path))) {
    if (r.list != list) continue;
    const int16_t tile = TileNumberOf(r.tile);
    if (accept && !accept(tile)) continue;
    return tile;
  }
  return std::nullopt;
}

// Loads all records, filters them, adds the new one at the end and replaces the file. In the tile
// family, memorising A,9 over A,5 and B,7 gives A,9, B,7, A,9; doing it again leaves B,7, A,9. The
// other families drop every old record of the list, so it appears once, at the end. Whatever stood
// behind the end marker is lost.
void RewriteTilePatternFile(const std::string& path, const std::string& list, int tile,
                            RewriteFamily family, const std::string& first_content,
                            int hex_terrain) {
  if (!files::Exists(path)) WritePatternFile(path, first_content);
  const TilePatternRecord memorised{list, std::to_string(tile)};
  std::vector<TilePatternRecord> kept;
  for (const auto& r : ParseTilePatternRecords(ReadPatternFile(path))) {
    const int t = TileNumberOf(r.tile);
    // Must stay ahead of the terrain test below, which looks the tile up in the sheet.
    if (family != RewriteFamily::Tile && t > TileCount) continue;
    if (r.list == list) {
      // The tile family keeps a changed record's place by writing the new tile there.
      if (family == RewriteFamily::Tile && t != tile) kept.push_back(memorised);
      continue;
    }
    // Keeps a river-like file to one terrain: records whose tile has another terrain than the
    // memorised hex disappear with the rewrite.
    if (family == RewriteFamily::River && TerrainOfTile(t) != hex_terrain) continue;
    kept.push_back(r);
  }
  kept.push_back(memorised);
  const std::string out = TilePatternText(kept);
  const std::string temp = "\\mapedit\\temp.txt";
  WritePatternFile(temp, out);
  std::error_code ec;
  // The finished text takes the old file's place by renaming. If that fails, the same text is
  // written directly to the path and the temporary file stays behind. Its name is fixed, so
  // rewrites must run one after another.
  std::filesystem::rename(files::Resolve(temp), files::Resolve(path), ec);
  if (ec) WritePatternFile(path, out);
}

}  // namespace mapeditor

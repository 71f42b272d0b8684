#include "mapeditor/document/tile_metadata.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "mapeditor/document/editor_state.h"
#include "platform/basic/numbers.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"
#include "platform/ui/message_box.h"

namespace mapeditor {

namespace files = platform::files;
namespace ui = platform::ui;

int16_t TileCount = 0;
basic::Array<uint8_t> TileTerrain;
basic::Array<uint8_t> TileIsRoad;
basic::Array<int16_t> RoadTileTable;
basic::Array<std::string> TerrainNames;
basic::Array<int16_t> TerrainColour;
int16_t MaxTerrainCode = 0;

namespace {

constexpr const char* kTerrainListFile = "\\data\\terrain.txt";

// Terrain codes of the records of terrain.txt: a label, the count, a label, then per
// terrain its name, three values, red, green, blue and one value.
void LoadTerrainTable() {
  TerrainNames.Redim(basic::Dim(0, 0));
  TerrainColour.Redim(basic::Dim(0, 2), basic::Dim(0, 0));
  MaxTerrainCode = 0;
  files::TextInput in;
  if (!in.Open(kTerrainListFile)) return;
  try {
    in.Skip();
    const int count = in.ReadInt();
    if (count < 1 || count > 256) return;
    in.Skip();
    MaxTerrainCode = static_cast<int16_t>(count - 1);
    TerrainNames.Redim(basic::Dim(0, MaxTerrainCode));
    TerrainColour.Redim(basic::Dim(0, 2), basic::Dim(0, MaxTerrainCode));
    for (int t = 0; t <= MaxTerrainCode; ++t) {
      TerrainNames(t) = in.ReadItem();
      in.Skip(3);
      TerrainColour(2, t) = in.ReadInt();
      TerrainColour(1, t) = in.ReadInt();
      TerrainColour(0, t) = in.ReadInt();
      in.Skip();
    }
  } catch (const files::FileFormatError&) {
    // A short table keeps the terrains read so far; the rest have no name.
  }
}

}  // namespace

namespace {

constexpr const char* kTileTypeFile = "\\mapedit\\tiletype.dat";
constexpr const char* kTileListFile = "\\data\\hexdata.txt";

// Rebuilds tiletype.dat from the data folder's tile list: its count, then the terrain
// code of each tile from tile 0. Tiles the list does not reach keep terrain 0 (and the
// file stays short, so the next start rebuilds it again); entries beyond the sheet are
// not kept.
void RebuildTileTypes() {
  ui::MsgBox("creating new 'tiletype.dat' file.");
  files::TextInput in;
  if (!in.Open(kTileListFile)) {
    ui::MsgBox(MessagePath(kTileListFile) + " not found.");
    return;
  }
  if (files::Exists(kTileTypeFile)) files::Kill(kTileTypeFile);
  files::BinaryFile out;
  if (!out.Open(kTileTypeFile)) return;
  try {
    const int count = in.ReadInt();
    for (int i = 0; i < count && i <= TileTerrain.UBound(); ++i) {
      TileTerrain(i) = basic::CByte(basic::Val(in.ReadItem()));
      out.PutByte(i + 1, TileTerrain(i));
    }
  } catch (const std::exception&) {
    // A short or malformed list keeps the tiles read so far.
  }
  out.Close();
}

}  // namespace

void LoadTileTypes() {
  TileTerrain.Redim(basic::Dim(0, TileCount < 0 ? 0 : TileCount));
  files::BinaryFile f;
  if (files::Exists(kTileTypeFile) && files::FileLen(kTileTypeFile) - 1 == TileCount &&
      f.OpenReadOnly(kTileTypeFile)) {
    f.GetArray(1, TileTerrain);
    f.Close();
  } else {
    RebuildTileTypes();
  }
  LoadTerrainTable();
  // A tile whose terrain the terrain list does not reach keeps its code (the list may
  // simply be short); the readers of names and colours give none for it. Said once.
  int highest = -1;
  for (int t = 0; t <= TileTerrain.UBound(); ++t) highest = std::max<int>(highest, TileTerrain(t));
  if (highest > MaxTerrainCode)
    ui::MsgBox(MessagePath(kTerrainListFile) + " lists terrain codes 0 to " +
                   std::to_string(MaxTerrainCode) +
                   " only, but tiles of the tile sheet use codes up to " + std::to_string(highest) +
                   ". Those tiles keep their codes and have no terrain name or colour.",
               ui::vbExclamation);
}

void LoadRoadInfo() {
  const int last = TileCount < 0 ? 0 : TileCount;
  TileIsRoad.Redim(basic::Dim(0, last));
  basic::Array<uint8_t> sides(basic::Dim(0, 5), basic::Dim(0, last));
  // A missing file is created empty: no tile has a road side then. A file that cannot
  // be opened or read is named in a message, and the tiles read so far stay.
  const char* const path = "\\mapedit\\roadinfo.dat";
  files::BinaryFile f;
  try {
    if (!files::Exists(path) ? !f.Open(path) : !f.OpenReadOnly(path))
      ui::MsgBox(MessagePath(path));
    else
      f.GetArray(1, sides);
  } catch (const std::exception&) {
    ui::MsgBox(MessagePath(path));
  }
  f.Close();
  // A side counts when its byte is above 0, whatever its value: adding the six bytes
  // up in one byte would wrap and lose a road tile.
  int roads = 0;
  for (int t = 0; t <= last; ++t)
    for (int s = 0; s < 6; ++s)
      if (sides(s, t) > 0) {
        TileIsRoad(t) = 1;
        ++roads;
        break;
      }
  RoadTileTable.Redim(basic::Dim(0, roads), basic::Dim(0, 6));
  RoadTileTable(0, 0) = static_cast<int16_t>(roads);
  int k = 0;
  for (int t = 0; t <= last; ++t) {
    if (TileIsRoad(t) != 1) continue;
    ++k;
    RoadTileTable(k, 0) = static_cast<int16_t>(t);
    // The file lists the sides clockwise from the north; the table holds them by
    // direction (north is direction 5, north-east 6, south-east 1 and so on).
    for (int s = 0; s < 6; ++s) RoadTileTable(k, DirectionOfSide(s)) = sides(s, t) > 0 ? 1 : 0;
  }
}

void BuildRndTables() {
  // One table per terrain code: the tiles of that terrain whose randomtile.dat byte is
  // exactly 1, as three-digit lines in ascending order.
  const std::filesystem::path flags = files::Resolve("\\mapedit\\randomtile.dat");
  std::error_code ignored;
  // A missing flags file is created empty: no tile is drawn at random until the Tile
  // Terrain Type window marks some.
  if (!std::filesystem::exists(flags, ignored)) std::ofstream(flags, std::ios::binary);
  std::string bytes;
  {
    std::ifstream in(flags, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  if (!TileTerrain.IsAllocated()) return;
  ui::MsgBox("Building Random table files");
  for (int c = 0; c <= std::max<int>(MaxTerrainCode, 0); ++c) {
    char name[32];
    std::snprintf(name, sizeof name, "\\mapedit\\%03d.rnd", c);
    std::string text;
    for (int t = 0; t <= TileTerrain.UBound(); ++t)
      if (TileTerrain(t) == c && static_cast<std::size_t>(t) < bytes.size() && bytes[t] == 1) {
        char line[16];
        std::snprintf(line, sizeof line, "%03d\r\n", t);
        text += line;
      }
    std::ofstream(files::Resolve(name), std::ios::binary | std::ios::trunc) << text;
  }
}

int TerrainOfTile(int tile) {
  return TileTerrain.IsAllocated() && TileTerrain.InBounds(tile) ? TileTerrain(tile) : 0;
}

int RoadMarkOfTile(int tile) {
  return TileIsRoad.IsAllocated() && TileIsRoad.InBounds(tile) ? TileIsRoad(tile) : 0;
}

std::string TerrainNameOf(int code) {
  return TerrainNames.IsAllocated() && TerrainNames.InBounds(code) ? TerrainNames(code)
                                                                   : std::string();
}

}  // namespace mapeditor

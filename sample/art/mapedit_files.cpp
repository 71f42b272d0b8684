// The map editor's tile metadata for the sample tile sheet: terrain, road sides and
// random flag of every tile, the random tables, the terrain pattern files with the
// per-tile keys they are built from, and the empty folders of the learnt patterns.
#include <cstdio>
#include <string>

#include "sample/art/art_files.h"
#include "sample/art/art_parts.h"
#include "sample/art/tile_catalogue.h"
#include "sample/art/tile_layout.h"

namespace sample::art {

namespace {

std::string ThreeDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// The terrain key of a side mask: character p is the digit p when side p - 1 is set.
std::string TerrainKey(int mask) {
  std::string k;
  for (int s = 0; s < 6; ++s) k += (mask & (1 << s)) ? static_cast<char>('1' + s) : '0';
  return k;
}

// Terrains whose tiles the automatic choice takes from terrain pattern files; the
// water terrains 2, 11 and 12 go through the river and bridge families instead.
bool UsesTerrainPatterns(int terrain) {
  return terrain != kRiver && terrain != kLake && terrain != kCanal;
}

}  // namespace

void WriteMapEditorTiles(const std::filesystem::path& install) {
  const std::vector<TileDef>& tiles = TileLayout();
  const int count = static_cast<int>(tiles.size());

  std::vector<uint8_t> tiletype, roadinfo, randomtile, ptiles, patterns;
  for (int t = 0; t < count; ++t) {
    const TileDef& s = tiles[t];
    tiletype.push_back(static_cast<uint8_t>(s.terrain));
    for (int side = 0; side < 6; ++side) roadinfo.push_back((s.roadSides >> side) & 1);
    randomtile.push_back(s.random ? 1 : 0);
    // Terrain-based drawing: coast tiles under their own sea key, the plain tiles of
    // the land terrains with every neighbour alike.
    bool takesPart = (s.kind == TileKind::Coast) ||
                     (s.kind == TileKind::Plain && s.random && UsesTerrainPatterns(s.terrain));
    ptiles.push_back(takesPart ? 1 : 0);
    int key = s.kind == TileKind::Coast ? s.mask : (takesPart ? 63 : 0);
    if (s.terrain == kPort && takesPart) key = 1 << PortSide(s.variant);
    for (int side = 0; side < 6; ++side) patterns.push_back((key >> side) & 1);
  }
  WriteBytes(ArtPath(install, "mapedit/tiletype.dat"), tiletype);
  WriteBytes(ArtPath(install, "mapedit/roadinfo.dat"), roadinfo);
  WriteBytes(ArtPath(install, "mapedit/randomtile.dat"), randomtile);
  WriteBytes(ArtPath(install, "mapedit/ptiles.dat"), ptiles);
  WriteBytes(ArtPath(install, "mapedit/patterns.dat"), patterns);

  // Random tables, one per terrain code.
  for (int c = 0; c < kTerrainCount; ++c) {
    std::string text;
    for (int t = 0; t < count; ++t)
      if (tiles[t].terrain == c && tiles[t].random) text += ThreeDigits(t) + "\r\n";
    WriteText(ArtPath(install, "mapedit/" + ThreeDigits(c) + ".rnd"), text);
  }

  // Terrain pattern files. The sea answers each neighbourhood with the coast tile
  // whose shore follows it; the land terrains answer every neighbourhood with their
  // plain tiles, so that automatic drawing varies them.
  for (int c = 0; c < kTerrainCount; ++c) {
    if (!UsesTerrainPatterns(c)) continue;
    const std::string folder = "mapedit/t" + TwoDigits(c) + "/";
    for (int key = 0; key < 64; ++key) {
      std::string text;
      if (c == kSea) {
        if (key == 63) {
          for (int v = 0; v < TerrainVariantCount(kSea); ++v)
            text += ThreeDigits(TerrainTile(kSea, v)) + "\r\n";
        } else {
          text = ThreeDigits(CoastTile(key)) + "\r\n";
        }
      } else if (c == kPort) {
        // A port keeps its basin on the side of the sea.
        text = ThreeDigits(PortTile(key)) + "\r\n";
      } else {
        for (int v = 0; v < TerrainVariantCount(c); ++v)
          text += ThreeDigits(TerrainTile(c, v)) + "\r\n";
      }
      WriteText(ArtPath(install, folder + TerrainKey(key) + ".txt"), text);
    }
  }

  // Folders of the pattern families that the editor learns from painted maps.
  for (const char* f : {"roadpatterns", "bridgepatterns", "riverpatterns", "forestpatterns"})
    std::filesystem::create_directories(install / "mapedit" / f);

  // The data folder's tile list, from which the editor rebuilds tiletype.dat.
  std::string list = std::to_string(count) + "\r\n";
  for (int t = 0; t < count; ++t) {
    list += std::to_string(tiles[t].terrain);
    list += (t % 16 == 15 || t + 1 == count) ? "\r\n" : ",";
  }
  WriteText(ArtPath(install, "data/hexdata.txt"), list);
}

}  // namespace sample::art

#include "sample/northern_map.h"

#include <cmath>

#include "sample/art/tile_catalogue.h"
#include "sample/map_builder.h"
#include "sample/map_noise.h"
#include "sample/terrain_table.h"

namespace sample {
namespace {

constexpr unsigned kSeed = 1940;

double Noise(double x, double y, double scale, unsigned layer) {
  return ValueNoise(kSeed, x, y, scale, layer);
}

double Wobble(double along, unsigned layer, double amount) {
  return (Noise(along, 0, 6, layer) - 0.5) * 2 * amount;
}

bool IsLand(int c, int r) {
  // The western ocean.
  if (c < 4 + Wobble(r, 1, 1.5)) return false;
  // The island of Britain.
  const double bx = (c - 15.0) / 9.5, by = (r - 8.0) / 6.5;
  if (bx * bx + by * by + (Noise(c, r, 4, 2) - 0.5) * 0.5 < 1.0) return true;
  // The northern peninsula of Sweden, reaching down from the top edge.
  const double sx = (c - 45.0) / 10.0, sy = (r - 2.0) / 8.5;
  if (sx * sx + sy * sy + (Noise(c, r, 4, 3) - 0.5) * 0.5 < 1.0) return true;
  // The southern sea between France, Italy and Hungary.
  if (r >= 45 + Wobble(c, 4, 1.5) && c >= 12 && c <= 66) return false;
  // The mainland: north coast near row 19, further north in the east (Poland).
  const double coast = c >= 56 ? 11 + Wobble(c, 5, 1.5) : 19 + Wobble(c, 6, 2.0);
  return r >= coast;
}

int OwnerOf(int c, int r) {
  const double x = c + Wobble(r, 7, 1.5);
  const double y = r + Wobble(c, 8, 1.5);
  if (r <= 16 && c <= 27) return 5;           // Britain
  if (r <= 14 && c > 30 && c < 56) return 9;  // Sweden
  if (x < 26) return 4;                       // France
  if (x < 53) return y < 36 ? 1 : 2;          // Germany, Italy
  return y < 32 ? 6 : 3;                      // Poland, Hungary
}

// A river running from a source down to the sea, one hex a row with gentle bends.
void DrawRiver(SampleMap& map, Hex source, int direction, unsigned layer) {
  Hex h = source;
  for (int steps = 0; steps < 80 && map.OnMap(h); ++steps) {
    const int t = map.Terrain(h);
    if (t == art::kSea) return;
    map.SetTerrain(h, art::kRiver);
    // Mostly straight on, now and then a bend to one side.
    int d = direction;
    const double n = Noise(steps, 0, 3, layer);
    if (n < 0.3)
      d = direction == 2 ? 1 : direction == 5 ? 6 : direction;
    else if (n > 0.7)
      d = direction == 2 ? 3 : direction == 5 ? 4 : direction;
    h = Step(h, d);
  }
}

}  // namespace

SampleMap GenerateNorthernTerrain() {
  SampleMap map(kNorthernMaxCol, kNorthernMaxRow);
  for (int c = 0; c <= kNorthernMaxCol; ++c)
    for (int r = 0; r <= kNorthernMaxRow; ++r) {
      const Hex h{c, r};
      if (!IsLand(c, r)) {
        map.SetTerrain(h, art::kSea);
        continue;
      }
      const int owner = OwnerOf(c, r);
      map.SetOwner(h, owner);
      const double forest = Noise(c, r, 5, 11);
      const double hills = Noise(c, r, 7, 12);
      const double wet = Noise(c, r, 6, 13);
      int t = art::kClear;
      if (forest > 0.70) t = art::kForest;
      if (hills > 0.78) t = art::kHills;
      // The mountain wall between Germany and Italy, with two passes.
      const double alps = 36 + Wobble(c, 14, 1.0);
      if (c >= 28 && c <= 51 && std::abs(r - alps) < 1.6 && c != 34 && c != 45)
        t = hills > 0.35 ? art::kMountains : art::kHills;
      // Hills between Poland and Hungary.
      if (c >= 56 && std::abs(r - 32 - Wobble(c, 15, 1.0)) < 1.2)
        t = hills > 0.5 ? art::kMountains : art::kHills;
      // The eastern marshes, the bocage of north-western France, the Hungarian steppe
      // turned rough, the highlands of Britain.
      if (c >= 68 && r >= 16 && r <= 28 && wet > 0.55) t = art::kSwamp;
      if (c >= 5 && c <= 14 && r >= 20 && r <= 27 && forest > 0.45 && t == art::kClear)
        t = art::kBocage;
      if (owner == 3 && wet < 0.3 && t == art::kClear) t = art::kRough;
      if (owner == 5 && r <= 4 && hills > 0.5) t = art::kMountains;
      // The cold north of Sweden.
      if (owner == 9 && r <= 3 && t != art::kForest) t = art::kTundra;
      if (owner == 9 && wet > 0.78 && r >= 2) t = art::kLake;
      map.SetTerrain(h, t);
    }
  DrawRiver(map, {27, 34}, 5, 21);  // along the French border to the channel
  DrawRiver(map, {64, 30}, 5, 22);  // through Poland to the northern sea
  DrawRiver(map, {40, 39}, 2, 23);  // through Italy to the southern sea
  DrawRiver(map, {16, 36}, 2, 24);  // through southern France
  DrawRiver(map, {46, 31}, 5, 25);  // through Germany to the northern sea
  // Owners of the river hexes follow their banks; water in the open sea has none.
  return map;
}

SampleMap BuildNorthernMap(const std::filesystem::path& script) {
  SampleMap map = GenerateNorthernTerrain();
  ApplyMapScript(map, script);
  CheckPortsBesideTheSea(map, "northern map");
  return map;
}

}  // namespace sample

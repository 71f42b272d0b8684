/*
 * Paints terrain tiles as pixel surfaces and joins them into one sheet. PaintTileSheet walks the
 * tile numbers in order and PaintTile looks each one up in TileLayout, then picks the drawing by
 * kind. Ground or water goes down first, roads and bridges over it, and the black outside the hex
 * last. Mountain range tiles are instead cut from one shared canvas, built on first use, so that
 * their drawing runs on across hex borders. Random detail is seeded from the tile number or from
 * fixed constants, so a tile does not depend on which others were painted before it.
 */
#include "sample/art/tile_sheet.h"

#include <algorithm>
#include <cmath>

#include "sample/art/hex_shape.h"
#include "sample/art/terrain_elements.h"
#include "sample/art/terrain_palette.h"
#include "sample/art/tile_catalogue.h"
#include "sample/art/tile_layout.h"

namespace sample::art {

namespace {

// Map position of each massif tile relative to the first centre (an even column):
// column offset and row offset, in the order of kMassifTiles.
constexpr int kMassifPlace[10][2] = {{0, 0},  {1, 0}, {-1, 0}, {0, -1}, {1, -1},
                                     {-1, 1}, {1, 1}, {2, -1}, {0, 1},  {2, 0}};
// One column step and one row step of margin, so the cells at column -1 and row -1 still start at
// 0 or above.
constexpr int kMassifOriginX = 45;  // canvas position of column 0, row 0
constexpr int kMassifOriginY = 50;

// Top left corner of cell k on the canvas. Even columns sit half a tile lower; the extra + 2 keeps
// column -1 odd, since -1 % 2 is -1 in C++. Cell 0 starts at (45, 75), cell 1 at (90, 50) and cell
// 2 at (0, 50).
PointF MassifCellCorner(int k) {
  int col = kMassifPlace[k][0], row = kMassifPlace[k][1];
  bool even = ((col % 2) + 2) % 2 == 0;
  return {kMassifOriginX + col * static_cast<double>(kHexColStep),
          kMassifOriginY + row * static_cast<double>(kHexRowStep) + (even ? kTileHeight / 2.0 : 0)};
}

// The whole mountain range around the two centres, drawn once on a large canvas.
const Surface& MassifCanvas() {
  static const Surface canvas = [] {
    // 240 x 225 pixels. The cells reach only to x 195 and y 175, so each block copied later lies
    // inside.
    Surface s(kMassifOriginX + 3 * kHexColStep + kTileWidth,
              kMassifOriginY + 2 * kHexRowStep + kTileHeight + kTileHeight / 2);
    FillGround(s, 4242, 0.9);
    struct P {
      double x, y, w, base;
      bool snow;
    };
    std::vector<P> peaks;
    // One generator serves all the outer cells in turn, so an added or removed draw changes every
    // peak drawn from it afterwards.
    Rng rng(99);
    for (int k = 0; k < 10; ++k) {
      PointF c = MassifCellCorner(k);
      double cx = c.x + 30, cy = c.y + 25;
      bool centre = k < 2;
      // Rocky foothills under the range.
      for (int y = static_cast<int>(c.y); y < static_cast<int>(c.y) + 50; ++y)
        for (int x = static_cast<int>(c.x); x < static_cast<int>(c.x) + 60; ++x) {
          double d = std::hypot((x - cx) / 30.0, (y - cy) / 25.0);
          // d is 0 at the cell centre and 1 on the ellipse touching its edges. The threshold
          // climbs from 0.55 to 0.80 between them, which thins the rock outwards.
          if (d < 1.0 && Noise2(5150, x, y, 6.0) > 0.55 + d * 0.25) Put(s, x, y, kHillShade);
        }
      if (centre) {
        peaks.push_back({cx - 4, cy - 26, 24, cy + 12, true});
        peaks.push_back({cx + 13, cy - 14, 17, cy + 15, true});
        peaks.push_back({cx - 16, cy - 6, 13, cy + 18, true});
        peaks.push_back({cx + 4, cy + 2, 12, cy + 22, false});
      } else {
        peaks.push_back({cx + rng.Between(-8, 2), cy - rng.Between(10, 15), rng.Between(14, 17),
                         cy + 10, rng.Uniform() < 0.6});
        peaks.push_back(
            {cx + rng.Between(8, 14), cy - rng.Between(2, 6), rng.Between(10, 13), cy + 15, false});
        peaks.push_back(
            {cx - rng.Between(10, 16), cy + rng.Between(0, 4), rng.Between(9, 11), cy + 19, false});
        peaks.push_back(
            {cx + rng.Between(-3, 5), cy + rng.Between(6, 10), rng.Between(8, 10), cy + 23, false});
      }
    }
    // Peaks with a higher foot on the canvas are painted first, so nearer ones overlap them,
    // across cell borders too.
    std::sort(peaks.begin(), peaks.end(), [](const P& a, const P& b) { return a.base < b.base; });
    for (const P& p : peaks) DrawPeak(s, p.x, p.y, p.w, p.base, p.snow);
    return s;
  }();
  return canvas;
}

void PaintPlain(Surface& c, const TileDef& t, uint32_t seed) {
  const int v = t.variant;
  switch (t.terrain) {
    case kClear:
      FillGround(c, seed, 1.0);
      // The two extras are independent: variant 1 has trees, variant 2 a field, variant 10 both,
      // variant 0 neither.
      if (v % 3 == 1) DrawTrees(c, seed, 3, false);
      if (v % 4 == 2) {
        // A ploughed field.
        Rng rng(seed);
        int x0 = rng.Range(14, 28), y0 = rng.Range(10, 24);
        for (int y = y0; y < y0 + 12; ++y)
          for (int x = x0; x < x0 + 16; ++x)
            Put(c, x + (y - y0) / 3, y, (y % 2) ? kField : kFieldDark);
      }
      break;
    case kForest:
      FillGround(c, seed, 1.0);
      DrawTrees(c, seed, 34, v % 2 == 1);
      break;
    case kHills:
      FillGround(c, seed, 1.0);
      DrawHills(c, seed);
      break;
    case kMountains:
      FillGround(c, seed, 0.8);
      DrawMountainPeaks(c, seed);
      break;
    case kRough:
      FillGround(c, seed, 1.2);
      DrawRough(c, seed);
      break;
    case kFortified:
      FillGround(c, seed, 1.0);
      DrawFortified(c, seed);
      break;
    case kBocage:
      DrawBocage(c, seed);
      break;
    case kLake:
      DrawLake(c, seed);
      break;
    case kSwamp:
      FillGround(c, seed, 1.3);
      DrawSwamp(c, seed);
      break;
    case kJungle:
      FillGround(c, seed, 1.5);
      DrawJungle(c, seed);
      break;
    case kTundra:
      DrawTundra(c, seed);
      break;
    case kDesert:
      DrawDesert(c, seed);
      break;
    case kCity:
      DrawCity(c, seed);
      break;
    case kTown:
      DrawTown(c, seed);
      break;
    case kAirfield:
      DrawAirfield(c, seed, v);
      break;
    case kPort:
      DrawPort(c, seed, v);
      break;
    // Sea, river and canal have no case above and would get bare ground here.
    default:
      FillGround(c, seed, 1.0);
      break;
  }
}

}  // namespace

// The checked at() throws std::out_of_range for a bad number; a negative one turns into a huge
// index and throws as well.
Surface PaintTile(int tile) {
  Surface c(kTileWidth, kTileHeight);
  const TileDef& t = TileLayout().at(static_cast<size_t>(tile));
  const uint32_t seed = static_cast<uint32_t>(tile) * 7919u + 17u;
  switch (t.kind) {
    case TileKind::Plain:
      PaintPlain(c, t, seed);
      break;
    case TileKind::Road:
      if (t.terrain == kClear) {
        FillGround(c, seed, 0.8);
      } else {
        // The terrain is painted from a copy reset to variant 0, but with this tile's own seed,
        // before the road crosses it.
        TileDef plain = t;
        plain.kind = TileKind::Plain;
        plain.variant = 0;
        PaintPlain(c, plain, seed);
      }
      DrawRoad(c, t.mask);
      break;
    case TileKind::River:
      DrawRiver(c, seed, t.mask);
      break;
    case TileKind::Bridge:
      // A bridge keeps its water sides in mask2, whereas a canal bridge keeps its water sides in
      // mask and the road in mask2.
      DrawRiver(c, seed, t.mask2);
      DrawBridge(c, t.mask);
      break;
    case TileKind::Canal:
      FillGround(c, seed, 0.8);
      DrawCanal(c, t.mask);
      break;
    case TileKind::CanalBridge:
      FillGround(c, seed, 0.8);
      DrawCanal(c, t.mask);
      DrawCanalBridge(c, t.mask2);
      break;
    case TileKind::Coast:
      DrawSea(c, seed + static_cast<uint32_t>(t.variant), t.mask);
      break;
    case TileKind::Massif: {
      // For this kind the variant is the cell index k, 0 to 9, in the order of kMassifTiles.
      PointF corner = MassifCellCorner(t.variant);
      CopyBlock(c, 0, 0, MassifCanvas(), static_cast<int>(corner.x), static_cast<int>(corner.y),
                kTileWidth, kTileHeight);
      break;
    }
  }
  // Must come last, because the steps above may colour the corners of the rectangle.
  BlackOutsideHex(c, 0, 0);
  return c;
}

Surface PaintTileSheet() {
  Surface sheet(SheetWidth(), SheetHeight());
  for (int n = 0; n < SheetTileCount(); ++n) {
    Surface cell = PaintTile(n);
    // Tile 18, for example, goes to column 2, row 1, at pixel (120, 50).
    CopyBlock(sheet, (n % kTilesPerRow) * kTileWidth, (n / kTilesPerRow) * kTileHeight, cell, 0, 0,
              kTileWidth, kTileHeight);
  }
  return sheet;
}

}  // namespace sample::art

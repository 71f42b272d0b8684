/*
 * Keeps a hex map as parallel arrays with one entry per hex, derives land masses and tiles from
 * it, and writes the five map files. Terrain and links go in first; ComputeLandmasses reads the
 * terrain, ChooseTiles reads terrain and links. Write runs neither and saves the stored values, so
 * both belong after the last terrain or link change and before Write. Index turns a hex into its
 * array position and throws for one off the map, which is why the neighbour loops test OnMap
 * first.
 */
#include "sample/map_model.h"

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <stdexcept>

#include "platform/gdi/picture_io.h"
#include "platform/gdi/surface.h"
#include "sample/art/tile_catalogue.h"
#include "sample/output_files.h"
#include "sample/terrain_table.h"

namespace sample {

// Since even columns lie lower, the row of a sideways neighbour depends on the column's parity:
// direction 1 leads from (2,5) to (3,6), but from (3,5) to (4,5). The result may lie off the map,
// and a direction outside 1 to 6 returns the hex itself.
Hex Step(Hex h, int direction) {
  const bool even = (h.col % 2) == 0;
  switch (direction) {
    case 1:
      return even ? Hex{h.col + 1, h.row + 1} : Hex{h.col + 1, h.row};
    case 2:
      return {h.col, h.row + 1};
    case 3:
      return even ? Hex{h.col - 1, h.row + 1} : Hex{h.col - 1, h.row};
    case 4:
      return even ? Hex{h.col - 1, h.row} : Hex{h.col - 1, h.row - 1};
    case 5:
      return {h.col, h.row - 1};
    case 6:
      return even ? Hex{h.col + 1, h.row} : Hex{h.col + 1, h.row - 1};
    default:
      return h;
  }
}

int Opposite(int direction) {
  return direction > 3 ? direction - 3 : direction + 3;
}

int Distance(Hex a, Hex b) {
  // Axial coordinates of the layout where even columns lie lower.
  auto axialRow = [](Hex h) { return h.row - (h.col + (h.col & 1)) / 2; };
  const int dq = b.col - a.col;
  const int dr = axialRow(b) - axialRow(a);
  // Each step changes two of the three terms by one, hence the halving. From (2,5) to (3,6) both
  // axial rows are 4, so dq is 1, dr is 0 and the distance is (1 + 0 + 1) / 2 = 1.
  return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

int NeighbourDirection(Hex a, Hex b) {
  for (int d = 1; d <= 6; ++d)
    if (Step(a, d) == b) return d;
  return 0;
}

SampleMap::SampleMap(int maxCol, int maxRow) : maxCol_(maxCol), maxRow_(maxRow) {
  if (maxCol < 1 || maxRow < 1) throw std::invalid_argument("map too small");
  const auto n = static_cast<std::size_t>(HexCount());
  terrain_.assign(n, 0);
  links_.assign(n, {});
  owner_.assign(n, 0);
  feature_.assign(n, 0);
  home_.assign(n, 0);
  deployment_.assign(n, 0);
  tile_.assign(n, 0);
  landmass_.assign(n, 0);
  names_.assign(n, {});
}

int SampleMap::Index(Hex h) const {
  if (!OnMap(h))
    throw std::out_of_range("hex off the map: " + std::to_string(h.col) + "," +
                            std::to_string(h.row));
  // Row by row with the column fastest: with maxCol_ 79, hex (3,2) is 2 * 80 + 3 = 163. Without
  // the check above, a column past the right edge would land on a hex of the next row.
  return h.row * (maxCol_ + 1) + h.col;
}

void SampleMap::Connect(Hex a, int direction, int value) {
  const Hex b = Step(a, direction);
  auto& sa = links_[Index(a)][direction - 1];
  sa = static_cast<std::uint8_t>(std::max<int>(sa, value));
  auto& sb = links_[Index(b)][Opposite(direction) - 1];
  sb = static_cast<std::uint8_t>(std::max<int>(sb, value));
}

bool SampleMap::ConnectNeighbours(Hex a, Hex b, int value) {
  const int d = NeighbourDirection(a, b);
  if (d == 0 || !OnMap(a) || !OnMap(b)) return false;
  Connect(a, d, value);
  return true;
}

void SampleMap::ComputeLandmasses() {
  std::fill(landmass_.begin(), landmass_.end(), 0);
  auto fill = [this](Hex start, int number, bool land) {
    std::queue<Hex> queue;
    queue.push(start);
    // Marked when queued, not when taken out, so no hex enters the queue twice.
    landmass_[Index(start)] = static_cast<std::int16_t>(number);
    while (!queue.empty()) {
      const Hex h = queue.front();
      queue.pop();
      for (int d = 1; d <= 6; ++d) {
        const Hex n = Step(h, d);
        if (!OnMap(n) || landmass_[Index(n)] != 0) continue;
        // Only kSea counts as sea, so rivers, lakes and ports join the land around them.
        if ((Terrain(n) != art::kSea) != land) continue;
        landmass_[Index(n)] = static_cast<std::int16_t>(number);
        queue.push(n);
      }
    }
  };
  int k = 0;
  for (int c = 0; c <= maxCol_; ++c)
    for (int r = 0; r <= maxRow_; ++r)
      if (Terrain({c, r}) != art::kSea && landmass_[Index({c, r})] == 0) fill({c, r}, ++k, true);
  // With three land masses the seas start at 5, with none at 3.
  int next = std::max(k, 1) + 2;
  for (int c = 0; c <= maxCol_; ++c)
    for (int r = 0; r <= maxRow_; ++r)
      if (Terrain({c, r}) == art::kSea && landmass_[Index({c, r})] == 0)
        fill({c, r}, next++, false);
}

namespace {

// A small deterministic hash for choosing among tile variants.
int Variant(Hex h) {
  return static_cast<int>((static_cast<unsigned>(h.col) * 73856093u) ^
                          (static_cast<unsigned>(h.row) * 19349663u)) &
         0x7FFF;
}

bool IsSeaLike(int terrain) {
  return terrain == art::kSea || terrain == art::kPort;
}

}  // namespace

void SampleMap::ChooseTiles() {
  for (int c = 0; c <= maxCol_; ++c) {
    for (int r = 0; r <= maxRow_; ++r) {
      const Hex h{c, r};
      const int t = Terrain(h);
      int roadSides = 0;   // side mask of road and rail links
      int waterSides = 0;  // side mask of water or sea neighbours
      int seaSides = 0;    // side mask of sea, port or off-map neighbours
      for (int d = 1; d <= 6; ++d) {
        const int side = art::SideForDirection(d);
        if (LinkValue(h, d) != 0) roadSides |= 1 << side;
        const Hex n = Step(h, d);
        if (!OnMap(n)) {
          seaSides |= 1 << side;
          continue;
        }
        const int nt = Terrain(n);
        if (IsSeaLike(nt)) seaSides |= 1 << side;
        if (IsWaterTerrain(nt) || nt == art::kSea) waterSides |= 1 << side;
      }
      int tile = -1;
      if (t == art::kSea) {
        tile = art::CoastTile(seaSides);
      } else if (t == art::kRiver) {
        if (roadSides != 0) {
          // Tried from the closest fit down: a bridge matching the road and the remaining water
          // sides, then one for the road alone, then a plain river.
          tile = art::BridgeTile(roadSides, waterSides & ~roadSides);
          if (tile < 0) tile = art::BridgeTileAny(roadSides);
        }
        if (tile < 0) tile = art::RiverTile(waterSides);
      } else if (t == art::kCanal) {
        // The canal runs along the axis of its water neighbours; a road across it is a bridge.
        static constexpr int kAxes[3] = {0b001001, 0b010010, 0b100100};
        // Each mask joins two opposite sides, three bits apart. With waterSides 0b010011 only
        // 0b010010 fits whole and is chosen; without a full pair the first axis stays, and of
        // several the last one wins.
        int axis = kAxes[0];
        for (int a : kAxes)
          if ((waterSides & a) == a) axis = a;
        tile = roadSides != 0 ? art::CanalBridgeTile(axis) : art::CanalTile(axis);
      } else if (t == art::kClear && roadSides != 0) {
        tile = art::RoadTile(roadSides);
      }
      // Still negative when no special case applied or none had a matching tile; the terrain's own
      // tile then steps in.
      if (tile < 0) tile = art::TerrainTile(t, Variant(h));
      SetTile(h, tile);
    }
  }
}

std::vector<std::array<int, 6>> SampleMap::Objectives() const {
  std::vector<std::array<int, 6>> list;
  for (int c = 0; c <= maxCol_; ++c)
    for (int r = 0; r <= maxRow_; ++r) {
      const Hex h{c, r};
      if (HexFeature(h) != kNoFeature && Owner(h) != 0)
        list.push_back({c, r, Owner(h), 0, HomeNation(h), 3});
    }
  return list;
}

void SampleMap::Write(const std::filesystem::path& folder, const std::string& base) const {
  const int n = HexCount();
  ByteWriter map;
  map.Raw("Version ");
  map.Int16(569);
  map.Int16(maxCol_);
  map.Int16(maxRow_);
  for (int layer = 0; layer <= 6; ++layer)
    for (int i = 0; i < n; ++i) map.Byte(layer == 0 ? terrain_[i] : links_[i][layer - 1]);
  for (int i = 0; i < n; ++i) map.Int16(tile_[i]);
  ByteWriter control;  // the ownership layers, also the whole control file
  for (int i = 0; i < n; ++i) control.Byte(owner_[i]);
  // A feature without an owner is written as 0, in step with Objectives, which skips it too.
  for (int i = 0; i < n; ++i) control.Byte(owner_[i] != 0 ? feature_[i] : 0);
  for (auto b : control.Bytes()) map.Byte(b);
  for (int i = 0; i < n; ++i) map.Int16(deployment_[i]);
  for (int i = 0; i < n; ++i) map.Int16(landmass_[i]);
  const auto objectives = Objectives();
  const int count = static_cast<int>(objectives.size());
  map.Int16(count);
  // Stored field by field, not objective by objective: two objectives give six runs of three
  // numbers, each led by a 0.
  for (int field = 0; field < 6; ++field) {
    map.Int16(0);  // row 0 stays empty
    for (const auto& o : objectives) map.Int16(o[field]);
  }
  const std::string setName = "default";
  map.Int16(static_cast<int>(setName.size()));
  map.Raw(setName);
  map.Save(folder / (base + ".map"));
  control.Save(folder / (base + ".ctl"));

  // Strategic picture: one dot per hex in its terrain colour, road hexes black.
  platform::gdi::Surface picture(maxCol_ + 1, maxRow_ + 1);
  for (int c = 0; c <= maxCol_; ++c)
    for (int r = 0; r <= maxRow_; ++r) {
      const Hex h{c, r};
      const std::uint32_t rgb =
          art::TileRoadSides(Tile(h)) != 0 ? 0u : art::TerrainDotColour(Terrain(h));
      picture.Row(r)[c] = rgb;  // pixel words are 0x00RRGGBB
    }
  if (!platform::gdi::SaveBmp(picture, folder / (base + ".bmp"), 24))
    throw std::runtime_error("cannot write " + (folder / (base + ".bmp")).string());

  // Hex names: a 4-byte reference per hex (row by row, column fastest) into 20-byte
  // records.
  ByteWriter index;
  ByteWriter strings;
  for (int r = 0; r <= maxRow_; ++r)
    for (int c = 0; c <= maxCol_; ++c) {
      const std::string& name = names_[Index({c, r})];
      if (name.empty()) {
        index.Int32(0);
      } else {
        // References are offsets plus 1, leaving 0 for "no name": the first named hex gets 1, the
        // second 21. The size has to be read before the record is appended.
        index.Int32(static_cast<std::int32_t>(strings.Size() + 1));
        strings.Fixed(name, 20);
      }
    }
  index.Save(folder / (base + ".ndx"));
  strings.Save(folder / (base + ".str"));
}

}  // namespace sample

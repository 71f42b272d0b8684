#include "sample/world_scenario.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "sample/art/tile_catalogue.h"
#include "sample/map_builder.h"
#include "sample/map_noise.h"
#include "sample/output_files.h"
#include "sample/scenario_files.h"

namespace sample {

namespace {

constexpr unsigned kWorldSeed = 1939;

// Noise layers of the world's ground.
enum WorldLayer : unsigned {
  kReachAcross = 1,  // how far a cell's ground reaches east or west
  kReachDown = 2,    // how far it reaches north or south
  kPatches = 3,      // woods in the open, glades in the woods
  kRises = 4,        // hills in the open
  kBays = 5,         // coast hexes given to the sea
  kCapes = 6,        // sea hexes beside the coast given to the land
};

std::string TwoDigits(int n) {
  const std::string s = "00" + std::to_string(n);
  return s.substr(s.size() - 2);
}

// A city, a town, an airfield or a port: one hex of the drawing that stays one hex.
bool IsPointTerrain(int t) {
  return t == art::kCity || t == art::kTown || t == art::kAirfield || t == art::kPort;
}

bool IsGround(int t) { return t != art::kSea && !IsPointTerrain(t); }

class DrawnWorld {
 public:
  DrawnWorld(const SampleMap& drawn, int cellWidth, int cellHeight)
      : drawn_(drawn), w_(cellWidth), h_(cellHeight) {}

  // The drawn cell of a world hex.
  Hex CellOf(Hex h) const {
    return {h.col == 0 ? 0 : (h.col - 1) / w_ + 1, h.row == 0 ? 0 : (h.row - 1) / h_ + 1};
  }
  int CellTerrain(Hex h) const { return drawn_.Terrain(CellOf(h)); }
  // The last hex of a cell's block, where its city, town, airfield or port stands.
  bool IsBlockPoint(Hex h) const {
    const Hex c = CellOf(h);
    return IsPointTerrain(drawn_.Terrain(c)) && h.col == c.col * w_ && h.row == c.row * h_;
  }
  bool IsFrame(Hex h) const { return h.col == 0 || h.row == 0; }

  // Ground of a land hex: the ground of the cell a little way off (so the drawing's
  // woods and hills reach into their neighbours), broken up into patches.
  int GroundAt(Hex h) const {
    const double x = h.col, y = h.row;
    const double reachX = (ValueNoise(kWorldSeed, x, y, 4, kReachAcross) - 0.5) * 1.2 * w_;
    const double reachY = (ValueNoise(kWorldSeed, x, y, 4, kReachDown) - 0.5) * 1.2 * h_;
    const int across = drawn_.MaxCol();
    int c = static_cast<int>(std::floor((x + reachX - 1) / w_)) + 1;
    c = ((c - 1) % across + across) % across + 1;  // the columns wrap
    const int r = std::clamp(static_cast<int>(std::floor((y + reachY - 1) / h_)) + 1, 1, drawn_.MaxRow());
    int g = drawn_.Terrain({c, r});
    if (!IsGround(g)) g = IsGround(CellTerrain(h)) ? CellTerrain(h) : art::kClear;
    const double patch = ValueNoise(kWorldSeed, x, y, 3, kPatches);
    if (g == art::kClear && patch > 0.80) return art::kForest;
    if (g == art::kClear && ValueNoise(kWorldSeed, x, y, 4, kRises) > 0.84) return art::kHills;
    if (g == art::kForest && patch < 0.18) return art::kClear;
    return g;
  }

  // A hex of the coast whose side the seeded coast line changes: a coast hex of a land
  // cell given to the sea (a bay), or a sea hex beside the coast given to the land (a
  // cape). The frame and hexes beside a city, town, airfield or port keep their side.
  bool CoastTurns(Hex h, const SampleMap& world) const {
    if (IsFrame(h) || IsBlockPoint(h)) return false;
    const bool land = CellTerrain(h) != art::kSea;
    bool coast = false;
    for (int d = 1; d <= 6; ++d) {
      const Hex n = Step(h, d);
      if (!world.OnMap(n) || IsFrame(n)) continue;
      if (IsBlockPoint(n)) return false;
      coast = coast || (CellTerrain(n) != art::kSea) != land;
    }
    if (!coast) return false;
    return land ? ValueNoise(kWorldSeed, h.col, h.row, 2.5, kBays) > 0.72
                : ValueNoise(kWorldSeed, h.col, h.row, 2.5, kCapes) > 0.75;
  }

  // The owner of a cape: the owner of the first land cell beside it.
  int CapeOwner(Hex h, const SampleMap& world) const {
    for (int d = 1; d <= 6; ++d) {
      const Hex n = Step(h, d);
      if (world.OnMap(n) && !IsFrame(n) && CellTerrain(n) != art::kSea) return drawn_.Owner(CellOf(n));
    }
    return 0;
  }

  const SampleMap& drawn_;
  int w_, h_;
};

}  // namespace

SampleMap ScaleDrawnWorld(const SampleMap& drawn, int cellWidth, int cellHeight) {
  const DrawnWorld d(drawn, cellWidth, cellHeight);
  SampleMap world(drawn.MaxCol() * cellWidth, drawn.MaxRow() * cellHeight);
  for (int r = 0; r <= world.MaxRow(); ++r)
    for (int c = 0; c <= world.MaxCol(); ++c) {
      const Hex h{c, r};
      const Hex cell = d.CellOf(h);
      const int drawnTerrain = drawn.Terrain(cell);
      bool land = drawnTerrain != art::kSea;
      if (d.CoastTurns(h, world)) land = !land;
      if (!land) {
        world.SetTerrain(h, art::kSea);
        continue;
      }
      world.SetTerrain(h, d.IsBlockPoint(h) ? drawnTerrain : d.GroundAt(h));
      world.SetOwner(h, drawnTerrain == art::kSea ? d.CapeOwner(h, world) : drawn.Owner(cell));
      if (d.IsBlockPoint(h)) {
        world.SetHomeNation(h, drawn.HomeNation(cell));
        world.SetName(h, drawn.Name(cell));
        world.SetFeature(h, drawn.HexFeature(cell));
      }
    }
  return world;
}

SampleMap BuildWorldMap(const std::filesystem::path& inputs) {
  const SampleMap drawn = ReadMapScript(inputs / "world_map.txt");
  const int expectCols = (kWorldSectorsAcross + 1) * kWorldSectorWidth / kWorldCellWidth;
  const int expectRows = (kWorldSectorsDown + 1) * kWorldSectorHeight / kWorldCellHeight;
  if (drawn.MaxCol() != expectCols || drawn.MaxRow() != expectRows)
    throw std::runtime_error("world_map.txt: the drawing must be " + std::to_string(expectCols + 1) + " x " +
                             std::to_string(expectRows + 1) + " cells");
  SampleMap world = ScaleDrawnWorld(drawn, kWorldCellWidth, kWorldCellHeight);
  ApplyMapScript(world, inputs / "world_places.txt");
  CheckPortsBesideTheSea(world, "world map");
  for (int c = 0; c <= world.MaxCol(); ++c)
    for (int r = 0; r <= world.MaxRow(); ++r)
      if (world.HexFeature({c, r}) != kNoFeature && !IsPointTerrain(world.Terrain({c, r})))
        throw std::runtime_error("world_places.txt: the place at " + std::to_string(c) + "," +
                                 std::to_string(r) + " stands on no city, town, airfield or port of the drawing");
  return world;
}

SampleMap CutSector(const SampleMap& world, int sectorCol, int sectorRow, int width, int height) {
  SampleMap sector(width, height);
  for (int x = 0; x <= width; ++x)
    for (int y = 0; y <= height; ++y) {
      // The world's columns wrap: column 0 of the first sector column repeats the
      // world's last column.
      const int col = sectorCol * width + x;
      const Hex from{col == 0 ? world.MaxCol() : col, sectorRow * height + y};
      const Hex to{x, y};
      if (!world.OnMap(from)) continue;
      sector.SetTerrain(to, world.Terrain(from));
      for (int d = 1; d <= 6; ++d) sector.SetLinkValue(to, d, world.LinkValue(from, d));
      sector.SetOwner(to, world.Owner(from));
      sector.SetFeature(to, world.HexFeature(from));
      sector.SetHomeNation(to, world.HomeNation(from));
      sector.SetTile(to, world.Tile(from));
      sector.SetName(to, world.Name(from));
    }
  sector.ComputeLandmasses();
  return sector;
}

void WriteWorldScenario(const std::filesystem::path& install, const std::filesystem::path& inputs) {
  SampleMap world = BuildWorldMap(inputs);
  FinishMap(world);
  const Scenario scenario = ReadScenarioScript(inputs / "world_scenario.txt", "world");
  CheckScenario(scenario, world);

  TextFile description(install / "world" / "world.dat");
  description.Record({"sectors across (highest sector column)", kWorldSectorsAcross});
  description.Record({"sectors down (highest sector row)", kWorldSectorsDown});
  description.Record({"sector width in hexes", kWorldSectorWidth});
  description.Record({"sector height in hexes", kWorldSectorHeight});
  description.Save();

  MakeFolder(install / "worldsectors");
  for (int sc = 0; sc <= kWorldSectorsAcross; ++sc)
    for (int sr = 0; sr <= kWorldSectorsDown; ++sr)
      CutSector(world, sc, sr, kWorldSectorWidth, kWorldSectorHeight)
          .Write(install / "worldsectors", TwoDigits(sc) + TwoDigits(sr));
  WriteScenario(install / "scenario", scenario);
}

}  // namespace sample

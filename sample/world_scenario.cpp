#include "sample/world_scenario.h"

#include <stdexcept>
#include <string>

#include "sample/map_builder.h"
#include "sample/output_files.h"
#include "sample/scenario_files.h"

namespace sample {

namespace {

std::string TwoDigits(int n) {
  const std::string s = "00" + std::to_string(n);
  return s.substr(s.size() - 2);
}

}  // namespace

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
  SampleMap world = ReadMapScript(inputs / "world_map.txt");
  const int expectCols = (kWorldSectorsAcross + 1) * kWorldSectorWidth;
  const int expectRows = (kWorldSectorsDown + 1) * kWorldSectorHeight;
  if (world.MaxCol() != expectCols || world.MaxRow() != expectRows)
    throw std::runtime_error("world_map.txt: the world must be " + std::to_string(expectCols + 1) + " x " +
                             std::to_string(expectRows + 1) + " hexes");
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

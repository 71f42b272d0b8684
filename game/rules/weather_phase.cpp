// The weather phase: clouds and storms rolled over the map, then the next weather code
// of every hex from the weather table by its cloud level and cold.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/rules/strategic_rules.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_cells.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "game/world/weather_codes.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"

namespace game {

namespace {

namespace basic = platform::basic;

// Cloud levels of the phase's own grid.
constexpr int kCloudLight = 1;
constexpr int kCloudHeavy = 2;
constexpr int kStormCentre = 3;

void ClearWeatherMap() {
  if (MapMaxCol < 0 || MapMaxRow < 0) return;
  WeatherMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
}

// The row's band of the map from top (0) to bottom (parts), rounded half to even. A map
// of one row is all top band.
int RowBand(int row, int parts) {
  if (MapMaxRow <= 0) return 0;
  return static_cast<int>(basic::RoundHalfEven(static_cast<double>(row) / MapMaxRow * parts));
}

int RollOf(int n) {
  return static_cast<int>(basic::Rnd() * n) + 1;
}

// Rolls the clouds of every hex; the storm centres in the order their growth takes them,
// column by column (col, row).
std::vector<std::pair<int, int>> SeedClouds(basic::Array<int16_t>& cloud, int cloudMod) {
  std::vector<std::pair<int, int>> storms;
  // The grid is sized to the map with its first hex at 0: its cells lie row by row.
  int16_t* cells = cloud.data();
  const std::size_t width = static_cast<std::size_t>(MapMaxCol) + 1;
  for (int r = 0; r <= MapMaxRow; ++r) {
    const int band = RowBand(r, 3);
    int16_t* line = cells + width * static_cast<std::size_t>(r);
    for (int c = 0; c <= MapMaxCol; ++c) {
      const int v = band + cloudMod + RollOf(10000);
      if (v < 2) {
        line[c] = kStormCentre;
        storms.emplace_back(c, r);
      } else if (v < 21) {
        line[c] = kCloudLight;
      }
    }
  }
  std::sort(storms.begin(), storms.end());
  return storms;
}

// Grows one storm ring by ring: each ring at least once, each further ring with chance
// 95 in 100. Border hexes never get clouds from a storm. Rings that lie wholly off the
// map change nothing, so the growth stops there.
void GrowStorm(basic::Array<int16_t>& cloud, int col, int row) {
  cloud(col, row) = kCloudHeavy;
  const int lastRing = MapMaxCol + MapMaxRow + 2;
  int s = 1000;
  for (int k = 1; s > 5 && k <= lastRing; ++k) {
    int c = col, r = row - k;
    for (int d = 1; d <= 6; ++d)
      for (int step = 0; step < k; ++step) {
        HexStep(c, r, d);
        if (c < 1 || c > MapMaxCol - 1 || r < 1 || r > MapMaxRow - 1) continue;
        const int p = RollOf(100) + k;
        if (p < 90) {
          cloud(c, r) = kCloudHeavy;
        } else if (p < 100) {
          cloud(c, r) = kCloudLight;
        }
      }
    s = RollOf(100);
  }
}

void RollHexWeather() {
  int coldMod = 1, cloudMod = -2;
  if (GameMonth == 1 || GameMonth == 2 || GameMonth == 12) {
    coldMod = -3;
    cloudMod = -1;
  } else if (GameMonth >= 6 && GameMonth <= 8) {
    coldMod = 2;
    cloudMod = 0;
  }
  // A weather map of another shape than the map's is started afresh.
  if (WeatherMap.Dims() != 2 || WeatherMap.LBound(1) != 0 || WeatherMap.LBound(2) != 0 ||
      WeatherMap.UBound(1) != MapMaxCol || WeatherMap.UBound(2) != MapMaxRow)
    ClearWeatherMap();
  // The phase's cloud grid, kept between phases so that a large map's grid is not
  // fetched from the system again each turn; every phase starts it at 0.
  static basic::Array<int16_t> cloud;
  cloud.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  // Storms grow column by column over the map. A storm only ever writes heavy or light
  // cloud, so the hexes that still hold a storm centre when the walk reaches them are
  // the seeded centres that no earlier storm has covered: those are taken in the walk's
  // order, each looked at as the walk would find it.
  for (const auto& [c, r] : SeedClouds(cloud, cloudMod))
    if (std::as_const(cloud)(c, r) == kStormCentre) GrowStorm(cloud, c, r);
  const bool table = WeatherTable.InBounds(kHighestWeatherCode, 2, 1);
  const basic::Array<int16_t>& clouds = cloud;
  const basic::Array<uint8_t>& layers = HexLayers;
  const basic::Array<uint8_t>& weatherTable = WeatherTable;
  // The next code of each old code, cloud level and cold, looked up once for the pass; a
  // code beyond the last one in the weather file gives clear, dry weather.
  constexpr int kCloudLevels = kCloudHeavy + 1;
  std::array<std::array<std::array<uint8_t, 2>, kCloudLevels>, kHighestWeatherCode + 1> nextCode{};
  if (table)
    for (int old = 0; old <= kHighestWeatherCode; ++old)
      for (int level = 0; level < kCloudLevels; ++level)
        for (int cold = 0; cold <= 1; ++cold) {
          const int next = weatherTable(old, level, cold);
          nextCode[old][level][cold] = static_cast<uint8_t>(next <= kHighestWeatherCode ? next : 0);
        }
  // The weather map and the cloud grid are sized to the map above, and the terrain is read
  // from its first layer where it starts at the map's first hex: each row by row, the
  // order they lie in memory. The weather map's cells are each written once, so the whole
  // map is reached for writing at once.
  const std::span<uint8_t> weather = WeatherMap.Elements(0, WeatherMap.Count());
  const int16_t* cloudCells = clouds.data();
  const uint8_t* terrainCells = MapPlane(layers);
  const std::size_t width = static_cast<std::size_t>(MapMaxCol) + 1;
  const std::size_t terrainStride = terrainCells != nullptr ? MapRowStride(layers) : 0;
  for (int r = 0; r <= MapMaxRow; ++r) {
    const int band = RowBand(r, 6);
    uint8_t* line = weather.data() + width * static_cast<std::size_t>(r);
    const int16_t* cloudLine = cloudCells + width * static_cast<std::size_t>(r);
    const uint8_t* terrainLine = terrainCells != nullptr ? terrainCells + terrainStride * static_cast<std::size_t>(r) : nullptr;
    for (int c = 0; c <= MapMaxCol; ++c) {
      const int d6 = RollOf(6);
      const int cold = (coldMod + band + d6 < 4 ||
                        (terrainLine != nullptr ? terrainLine[c] : layers(c, r, 0)) == kTerrainColdGround)
                           ? 1
                           : 0;
      int old = line[c];
      if (old > kHighestWeatherCode) old = 0;
      const int level = cloudLine[c];
      if (!table) {
        line[c] = 0;
      } else if (level >= 0 && level < kCloudLevels) {
        line[c] = nextCode[old][level][cold];
      } else {
        // A level the table does not hold fails as the table's own look-up does.
        const int next = weatherTable(old, level, cold);
        line[c] = static_cast<uint8_t>(next <= kHighestWeatherCode ? next : 0);
      }
    }
  }
}

}  // namespace

void WeatherPhase() {
  SetPhaseCaption("Weather Phase");
  switch (WeatherRules) {
    case 0:
    case 2:
      ClearWeatherMap();
      return;
    case 1:
      if (ScenarioType == 1) {
        if (MapMaxCol >= 0 && MapMaxRow >= 0 && HexLayers.InBounds(MapMaxCol, MapMaxRow, 0))
          RollHexWeather();
      } else if (ScenarioType == 0 || ScenarioType == 2) {
        ClearWeatherMap();
      }
      return;
    default:
      return;
  }
}

}  // namespace game

// The weather phase: clouds and storms rolled over the map, then the next weather code
// of every hex from the weather table by its cloud level and cold.

#include <cmath>

#include "game/rules/strategic_rules.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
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

int RollOf(int n) { return static_cast<int>(basic::Rnd() * n) + 1; }

void SeedClouds(basic::Array<int16_t>& cloud, int cloudMod) {
  for (int r = 0; r <= MapMaxRow; ++r) {
    const int band = RowBand(r, 3);
    for (int c = 0; c <= MapMaxCol; ++c) {
      const int v = band + cloudMod + RollOf(10000);
      if (v < 2) {
        cloud(c, r) = kStormCentre;
      } else if (v < 21) {
        cloud(c, r) = kCloudLight;
      }
    }
  }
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
  if (!WeatherMap.InBounds(MapMaxCol, MapMaxRow) || WeatherMap.InBounds(MapMaxCol + 1, 0) || WeatherMap.InBounds(0, MapMaxRow + 1))
    ClearWeatherMap();
  basic::Array<int16_t> cloud(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  SeedClouds(cloud, cloudMod);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (cloud(c, r) == kStormCentre) GrowStorm(cloud, c, r);
  const bool table = WeatherTable.InBounds(kHighestWeatherCode, 2, 1);
  for (int r = 0; r <= MapMaxRow; ++r) {
    const int band = RowBand(r, 6);
    for (int c = 0; c <= MapMaxCol; ++c) {
      const int d6 = RollOf(6);
      const int cold = (coldMod + band + d6 < 4 || HexLayers(c, r, 0) == kTerrainColdGround) ? 1 : 0;
      int old = WeatherMap(c, r);
      if (old > kHighestWeatherCode) old = 0;
      const int next = table ? WeatherTable(old, cloud(c, r), cold) : 0;
      // A weather file with a code beyond the last one gives clear, dry weather.
      WeatherMap(c, r) = static_cast<uint8_t>(next <= kHighestWeatherCode ? next : 0);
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
        if (MapMaxCol >= 0 && MapMaxRow >= 0 && HexLayers.InBounds(MapMaxCol, MapMaxRow, 0)) RollHexWeather();
      } else if (ScenarioType == 0 || ScenarioType == 2) {
        ClearWeatherMap();
      }
      return;
    default:
      return;
  }
}

}  // namespace game

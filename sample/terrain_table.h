// The rule values of the terrain codes of the sample installation.
//
// The codes and their names are those of the tile sheet (sample/art/tile_catalogue.h),
// so that a tile's terrain and the rules agree. The games fix some codes: 0 sea,
// 5 city, 6 airfield, 14 port, 2, 11 and 12 water (a road link on them is a bridge),
// 18 cold ground; the others are ours. This table gives what the rule files of the
// data folder say about each code.
#pragma once

#include <array>

#include "sample/art/tile_catalogue.h"

namespace sample {

using art::TerrainCode;

struct TerrainRules {
  int code;
  int entrenchStep;   // entrenchment gained per turn, tenths
  int entrenchMax;    // highest entrenchment, tenths
  int initiativeCap;  // highest initiative of a fight on this terrain
  int sightBlock;     // line-of-sight blocking value
};

inline constexpr std::array<TerrainRules, art::kTerrainCount> kTerrainRules = {{
    {art::kSea, 0, 0, 99, 0},        {art::kClear, 10, 20, 99, 0}, {art::kRiver, 0, 0, 99, 0},
    {art::kMountains, 20, 50, 5, 3}, {art::kHills, 15, 30, 8, 2},  {art::kCity, 20, 50, 6, 2},
    {art::kAirfield, 10, 20, 99, 0}, {art::kSwamp, 5, 10, 6, 0},   {art::kForest, 15, 30, 6, 2},
    {art::kTown, 15, 40, 7, 1},      {art::kBocage, 15, 30, 5, 2}, {art::kLake, 0, 0, 99, 0},
    {art::kCanal, 0, 0, 99, 0},      {art::kDesert, 5, 20, 99, 0}, {art::kPort, 20, 40, 6, 2},
    {art::kRough, 15, 30, 8, 1},     {art::kJungle, 10, 30, 4, 3}, {art::kFortified, 30, 70, 4, 1},
    {art::kTundra, 5, 20, 99, 0},
}};

inline constexpr int kTerrainCount = art::kTerrainCount;

// Water codes: a surface unit crosses them only over a bridge (a road link on the hex).
constexpr bool IsWaterTerrain(int code) {
  return code == art::kRiver || code == art::kLake || code == art::kCanal;
}

}  // namespace sample

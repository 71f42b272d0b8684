#pragma once
// Terrain codes (layer 0 of HexLayers) that the rules test. The names of all codes
// come from the terrain list of the data folder; only these numbers are fixed.

namespace game {

constexpr int kTerrainSea = 0;  // the only terrain of the sea numbering
constexpr int kTerrainClear = 1;
constexpr int kTerrainRiver = 2;  // inland water, with lake and canal
constexpr int kTerrainMountains = 3;
constexpr int kTerrainHills = 4;
constexpr int kTerrainCity = 5;
constexpr int kTerrainAirfield = 6;
constexpr int kTerrainSwamp = 7;
constexpr int kTerrainForest = 8;
constexpr int kTerrainLake = 11;
constexpr int kTerrainCanal = 12;
constexpr int kTerrainDesert = 13;
constexpr int kTerrainPort = 14;
constexpr int kTerrainRough = 15;
constexpr int kTerrainJungle = 16;
constexpr int kTerrainColdGround = 18;

}  // namespace game

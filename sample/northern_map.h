// The map of the larger sample scenario: 80 x 50 hexes drawn by code from a fixed
// seed (coasts, islands, mountain ranges, forests, rivers and the nations' borders),
// then finished by a map script with the hand-placed cities, ports, airfields, oil
// fields, roads, railways and deployment hexes.
#pragma once

#include <filesystem>

#include "sample/map_model.h"

namespace sample {

inline constexpr int kNorthernMaxCol = 79;
inline constexpr int kNorthernMaxRow = 49;

// The generated terrain and owners alone.
SampleMap GenerateNorthernTerrain();
// Terrain and owners, then the script's places and roads. Throws when a port of the
// script has no sea beside it.
SampleMap BuildNorthernMap(const std::filesystem::path& script);

}  // namespace sample

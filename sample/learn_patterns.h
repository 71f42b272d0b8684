#pragma once
// Fills the map editor's learnt tile patterns (road, river, bridge and tile families)
// by running the editor's own memorising pass over the sample maps, so that automatic
// tiling in a fresh installation already knows the sample tile sheet.

#include <filesystem>

namespace sample {

// Needs the tile metadata of the mapedit folder and the maps of the scenario folder.
void LearnTilePatterns(const std::filesystem::path& install);

}  // namespace sample

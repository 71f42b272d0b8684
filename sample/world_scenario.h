// The sample's world-of-sectors scenario: one world map built from a map script, cut
// into the sector maps of the worldsectors folder, with world\world.dat and the
// scenario files of world.scn.
#pragma once

#include <filesystem>

#include "sample/map_model.h"

namespace sample {

// Sizes of the sample world: sector columns 0 to 4, sector rows 0 to 3, sectors of
// 8 x 6 hexes.
inline constexpr int kWorldSectorsAcross = 4;
inline constexpr int kWorldSectorsDown = 3;
inline constexpr int kWorldSectorWidth = 8;
inline constexpr int kWorldSectorHeight = 6;

// The sector (sc, sr) of a world map: a map of W + 1 by H + 1 hexes whose hex (x, y)
// is world hex (sc x W + x, sr x H + y). Column 0 and row 0 repeat the last column and
// row of the sectors before (the game drops them when it joins the sectors); column 0
// of the first sector column repeats the world's last column.
SampleMap CutSector(const SampleMap& world, int sectorCol, int sectorRow, int width, int height);

// Writes world\world.dat, the sector maps into worldsectors and world.scn with its
// companion files into scenario.
void WriteWorldScenario(const std::filesystem::path& installFolder, const std::filesystem::path& inputsFolder);

}  // namespace sample

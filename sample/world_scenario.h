// The sample's world-of-sectors scenario: one world map made from a drawing and a map
// script, cut into the sector maps of the worldsectors folder, with world\world.dat and
// the scenario files of world.scn.
#pragma once

#include <filesystem>

#include "sample/map_model.h"

namespace sample {

// The drawing of the world (world_map.txt) has one character a cell; each cell becomes a
// block of kWorldCellWidth x kWorldCellHeight hexes.
inline constexpr int kWorldCellWidth = 5;
inline constexpr int kWorldCellHeight = 3;

// Sizes of the sample world: sector columns 0 to 4, sector rows 0 to 3, sectors of
// 40 x 18 hexes (8 x 6 drawn cells). A window of 3 x 3 sectors, 121 x 55 hexes, is
// wider and taller than the main view on every ordinary screen, and one sector is as
// wide and as tall as the view of a 1920 x 1080 screen.
inline constexpr int kWorldSectorsAcross = 4;
inline constexpr int kWorldSectorsDown = 3;
inline constexpr int kWorldSectorWidth = 8 * kWorldCellWidth;
inline constexpr int kWorldSectorHeight = 6 * kWorldCellHeight;

// The world made from a drawing: drawn cell (c, r) of columns and rows 1 and up becomes
// the hexes ((c - 1) w + 1 .. c w, (r - 1) h + 1 .. r h); column 0 and row 0 stay one
// column and one row. Sea stays sea, and a block takes its cell's owner. A city, town,
// airfield or port stands on its block's last hex (c w, r h); the other hexes of a land
// block get seeded ground: the forests, hills and clear ground of the drawing reach a
// few hexes into their neighbours and break up into patches, and the coasts bend by a
// hex here and there (never beside a drawn city, town, airfield or port). The drawing's
// columns wrap, as the world's do. The same drawing gives the same world.
SampleMap ScaleDrawnWorld(const SampleMap& drawn, int cellWidth, int cellHeight);

// The sample world: world_map.txt scaled, then world_places.txt's places, roads and
// railways (in world hexes). Throws when a port has no sea beside it or a place stands
// on no city, town, airfield or port.
SampleMap BuildWorldMap(const std::filesystem::path& inputsFolder);

// The sector (sc, sr) of a world map: a map of W + 1 by H + 1 hexes whose hex (x, y)
// is world hex (sc x W + x, sr x H + y). Column 0 and row 0 repeat the last column and
// row of the sectors before (the game drops them when it joins the sectors); column 0
// of the first sector column repeats the world's last column.
SampleMap CutSector(const SampleMap& world, int sectorCol, int sectorRow, int width, int height);

// Writes world\world.dat, the sector maps into worldsectors and world.scn with its
// companion files into scenario.
void WriteWorldScenario(const std::filesystem::path& installFolder, const std::filesystem::path& inputsFolder);

}  // namespace sample

#pragma once
// The world of sectors (scenario type 2): a world map cut into a grid of equal sector
// maps. The per-hex tables never hold the whole world, only a window of 3 x 3
// sectors named by its top-left sector (SectorCol, SectorRow). Window hex (c, r) is
// world hex (SectorCol x SectorWidth + c, SectorRow x SectorHeight + r); world columns
// wrap east to west, rows do not. Units outside the window keep world coordinates
// with map state (unit field 27) -2.
//
// Files, below the installation folder:
//   world\world.dat          four label-value pairs: highest sector column, highest
//                            sector row, hexes per sector across, hexes per sector down
//   worldsectors\CCRR.*      one sector map of the map editor (.map, .ndx, .str, .bmp)
//   world\sCCRR.*            the window whose top-left sector is (CC, RR), built once
//                            from the sector maps (.map, .ndx, .str, .bmp)
//   world\world.ndx, .str, control.dat   made by the build (see BuildWorldFromSectors)

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/basic/array.h"
#include "platform/gdi/surface.h"

namespace platform::files {
class TextInput;
}

namespace game {

// The settings file that names the world scenario.
inline constexpr std::string_view kWorldScenarioFile = "world.scn";
// Folders of the world's files.
inline constexpr std::string_view kWorldFolder = "\\world\\";
inline constexpr std::string_view kWorldSectorsFolder = "\\worldsectors\\";
// Sector and window numbers are written with two digits in the file names.
constexpr int kMaxSectorIndex = 99;

// The world's width in hexes, (SectorsAcross + 1) x SectorWidth, which is also its
// highest column index; and its highest row index, (SectorsDown + 1) x SectorHeight.
extern int16_t WorldMaxCol;
extern int16_t WorldMaxRow;
// (world column 0..WorldMaxCol, world row 0..WorldMaxRow): owning nation of every
// world hex, 0 none.
extern platform::basic::Array<uint8_t> WorldOwner;
// The loaded window's strategic picture, one pixel per hex.
extern std::shared_ptr<platform::gdi::Surface> StrategicMapDC;
// (nation 0..255): the side the world scenario's order of battle gives each nation, 0
// none; empty when that order of battle cannot be read. The sides of a window's
// objectives and airfields as its window file holds them: the build writes them from
// this table and a window's load takes them from it, so they are the world's own
// whichever game or load builds or loads the window, never the sides the game in memory
// (or the one before it) gives its nations.
extern platform::basic::Array<uint8_t> WorldNationSide;

// The four sizes of world.dat.
struct WorldSize {
  int across = 0;  // highest sector column index
  int down = 0;    // highest sector row index
  int width = 0;   // hexes per sector across
  int height = 0;  // hexes per sector down
};

// Reads the four label-value pairs of a world description and checks them: at least
// three sector columns and three sector rows (a window is 3 x 3 sectors), at most 100
// of each (the file names hold two digits), an even sector width (so that the hex
// rows line up across the east-west wrap) and a window the game can hold. False, with
// error, otherwise.
bool ParseWorldDescription(platform::files::TextInput& in, WorldSize& size, std::string& error);
// Reads world\world.dat the same way; a missing file gives its full path followed by
// " not found.".
bool ReadWorldDescription(WorldSize& size, std::string& error);
// Sets SectorsAcross, SectorsDown, SectorWidth, SectorHeight, WorldMaxCol and
// WorldMaxRow from the sizes.
void ApplyWorldSize(const WorldSize& size);

// "CCRR": the sector column and row, two digits each.
std::string SectorCode(int sectorCol, int sectorRow);
// Program path of a window's files without extension: "\world\sCCRR".
std::string WindowBasePath(int sectorCol, int sectorRow);
// A world column beyond the east edge stands for the column WorldMaxCol less.
int FoldWorldColumn(int worldCol);
// True when (worldCol, worldRow) is a hex of the world.
inline bool InWorld(int worldCol, int worldRow) {
  return worldCol >= 0 && worldRow >= 0 && worldCol <= WorldMaxCol && worldRow <= WorldMaxRow;
}
// World column (folded) and row of a hex of the loaded window.
int WindowToWorldColumn(int col);
int WindowToWorldRow(int row);

// Reads world.dat and the world's sides (WorldNationSide), sizes every per-hex table to
// the window and WorldOwner to the world, and builds the window files when they are
// missing. A missing or malformed world.dat or sector file, or window files to build
// without the world's sides, give false with error; nothing is then sized.
bool LoadWorldDimensionsChecked(std::string& error);
// Reads WorldNationSide from the order of battle of the world scenario (kWorldScenarioFile
// in the scenario folder), whatever game is in memory; false, with the table empty, when
// it cannot be read.
bool ReadWorldNationSides();
// The side WorldNationSide gives a nation; 0 for a nation outside it.
int WorldSideOfNation(int nation);

// A loaded window's objectives and airfields hold the side their nation holds in the game
// now, whichever side moves and whoever loads it: each objective the side of its owning
// nation, each airfield the side of the nation that holds its hex. The window files keep
// the world's own sides; a nation that has changed side since (a surrender, an alliance)
// takes its objectives and airfields along. Where the game knows no side for a nation (no
// nations read yet) the world's side stands. Every window load runs it once the window's
// owners are in place: LoadMapSectorChecked and the load of a world game's save.
void GiveWindowItsNationsSides();

// Brings SectorCol and SectorRow into range and loads that window: its map, place
// names and picture, the owners kept for the world once the game has started, the
// acting nation's objective lists, the airfield list of the side to move, and the
// units that lie inside it (from turn 1 on). A window
// whose map file is missing or malformed is never loaded in part: the window loaded
// before stays whole, SectorCol and SectorRow name it again, the error is reported
// (ReportGameError) and the result is false. An error that escapes a later step of the
// load goes on to the caller with the window loaded before given back whole: its
// hexes, objectives, stacks and spotting, and every unit where it stood.
bool LoadMapSector();
// The same load, giving the error back instead of reporting it: for the start and the
// loading of a world game, which are abandoned with it.
bool LoadMapSectorChecked(std::string& error);
// The window's picture (base + ".bmp", base from WindowBasePath) as the Strategic View's
// map, blank of the window's size when the window has none.
void OpenWindowPicture(const std::string& base);
// Loads the loaded window again, from turn 1 on, so that it holds the units that lie in
// it: the game's first turn starts with the window loaded at turn 0, which places none.
void PlaceUnitsOfLoadedWindow();
// Loads the window that has the world hex's sector in its middle, unless it is the
// loaded one.
void LoadSectorForHex(int worldCol, int worldRow);
// True when the loaded window is the one LoadSectorForHex loads for the world hex.
bool WindowHoldsWorldHex(int worldCol, int worldRow);
// Walks the whole world window by window: the windows three sectors apart from sector
// (0, 0), a window row beyond the last taken as the last, each loaded and handed to
// visit with the sectors that earlier windows showed marked in visited (sector column
// 0 to SectorsAcross, sector row 0 to SectorsDown); then the window's sectors are
// marked. A window that cannot be loaded is reported by the load, and each sector it
// would have shown is visited in another window that holds it without wrapping round
// the world's east edge. False when some sector is in no window that can be loaded.
bool VisitWorldWindows(
    const std::function<void(const platform::basic::Array<uint8_t>& visited)>& visit);

// Makes every window file of the world from the sector maps of worldsectors (once per
// installation) and leaves window (0, 0) loaded. False, with error, when a sector file
// is missing or malformed; no window file is then left behind.
bool BuildWorldFromSectors(std::string& error);
// Fills HexMoveData with the terrain and hex-side layers of the loaded map's own map
// file (the window file in a world scenario). The map in play keeps its size and
// version: a file that is missing, short or of another size than the map in play is
// reported (ReportGameError), HexMoveData is left all 0 and the result is false.
bool LoadWorldDirData();

// Empties the world tables (abandoned loads, the next game).
void DiscardWorldTables();

}  // namespace game

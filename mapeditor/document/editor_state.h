#pragma once
// The map editor's document and its shared state: the one map held in memory (per-hex
// arrays sized by the two map dimensions, the objective table, the nation set it was
// made for), the hex geometry read at start-up, the view position and every tool
// switch that painting, drawing and the menus read. All are module-level values that
// every window of the editor reads and changes directly.

#include <cstdint>
#include <string>

#include "platform/basic/array.h"
#include "platform/gdi/surface.h"

namespace mapeditor {

namespace basic = platform::basic;
namespace gdi = platform::gdi;

// Flags hold -1 for on and 0 for off.
inline constexpr int16_t kOn = -1;
inline constexpr int16_t kOff = 0;

// The version the editor writes into every map file.
inline constexpr int16_t kMapFileVersion = 569;
// Largest highest column or row index the editor makes, loads or accepts: the game
// refuses larger maps.
inline constexpr int kMaxMapIndex = 4095;

// Terrain codes the editor tests by value.
enum Terrain : int {
  kTerrainSea = 0,
  kTerrainPlain = 1,
  kTerrainCity = 5,
  kTerrainAirfield = 6,
  kTerrainPort = 14,
};

// Values of the hex-side layers 1 to 6.
enum SideLink : int { kNoLink = 0, kRoadLink = 1, kRailLink = 2 };

// Hex features (plane 1 of HexOwner).
enum HexFeature : int {
  kNoFeature = 0,
  kSecondaryObjective = 1,
  kPrimaryObjective = 2,
  kOilResource = 3
};

// Fields of a row of the objective table.
enum class ObjectiveField : int {
  Col = 0,
  Row = 1,
  Owner = 2,
  Side = 3,
  OriginalOwner = 4,
  Kind = 5
};
inline constexpr int kObjectiveFieldCount = 6;
// The value the editor writes into the last field of every objective row.
inline constexpr int16_t kObjectiveKindValue = 3;

// Paint modes (EditMode).
enum EditModes : int { kEditTiles = 0, kEditDeployment = 1, kEditControl = 2 };

// A block corner that is not set. Column 0 and row 0 are real hexes, so "not set" is
// kept apart from them.
inline constexpr int16_t kBlockUnset = -1;

// ---- The document ----
extern int16_t MapMaxCol;
extern int16_t MapMaxRow;
extern basic::Array<uint8_t> HexLayers;         // (col, row, layer 0..6)
extern basic::Array<int16_t> HexTile;           // (col, row)
extern basic::Array<uint8_t> HexOwner;          // (col, row, plane 0..1)
extern basic::Array<uint8_t> HexOriginalOwner;  // (col, row)
extern basic::Array<int16_t> HexDeployment;     // (col, row)
extern basic::Array<int16_t> HexLandmass;       // (col, row)
extern basic::Array<int16_t> Objectives;        // (row 0..NumObjectives, field 0..5)
extern int16_t NumObjectives;
extern int16_t MapFileVersion;
extern std::string NationSetName;
extern std::string MapFilePath;
extern std::string MapFileName;
extern std::string HexNameIndexPath;
extern std::string HexNameStringPath;

// ---- Hex geometry ----
extern int16_t TileWidth;
extern int16_t TileHeight;
extern int16_t HexEdgeWidth;
extern int16_t HexSlantPixels;
extern int16_t HexColPixels;
extern int16_t HexRowPixels;
extern uint8_t FlagOffsetX;
extern uint8_t FlagOffsetY;

// ---- View ----
extern int32_t ViewTopLeftCol;
extern int32_t ViewTopLeftRow;
extern int16_t ViewColSpan;
extern int16_t ViewRowSpan;
extern int32_t ViewPixelWidth;
extern int32_t ViewPixelHeight;
extern int16_t CurrentHexCol;
extern int16_t CurrentHexRow;
extern int16_t CentringOn;

// ---- Editor state ----
extern int16_t EditMode;
extern int16_t RoadPaintMode;
extern int16_t SelectedTile;
extern int16_t SelectedRoadPiece;
extern int16_t RoadPaletteKind;
extern int16_t AutoTileOn;
extern int16_t RandomTilesOn;
extern int16_t ClearSidesOn;
extern int16_t DefaultAreaWholeMap;
extern int16_t ControlPaintFeature;
extern int16_t ControlAreaMode;
extern int16_t CurrentControlNation;
extern int16_t CurrentOriginalOwner;
extern int16_t ShowRoadControl;
extern int16_t HexOutlinesOn;
extern int16_t GridLinesOn;
extern int16_t GridWidth;
extern int16_t GridHeight;
extern int16_t BlueHexTile;
extern gdi::Colour JumpBoxColour;
extern int16_t ShiftState;
extern int16_t LoadSaveMode;
extern std::string LoadSaveExtension;
extern std::string LoadSaveFolder;
extern std::string ChosenFilePath;
extern std::string KWSetPath;
extern std::string ImportedOOBPath;
extern int16_t ColourReductionValue;
extern int16_t MapBitmapWidth;
extern int16_t MapBitmapHeight;
extern int16_t BitmapToMapMode;
extern int16_t BlockMinCol;
extern int16_t BlockMaxCol;
extern int16_t BlockMinRow;
extern int16_t BlockMaxRow;

// ---- Nation set ----
extern int16_t NationCount;
extern basic::Array<std::string> NationName;   // 0..NationCount, element 0 empty
extern basic::Array<int16_t> NationTileRow;    // 0..NationCount
extern basic::Array<int16_t> NationSortOrder;  // 0..NationCount
extern gdi::Surface FlagStripDC;               // 21 x 14 cells
extern gdi::Surface FlagStrip2DC;              // 20 x 13 cells
extern gdi::Surface SmallFlagStripDC;          // 9 x 9 cells

// ---- Undo bookkeeping ----
// Counts the maps the editor has held in this run (each new, opened or imported map
// gets the next number); the undo copy records the number of the map it was written
// for, so that Undo never restores another map's copy.
// The copy also records the path of the map it was written for, so that the same map
// opened again still finds it. A copy of an earlier run (number -1) is taken for any map
// of its size: the file does not say whose copy it is.
extern int32_t DocumentNumber;
extern int32_t AutosaveDocumentNumber;
extern std::string AutosaveMapPath;

// Every value of the document and the editor state back to its value at program start.
void ResetEditorState();
// Allocates the per-hex arrays for MapMaxCol x MapMaxRow, all zero.
void AllocateMapArrays();
// A new map replaces the old one: the current hex goes back to (0, 0), the marked
// block is cleared and the map gets the next document number.
void StartNewDocument();
// True when (col, row) lies on the map.
bool OnMap(int col, int row);

// The program folder followed by a path below it ("\autosave.map").
std::string ProgramPath(std::string_view below);
// A file's path as messages show it: its path in the installation below the
// installation folder ("\mapedit\tiletype.dat"), else its real path.
std::string MessagePath(std::string_view path);

}  // namespace mapeditor

/*
 * Holds the state that the map editor's parts share: the open map, the view, the tool settings,
 * the marked block and the nation data. ResetEditorState puts the document and tool values back to
 * their starting values, AllocateMapArrays shapes the hex arrays from the map bounds, and
 * StartNewDocument clears the selection and advances the document number. The bounds must be set
 * before the arrays are allocated, since OnMap tests the bounds and not the arrays.
 */
#include "mapeditor/document/editor_state.h"

#include "platform/files/install_folder.h"
#include "platform/files/paths.h"

namespace mapeditor {

// The bounds are the highest indices, not counts: 0 still means one column, and a map of 100
// columns has 99.
int16_t MapMaxCol = 0;
int16_t MapMaxRow = 0;
// Indexed (column, row, layer): layer 0 is the terrain code and layers 1 to 6 are the road links
// of the six sides.
basic::Array<uint8_t> HexLayers;
basic::Array<int16_t> HexTile;
// Index 0 of the last dimension is the controlling nation; index 1 depends on it and is cleared by
// the data repair when there is no owner.
basic::Array<uint8_t> HexOwner;
basic::Array<uint8_t> HexOriginalOwner;
basic::Array<int16_t> HexDeployment;
basic::Array<int16_t> HexLandmass;
basic::Array<int16_t> Objectives;
int16_t NumObjectives = 0;
int16_t MapFileVersion = kMapFileVersion;
std::string NationSetName;
std::string MapFilePath;
std::string MapFileName;
std::string HexNameIndexPath;
std::string HexNameStringPath;

// The hex sizes belong together: 30 + 2 * 15 = 60 is the tile width, and 30 + 15 = 45 is the step
// from one column to the next. Changing one means changing the others.
int16_t TileWidth = 60;
int16_t TileHeight = 50;
int16_t HexEdgeWidth = 30;
int16_t HexSlantPixels = 15;
int16_t HexColPixels = 45;
int16_t HexRowPixels = 50;
uint8_t FlagOffsetX = 20;
uint8_t FlagOffsetY = 30;

int32_t ViewTopLeftCol = 1;
int32_t ViewTopLeftRow = 1;
int16_t ViewColSpan = 0;
int16_t ViewRowSpan = 0;
int32_t ViewPixelWidth = 0;
int32_t ViewPixelHeight = 0;
int16_t CurrentHexCol = 0;
int16_t CurrentHexRow = 0;
int16_t CentringOn = 0;

int16_t EditMode = kEditTiles;
int16_t RoadPaintMode = 0;
int16_t SelectedTile = 0;
int16_t SelectedRoadPiece = 0;
int16_t RoadPaletteKind = 1;
int16_t AutoTileOn = kOff;
int16_t RandomTilesOn = kOff;
int16_t ClearSidesOn = kOff;
int16_t DefaultAreaWholeMap = kOff;
int16_t ControlPaintFeature = 0;
int16_t ControlAreaMode = 0;
int16_t CurrentControlNation = 0;
int16_t CurrentOriginalOwner = 0;
int16_t ShowRoadControl = kOn;
int16_t HexOutlinesOn = kOff;
int16_t GridLinesOn = kOff;
int16_t GridWidth = 15;
int16_t GridHeight = 15;
int16_t BlueHexTile = -1;
gdi::Colour JumpBoxColour = 0;
int16_t ShiftState = 0;
int16_t LoadSaveMode = 0;
std::string LoadSaveExtension;
std::string LoadSaveFolder;
std::string ChosenFilePath;
std::string KWSetPath;
std::string ImportedOOBPath;
int16_t ColourReductionValue = 4;
int16_t MapBitmapWidth = 75;
int16_t MapBitmapHeight = 75;
int16_t BitmapToMapMode = 0;
// All four corners are unset together; copying then treats each as 0 and takes hex (0, 0) alone.
int16_t BlockMinCol = kBlockUnset;
int16_t BlockMaxCol = kBlockUnset;
int16_t BlockMinRow = kBlockUnset;
int16_t BlockMaxRow = kBlockUnset;

int16_t NationCount = 0;
basic::Array<std::string> NationName;
basic::Array<int16_t> NationTileRow;
basic::Array<int16_t> NationSortOrder;
gdi::Surface FlagStripDC;
gdi::Surface FlagStrip2DC;
gdi::Surface SmallFlagStripDC;

int32_t DocumentNumber = 0;
// Document numbers start at 0 and count up, so -1 stands for no document.
int32_t AutosaveDocumentNumber = -1;
std::string AutosaveMapPath;

// Leaves alone the tile and flag sizes, the view's pixel size, the nation data and DocumentNumber.
// The hex arrays also keep their old shape and contents until AllocateMapArrays runs. A new
// setting with a starting value must be added both here and at its definition.
void ResetEditorState() {
  MapMaxCol = MapMaxRow = 0;
  NumObjectives = 0;
  // One empty row remains, so the array is allocated even with no objectives.
  Objectives.Redim(basic::Dim(0, 0), basic::Dim(0, kObjectiveFieldCount - 1));
  MapFileVersion = kMapFileVersion;
  NationSetName.clear();
  MapFilePath.clear();
  MapFileName.clear();
  HexNameIndexPath.clear();
  HexNameStringPath.clear();
  ViewTopLeftCol = ViewTopLeftRow = 1;
  ViewColSpan = ViewRowSpan = 0;
  CurrentHexCol = CurrentHexRow = 0;
  CentringOn = 0;
  EditMode = kEditTiles;
  RoadPaintMode = 0;
  SelectedTile = 0;
  SelectedRoadPiece = 0;
  RoadPaletteKind = 1;
  AutoTileOn = RandomTilesOn = ClearSidesOn = DefaultAreaWholeMap = kOff;
  ControlPaintFeature = ControlAreaMode = CurrentControlNation = CurrentOriginalOwner = 0;
  ShowRoadControl = kOn;
  HexOutlinesOn = GridLinesOn = kOff;
  GridWidth = GridHeight = 15;
  BlueHexTile = -1;
  JumpBoxColour = 0;
  ShiftState = 0;
  LoadSaveMode = 0;
  LoadSaveExtension.clear();
  LoadSaveFolder.clear();
  ChosenFilePath.clear();
  KWSetPath.clear();
  ImportedOOBPath.clear();
  ColourReductionValue = 4;
  MapBitmapWidth = MapBitmapHeight = 75;
  BitmapToMapMode = 0;
  BlockMinCol = BlockMaxCol = BlockMinRow = BlockMaxRow = kBlockUnset;
  AutosaveDocumentNumber = -1;
  AutosaveMapPath.clear();
}

void AllocateMapArrays() {
  // Both upper bounds are included, so bounds of 99 and 49 give 100 by 50 hexes.
  const basic::Dim cols(0, MapMaxCol), rows(0, MapMaxRow);
  HexLayers.Redim(cols, rows, basic::Dim(0, 6));
  HexTile.Redim(cols, rows);
  HexOwner.Redim(cols, rows, basic::Dim(0, 1));
  HexOriginalOwner.Redim(cols, rows);
  HexDeployment.Redim(cols, rows);
  HexLandmass.Redim(cols, rows);
}

// Map contents and tool settings stay as they are; only the current hex and the marked block are
// dropped, since they refer to the previous map.
void StartNewDocument() {
  CurrentHexCol = 0;
  CurrentHexRow = 0;
  BlockMinCol = BlockMaxCol = BlockMinRow = BlockMaxRow = kBlockUnset;
  // The number is raised, never reset, so each document started in a session can be told from
  // earlier ones.
  ++DocumentNumber;
}

bool OnMap(int col, int row) {
  return col >= 0 && row >= 0 && col <= MapMaxCol && row <= MapMaxRow;
}

std::string ProgramPath(std::string_view below) {
  // No separator is added, so the part passed in must begin with its own backslash, as
  // "\copybuff.dat" does.
  return platform::files::AppPath() + std::string(below);
}

std::string MessagePath(std::string_view path) {
  return platform::files::ToProgramPath(platform::files::Resolve(path));
}

}  // namespace mapeditor

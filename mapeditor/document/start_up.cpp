/*
 * Brings the editor from nothing to a usable blank map: it resets the shared state, reads the
 * optional settings files, loads the tile data, then fills a new map and draws it. The steps pass
 * results to each other through global variables, so their order matters: the palette measures the
 * tile sheet, the tile tables are sized by that, the random tables are built from them, and the
 * map is filled from the random tables. The two settings readers set defaults first, so a missing
 * file never stops the start-up.
 */
#include "mapeditor/document/start_up.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/nation_set.h"
#include "mapeditor/document/tile_palette.h"
#include "mapeditor/document/view_drawing.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/tiling/tile_metadata.h"
#include "platform/files/dir.h"
#include "platform/files/errors.h"
#include "platform/files/install_folder.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace files = platform::files;
namespace ui = platform::ui;

// Both bytes are read before either is stored, so a file with one good value and one bad one
// leaves the pair 20, 30 whole instead of mixing it with a default.
void ReadFlagPosition() {
  FlagOffsetX = 20;
  FlagOffsetY = 30;
  files::TextInput in;
  if (!in.Open("\\flags.xy")) return;
  try {
    const uint8_t x = in.ReadByte();
    const uint8_t y = in.ReadByte();
    FlagOffsetX = x;
    FlagOffsetY = y;
  } catch (const files::FileFormatError&) {
    // A short file or a value outside a byte keeps the defaults.
  }
}

void ReadHexGeometry() {
  TileWidth = 60;
  TileHeight = 50;
  HexEdgeWidth = 30;
  files::TextInput in;
  if (in.Open("\\data\\hex_info.txt")) {
    try {
      in.Skip();
      const int16_t w = in.ReadInt();
      in.Skip();
      const int16_t h = in.ReadInt();
      in.Skip();
      const int16_t e = in.ReadInt();
      // Every drawing divides by these; an impossible geometry keeps the defaults.
      if (w >= 2 && h >= 2 && e >= 0 && e < w) {
        TileWidth = w;
        TileHeight = h;
        HexEdgeWidth = e;
      }
    } catch (const files::FileFormatError&) {
    }
  }
  // Derived after the reading, from file values or defaults alike. The default 60 by 50 tile with
  // an edge of 30 gives a slant of (60 - 30) / 2 = 15 and a column step of 30 + 15 = 45; an odd
  // difference rounds down.
  HexSlantPixels = static_cast<int16_t>((TileWidth - HexEdgeWidth) / 2);
  HexRowPixels = TileHeight;
  HexColPixels = static_cast<int16_t>(HexEdgeWidth + HexSlantPixels);
}

// The loop does not stop at a match, so the highest-numbered plain tile without a road wins; tile
// 0 is the answer when there is none.
int StartingTile() {
  int tile = 0;
  for (int t = 0; t <= TileCount; ++t)
    if (TerrainOfTile(t) == kTerrainPlain && RoadMarkOfTile(t) == 0) tile = t;
  return tile;
}

void RunStartUp() {
  Form1& main = MainWindow();
  ResetEditorState();
  TerrainTypeOpen = RoadConnectionsOpen = TilePatternsOpen = 0;
  GridWidth = 15;
  GridHeight = 15;
  MapFileVersion = kMapFileVersion;
  BlueHexTile = -1;
  ShowRoadControl = kOn;
  main.mShowRoadControl.SetCaption("Show Road Control = TRUE");
  JumpBoxColour = 0;
  AutoTileOn = kOff;
  BitmapToMapMode = 0;
  RandomTilesOn = kOn;
  StartNewDocument();

  files::ChDir(files::AppPath());
  ReadFlagPosition();
  ReadHexGeometry();

  TilePalette().Show();
  LoadTileTypes();
  LoadRoadInfo();

  MapFileName = "newmap.map";
  main.SetCaption(EditingCaption(MapFileName));
  // Needs the terrain codes from LoadTileTypes, and has to precede the map filling below, where
  // randomtile reads the files written here.
  BuildRndTables();

  MapMaxCol = 32;
  MapMaxRow = 30;
  OpenHexNameFiles();
  SelectedTile = static_cast<int16_t>(StartingTile());
  AllocateMapArrays();
  // Both limits are inclusive, so 32 and 30 give 33 columns of 31 hexes.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      // Each draw replaces SelectedTile and the next one starts from it. The terrain stays the
      // same throughout, because a random table lists tiles of a single terrain.
      randomtile();
      HexLayers(c, r, 0) = static_cast<uint8_t>(TerrainOfTile(SelectedTile));
      HexTile(c, r) = SelectedTile;
    }
  FillHexPixelTable();

  main.SetKeyPreview(true);
  main.SetScaleMode(ui::vbPixels);
  main.Move(0, 0, ui::ScreenPixelWidth() * ui::kTwipsPerPixel,
            ui::ScreenPixelHeight() * ui::kTwipsPerPixel);
  main.SetWindowState(ui::vbMaximized);
  main.LayOut(true);
  main.Picture2.LoadPicture("\\bmp\\roads.bmp");

  LoadNationSet();
  LoadEditorGraphics();
  DrawWholeView();
  RedrawBuffers();

  RoadPaletteKind = 1;
  main.Label1.SetFontBold(true);
  main.Label2.SetFontBold(false);
  MapBitmapWidth = 75;
  MapBitmapHeight = 75;
  RandomTilesOn = kOff;
  ColourReductionValue = 4;
  HexOutlinesOn = kOff;
  main.mHexSides.SetChecked(false);
  main.mHexSides.SetCaption("Hex Outlines OFF");
  main.HexControlOFF.SetChecked(true);

  // CheckBridges and CheckRivers create missing pattern files in their folders without calling
  // MakeFolder first.
  for (const char* folder :
       {"\\mapedit\\roadpatterns\\", "\\mapedit\\bridgepatterns\\", "\\mapedit\\riverpatterns\\"})
    if (!files::FolderExists(folder)) files::MkDir(folder);
}

void ReleaseDrawingSurfaces() {
  // The list holds pointers, so each assignment replaces the global surface itself and not a copy
  // of it.
  for (gdi::Surface* s :
       {&HexMaskDC, &HexPlusDC, &HexMinusDC, &Fx2DC, &Fx2MaskDC, &RoadDC, &RoadMaskDC, &RailDC,
        &RailMaskDC, &FlagStripDC, &FlagStrip2DC, &SmallFlagStripDC, &ViewBufferDC})
    *s = gdi::Surface();
}

}  // namespace mapeditor

/*
 * Brings the editor from nothing to a usable window with a blank map, and drops the drawing
 * surfaces at the end. RunStartUp works on program-wide state in a fixed order: defaults, geometry
 * and tile data, the map arrays and their random tiles, the window's layout, then the graphics and
 * the first drawing. Later steps use what earlier ones loaded, so moving one means checking what
 * it reads.
 */
#include "mapeditor/windows/start_up.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/nation_set.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/files/dir.h"
#include "platform/files/errors.h"
#include "platform/files/install_folder.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace files = platform::files;
namespace ui = platform::ui;

void RunStartUp() {
  Form1& main = MainWindow();
  // The reset comes first, so that the starting values assigned after it are the ones that stand.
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
  // Random tiles are on while the blank map is filled and are switched off again further down,
  // before start-up ends.
  RandomTilesOn = kOn;
  StartNewDocument();

  files::ChDir(files::AppPath());
  ReadFlagPosition();
  ReadHexGeometry();

  TilePalette().Show();
  // The tile data has to be in place before StartingTile and TerrainOfTile are asked about tiles
  // below.
  LoadTileTypes();
  LoadRoadInfo();

  MapFileName = "newmap.map";
  main.SetCaption(EditingCaption(MapFileName));
  BuildRndTables();

  // These are the highest indexes, not counts: columns 0 to 32 and rows 0 to 30 make 33 * 31 =
  // 1023 hexes. They are set before AllocateMapArrays and the loops that run up to them.
  MapMaxCol = 32;
  MapMaxRow = 30;
  OpenHexNameFiles();
  SelectedTile = static_cast<int16_t>(StartingTile());
  AllocateMapArrays();
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      // The choice is passed through SelectedTile. Terrain and tile are both taken from it after
      // the call, so layer 0 and the hex's tile agree.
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

  // The nation set and graphics are loaded ahead of the first drawing of the view.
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
  // The flag, the check mark and the caption express the same setting and have to be changed
  // together.
  HexOutlinesOn = kOff;
  main.mHexSides.SetChecked(false);
  main.mHexSides.SetCaption("Hex Outlines OFF");
  main.HexControlOFF.SetChecked(true);

  // Missing pattern folders are created; existing ones keep their contents.
  for (const char* folder :
       {"\\mapedit\\roadpatterns\\", "\\mapedit\\bridgepatterns\\", "\\mapedit\\riverpatterns\\"})
    if (!files::FolderExists(folder)) files::MkDir(folder);
}

// Assigning an empty Surface drops what the old one held. Nothing may draw with these surfaces
// afterwards, and a new program-wide surface needs adding to this list to be released here.
void ReleaseDrawingSurfaces() {
  for (gdi::Surface* s :
       {&HexMaskDC, &HexPlusDC, &HexMinusDC, &Fx2DC, &Fx2MaskDC, &RoadDC, &RoadMaskDC, &RailDC,
        &RailMaskDC, &FlagStripDC, &FlagStrip2DC, &SmallFlagStripDC, &ViewBufferDC})
    *s = gdi::Surface();
}

}  // namespace mapeditor

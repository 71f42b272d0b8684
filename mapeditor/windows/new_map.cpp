/*
 * Asks for a map size and replaces the map in hand with one filled with the selected tile. The OK
 * handler puts the size and file path into the shared document state, and CreateNewMap builds from
 * those, so they must be set before it is called. It then clears old hex name files, allocates and
 * fills the arrays, and rebuilds the pictures and the view last.
 */
#include "mapeditor/windows/new_map.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/scrolling.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/basic/numbers.h"
#include "platform/basic/strings.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"
#include "platform/ui/message_box.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace files = platform::files;
namespace b = platform::basic;

Form6& NewMapWindow() {
  static Form6 window;
  return window;
}

Form6::Form6() : ui::Form("Form6") {
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE(Command2, Click, Command2_Click);
}

void Form6::InitializeComponent() {
  constexpr int T = ui::kTwipsPerPixel;
  SetCaption("Form6");
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(220, 130);
  Move((ui::ScreenPixelWidth() - 220) / 2 * T, (ui::ScreenPixelHeight() - 130) / 2 * T);
  Label1.SetCaption("Map Width");
  Label1.Move(16 * T, 12 * T, 90 * T, 16 * T);
  Text1.SetText("32");
  Text1.Move(16 * T, 30 * T, 90 * T, 22 * T);
  Label2.SetCaption("Map Height");
  Label2.Move(116 * T, 12 * T, 90 * T, 16 * T);
  Text2.SetText("32");
  Text2.Move(116 * T, 30 * T, 90 * T, 22 * T);
  Command2.SetCaption("OK");
  Command2.Move(16 * T, 80 * T, 90 * T, 28 * T);
  Command1.SetCaption("Cancel");
  Command1.Move(116 * T, 80 * T, 90 * T, 28 * T);
}

// Returns -1 for a size out of range, tested before the cast so that a huge number cannot overflow
// the int. Zero is accepted and gives a single column or row.
int MapSizeFromText(std::string_view text) {
  const double v = b::RoundHalfEven(b::Val(text));
  if (v < 0 || v > kMaxMapIndex) return -1;
  return static_cast<int>(v);
}

void Form6::Command1_Click() {
  Unload();
}

void Form6::Command2_Click() {
  const int w = MapSizeFromText(Text1.Text());
  const int h = MapSizeFromText(Text2.Text());
  if (w < 0 || h < 0) {
    ui::MsgBox(
        "Map width and height are whole numbers from 0 to " + std::to_string(kMaxMapIndex) + ".",
        ui::vbExclamation);
    return;
  }
  // The sizes are the last indices, not counts: 32 gives columns 0 to 32, 33 in all. Nothing is
  // changed until both have passed, and a refused size leaves the window open for another try.
  MapMaxCol = static_cast<int16_t>(w);
  MapMaxRow = static_cast<int16_t>(h);
  MapFileName = "newmap.map";
  MapFilePath = ProgramPath("\\" + MapFileName);
  CreateNewMap();
  Unload();
}

void Form1::menu_file_new_Click() {
  // The view moves before the window opens, so it is at hex (1, 1) even when the user cancels.
  ViewTopLeftCol = 1;
  ViewTopLeftRow = 1;
  VScroll1.SetValue(ViewTopLeftRow);
  HScroll1.SetValue(ViewTopLeftCol);
  NewMapWindow().Show(ui::vbModal);
}

void CreateNewMap() {
  Form1& main = MainWindow();
  main.SetCaption(EditingCaption(MapFileName));
  HexNameIndexPath = WithExtension(MapFilePath, "ndx");
  // Name files left from an earlier map at this path are deleted, or the new map would open with
  // their names. Each is closed first because Windows normally refuses to delete an open file.
  if (files::Exists(HexNameIndexPath)) {
    files::Close(kHexNameIndexFile);
    files::Kill(HexNameIndexPath);
  }
  HexNameStringPath = WithExtension(MapFilePath, "str");
  if (files::Exists(HexNameStringPath)) {
    files::Close(kHexNameStringFile);
    files::Kill(HexNameStringPath);
  }
  OpenHexNameFiles();
  AllocateMapArrays();
  StartNewDocument();
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      // Called anew for each hex, so random tiles vary across the map; a sea tile is laid
      // unchanged.
      if (RandomTilesOn == kOn && TerrainOfTile(SelectedTile) != kTerrainSea) randomtile();
      HexLayers(c, r, 0) = static_cast<uint8_t>(TerrainOfTile(SelectedTile));
      HexTile(c, r) = SelectedTile;
    }
  // The position table depends on the new size and the pictures on the filled arrays, so these
  // steps follow the loop.
  FillHexPixelTable();
  UnloadJumpMap();
  DrawStrategicMap();
  StartViewAtTopLeft();
  RedrawBuffers();
}

}  // namespace mapeditor

// The main window's keys and tool buttons.

#include "mapeditor/windows/keyboard_commands.h"

#include <algorithm>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/windows/control_window.h"
#include "mapeditor/windows/help_windows.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/map_file.h"
#include "mapeditor/windows/pass_pointer.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/basic/format.h"

namespace mapeditor {

// TileCount is the highest tile number, so the sheet runs from 0 to TileCount. The loop makes
// TileCount + 1 tries, enough for a step of 1 or -1 to go round once: with TileCount 3, from 2 and
// step 1 it looks at 3, 0, 1 and then 2 itself.
int NextTileOfKind(int from, int step) {
  if (TileCount < 0) return from;
  const int terrain = TerrainOfTile(from), road = RoadMarkOfTile(from);
  int t = from;
  for (int tries = 0; tries <= TileCount; ++tries) {
    t += step;
    if (t < 0) t = TileCount;
    if (t > TileCount) t = 0;
    if (TerrainOfTile(t) == terrain && RoadMarkOfTile(t) == road) return t;
  }
  return from;
}

namespace {

// Guards the reads of a tile's terrain and road mark. A TileCount of -1 lets no tile through.
bool SelectedTileOnSheet() {
  return SelectedTile >= 0 && SelectedTile <= TileCount;
}

// Writes just the tile of the current hex; the terrain layer keeps its value. Off the map nothing
// is stored, though the redraw and the status line still follow.
void SetCurrentHexTile(Form1& main) {
  if (OnMap(CurrentHexCol, CurrentHexRow)) HexTile(CurrentHexCol, CurrentHexRow) = SelectedTile;
  RedrawHex();
  main.Label3.SetCaption("Tile " + platform::basic::Str(SelectedTile));
}

}  // namespace

void Form1::Form_KeyUp(int&, int Shift) {
  ShiftState = static_cast<int16_t>(Shift);
}

void Form1::Form_KeyDown(int& KeyCode, int Shift) {
  ShiftState = static_cast<int16_t>(Shift);
  switch (KeyCode) {
    case ui::vbKeyF1:
      JumpMap().Show();
      break;
    case ui::vbKeyF2:
      TilePalette().Show();
      break;
    case ui::vbKeyF3:
      ControlWindow().Show();
      break;
    case ui::vbKeyF4:
      // -1 means no tile is marked. A second press clears the mark even if another tile has been
      // selected since.
      BlueHexTile = BlueHexTile == -1 ? SelectedTile : static_cast<int16_t>(-1);
      RedrawBuffers();
      break;
    case ui::vbKeyF5:
      WriteAutosaveMap();
      break;
    case ui::vbKeyF6:
      MapSectionToBitmap();
      break;
    case ui::vbKeyF7:
      LoadAutosaveMap();
      break;
    case ui::vbKeyF8: {
      // The pointer object lives to the end of this block, so it spans the whole pass.
      PassPointer pointer(*this);
      MemoriseAreaPatterns();
      break;
    }
    case ui::vbKeyUp:
      Picture1.SetFocus();
      // The arrow keys step the bar by one and stop at its ends; the bar's Change handler takes
      // over from there.
      if (VScroll1.Value() > VScroll1.Min()) VScroll1.SetValue(VScroll1.Value() - 1);
      break;
    case ui::vbKeyDown:
      Picture1.SetFocus();
      if (VScroll1.Value() < VScroll1.Max()) VScroll1.SetValue(VScroll1.Value() + 1);
      break;
    case ui::vbKeyLeft:
      Picture1.SetFocus();
      if (HScroll1.Value() > HScroll1.Min()) HScroll1.SetValue(HScroll1.Value() - 1);
      break;
    case ui::vbKeyRight:
      Picture1.SetFocus();
      if (HScroll1.Value() < HScroll1.Max()) HScroll1.SetValue(HScroll1.Value() + 1);
      break;
    case ui::vbKeyA:
      Command2_Click();
      break;
    case ui::vbKeyB:
    case ui::vbKeyN:
      if (SelectedTileOnSheet()) {
        SelectedTile =
            static_cast<int16_t>(NextTileOfKind(SelectedTile, KeyCode == ui::vbKeyB ? -1 : 1));
        SetCurrentHexTile(*this);
      }
      break;
    case ui::vbKeyC:
      JumpBoxColour = JumpBoxColour == 0xFFFFFF ? 0 : 0xFFFFFF;
      break;
    case ui::vbKeyR:
      if (SelectedTileOnSheet()) {
        randomtile();
        SetCurrentHexTile(*this);
      }
      break;
    case ui::vbKeyX:
      // Airfield hexes take their present owner as original owner; other hexes keep theirs.
      for (int x = 0; x <= MapMaxCol; ++x)
        for (int y = 0; y <= MapMaxRow; ++y)
          if (HexLayers(x, y, 0) == kTerrainAirfield) HexOriginalOwner(x, y) = HexOwner(x, y, 0);
      break;
    case ui::vbKeySlash:
      ShowKeyboardHelp();
      break;
    default:
      break;
  }
  // Runs after every key, so a scrolled view or a new box colour shows on the jump map at once.
  DrawJumpMapBox();
}

void Form1::Command2_Click() {
  AutoTileOn = AutoTileOn == kOff ? kOn : kOff;
  Command2.SetCaption(AutoTileOn == kOn ? "Auto-Tile On" : "Auto-Tile Off");
}

void Form1::Command3_Click() {
  TilePalette().Show();
}

void Form1::Command1_Click() {
  if (!SelectedTileOnSheet()) return;
  // Both ends are inclusive and clipped to the map: from column 95 with span 20 and MapMaxCol 100,
  // columns 95 to 100 are filled.
  const int lastCol = std::min<int>(ViewTopLeftCol + ViewColSpan, MapMaxCol);
  const int lastRow = std::min<int>(ViewTopLeftRow + ViewRowSpan, MapMaxRow);
  for (int x = ViewTopLeftCol; x <= lastCol; ++x)
    for (int y = ViewTopLeftRow; y <= lastRow; ++y) {
      // Must come before the two writes, so that terrain and tile are taken from the same
      // SelectedTile.
      if (RandomTilesOn == kOn) randomtile();
      HexLayers(x, y, 0) = static_cast<uint8_t>(TerrainOfTile(SelectedTile));
      HexTile(x, y) = SelectedTile;
    }
  RedrawBuffers();
}

void Form1::Command6_Click() {
  // Leaving deployment mode leads to tile mode, not to the mode that was on before it.
  if (EditMode == kEditDeployment) {
    EditMode = kEditTiles;
    Command6.SetCaption("Deployment Mode Off");
  } else {
    EditMode = kEditDeployment;
    Command6.SetCaption("Deployment Mode On");
  }
  RedrawBuffers();
}

}  // namespace mapeditor

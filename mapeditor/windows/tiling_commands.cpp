// The main window's menu commands that run the map-wide tiling passes and the pattern
// memorising: each takes the Undo point where the command calls for one, shows the
// hourglass or its progress while it runs and redraws the view where the command shows
// its result at once.

#include "mapeditor/document/editor_state.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/tiling/map_passes.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/map_file.h"
#include "mapeditor/windows/pass_pointer.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/basic/format.h"
#include "platform/ui/constants.h"

namespace mapeditor {

namespace basic = platform::basic;

void Form1::autoredrawroads_Click() {
  if (DefaultAreaWholeMap == kOn) WriteAutosaveMap();
  PassPointer pointer(*this);
  AutoRedrawRoads();
  RedrawBuffers();
}

void Form1::autoredrawterrain_Click() {
  WriteAutosaveMap();
  PassPointer pointer(*this);
  AutoRedrawTerrain([this](int column, int rowAfter) {
    Label3.SetCaption(basic::Str(column) + "," + basic::Str(rowAfter));
    Label3.Refresh();
  });
  RedrawBuffers();
}

void Form1::mAutoForest_Click() {
  PassPointer pointer(*this);
  AutoRedrawForests();
  RedrawBuffers();
}

void Form1::MemorizeRoads_Click() {
  MemoriseRoadPatterns([this](int column) {
    Label3.SetCaption(basic::Str(column) + " / " + basic::Str(MapMaxCol));
    Label3.Refresh();
  });
}

void Form1::MemoriseRivers_Click() {
  SetMousePointer(ui::vbHourglass);
  MemoriseRiverPatterns();
  SetMousePointer(ui::vbArrow);
}

void Form1::mAutoMoutains_Click() {
  PassPointer pointer(*this);
  AutoRedrawMountains();
  RedrawBuffers();
}

void Form1::mMapRebuild_Click() {
  WriteAutosaveMap();
  PassPointer pointer(*this);
  UpdateTiles();
  RedrawBuffers();
}

void Form1::mRedoTerrain_Click() {
  WriteAutosaveMap();
  PassPointer pointer(*this);
  TerrainFromTiles();
}

void Form1::mRndWoods_Click() {
  PassPointer pointer(*this);
  ScatterWoods();
  RedrawBuffers();
}

void Form1::doroads_Click() {
  WriteAutosaveMap();
  PassPointer pointer(*this);
  FillRoadConnections();
}

void Form1::mMountains_Click() {
  SetMousePointer(ui::vbHourglass);
  MemoriseMountainPatterns();
  SetMousePointer(ui::vbArrow);
}

}  // namespace mapeditor

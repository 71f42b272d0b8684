// The main window's menu commands that run the map-wide tiling passes: each takes the
// Undo point where the command calls for one, shows the hourglass while the pass runs
// and redraws the view where the command shows its result at once.

#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_file.h"
#include "mapeditor/document/view_drawing.h"
#include "mapeditor/tiling/map_passes.h"
#include "platform/ui/constants.h"

namespace mapeditor {

namespace {

// The hourglass over the main window and its hex-side strip while a pass runs.
class PassPointer {
 public:
  explicit PassPointer(Form1& window) : window_(window) {
    window_.SetMousePointer(ui::vbHourglass);
    window_.Picture2.SetMousePointer(ui::vbHourglass);
  }
  ~PassPointer() {
    window_.SetMousePointer(ui::vbArrow);
    window_.Picture2.SetMousePointer(ui::vbArrow);
  }
  PassPointer(const PassPointer&) = delete;
  PassPointer& operator=(const PassPointer&) = delete;

 private:
  Form1& window_;
};

}  // namespace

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
  PassPointer pointer(*this);
  MemoriseMountainPatterns();
}

}  // namespace mapeditor

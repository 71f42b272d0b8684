#include "mapeditor/document/data_checks.h"

#include <algorithm>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_file.h"
#include "mapeditor/document/tile_palette.h"
#include "mapeditor/document/view_drawing.h"
#include "mapeditor/document/view_overlays.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/tiling/tile_metadata.h"
#include "platform/basic/format.h"
#include "platform/ui/message_box.h"

namespace mapeditor {

namespace ui = platform::ui;

namespace {

constexpr int kFirstSide = 1;
constexpr int kLastSide = 6;

bool IsRoadHex(int col, int row) {
  return RoadMarkOfTile(HexTile(col, row)) == 1;
}

bool CarriesControl(int col, int row) {
  const int t = HexLayers(col, row, 0);
  return IsRoadHex(col, row) || t == kTerrainCity || t == kTerrainAirfield || t == kTerrainPort;
}

int FacingSide(int d) {
  return d <= 3 ? d + 3 : d - 3;
}

// Removes the links of (col, row) whose neighbour on the map has no link back.
void DropOneSidedLinks(int col, int row) {
  for (int d = kFirstSide; d <= kLastSide; ++d) {
    if (HexLayers(col, row, d) != kRoadLink) continue;
    int nc = col, nr = row;
    AdjacentHex(nc, nr, d);
    if (OnMap(nc, nr) && HexLayers(nc, nr, FacingSide(d)) == 0) HexLayers(col, row, d) = 0;
  }
}

bool ProblemAt(int col, int row) {
  DropOneSidedLinks(col, row);
  return IsDeadEnd(col, row) || HasControlProblem(col, row);
}

}  // namespace

bool HasControlProblem(int col, int row) {
  return CarriesControl(col, row) ? HexOwner(col, row, 0) == 0 : HexOwner(col, row, 0) > 0;
}

bool IsDeadEnd(int col, int row) {
  if (!IsRoadHex(col, row) || col < 2 || col > MapMaxCol - 1 || row < 2 || row > MapMaxRow - 1)
    return false;
  int links = 0;
  for (int d = kFirstSide; d <= kLastSide; ++d)
    if (HexLayers(col, row, d) == kRoadLink) ++links;
  return links < 2;
}

int32_t RepairHexData() {
  int32_t errors = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (HexTile(c, r) < 0 || HexTile(c, r) > TileCount) {
        HexTile(c, r) = 0;
        ++errors;
      }
      if (HexLayers(c, r, 0) > MaxTerrainCode) {
        HexLayers(c, r, 0) = 0;
        ++errors;
      }
      if (HexOwner(c, r, 1) != 0 && HexOwner(c, r, 0) == 0) HexOwner(c, r, 1) = 0;
    }
  return errors;
}

bool FindNextProblem(int& col, int& row) {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      ConnectRoadsKeepingRails(static_cast<int16_t>(c), static_cast<int16_t>(r));
  // The search starts at the view's left column and, past the right edge, goes on
  // from column 0, so that no problem is missed because it lies left of the view.
  const int start = std::clamp<int>(ViewTopLeftCol, 0, MapMaxCol);
  for (int k = 0; k <= MapMaxCol; ++k) {
    const int c = (start + k) % (MapMaxCol + 1);
    for (int r = 0; r <= MapMaxRow; ++r)
      if (ProblemAt(c, r)) {
        col = c;
        row = r;
        return true;
      }
  }
  return false;
}

int32_t CountRoadHexes() {
  int32_t count = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (IsRoadHex(c, r)) ++count;
  return count;
}

void Form1::VerifyHexData_Click() {
  if (RepairHexData() > 0) ui::MsgBox("Errors found", ui::vbOKOnly);
}

void Form1::mNextUnconnected_Click() {
  // The search changes the road links: keep an undo copy of the map first.
  WriteAutosaveMap();
  int col = 0, row = 0;
  if (!FindNextProblem(col, row)) {
    ui::MsgBox("none found", ui::vbOKOnly);
    return;
  }
  ViewTopLeftCol = std::max(col - ViewColSpan / 2, 1);
  ViewTopLeftRow = std::max(row - ViewRowSpan / 2, 1);
  ViewTopLeftRow = std::min<int32_t>(ViewTopLeftRow, VScroll1.Max());
  ViewTopLeftCol = std::min<int32_t>(ViewTopLeftCol, HScroll1.Max());
  const int16_t savedCentring = CentringOn;
  CentringOn = kOn;
  VScroll1.SetValue(ViewTopLeftRow);
  HScroll1.SetValue(ViewTopLeftCol);
  CentringOn = savedCentring;
  RedrawBuffers();
  int16_t c = static_cast<int16_t>(col), r = static_cast<int16_t>(row);
  BlueHex(c, r);
}

void Form1::mCountRoad_Click() {
  Picture2.SetMousePointer(ui::vbHourglass);
  SetMousePointer(ui::vbHourglass);
  const int32_t count = CountRoadHexes();
  Picture2.SetMousePointer(ui::vbDefault);
  SetMousePointer(ui::vbDefault);
  ui::MsgBox(platform::basic::CStr(count) + " road hexes on map.", ui::vbOKOnly);
}

}  // namespace mapeditor

/*
 * Runs the document's checks, repairs and block copies on a click and shows the outcome as a
 * message box, a moved view or a redrawn picture. The handlers keep no data of their own: they
 * share the view position, the centring switch and the current hex with the rest of the main
 * window. Copy and paste meet only through the copy buffer file, so a copied block outlives the
 * map it came from.
 */
#include "mapeditor/windows/map_data_commands.h"

#include <algorithm>

#include "mapeditor/document/copy_paste.h"
#include "mapeditor/document/data_checks.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/land_masses.h"
#include "mapeditor/document/map_format.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/map_file.h"
#include "mapeditor/windows/view_drawing.h"
#include "mapeditor/windows/view_overlays.h"
#include "platform/basic/format.h"
#include "platform/ui/constants.h"
#include "platform/ui/message_box.h"

namespace mapeditor {

namespace ui = platform::ui;

void FindLandMasses() {
  Form1& main = MainWindow();
  main.Picture1.SetMousePointer(ui::vbHourglass);
  try {
    NumberLandMasses([&main](int col) {
      main.Label3.SetCaption(platform::basic::CStr(col) + "," +
                             platform::basic::CStr(MapMaxRow + 1));
      main.Label3.Refresh();
    });
  } catch (...) {
    // The pointer is put back on the failing path too; otherwise a thrown error would leave the
    // hourglass over the map.
    main.Picture1.SetMousePointer(ui::vbDefault);
    throw;
  }
  main.Picture1.SetMousePointer(ui::vbDefault);
}

void Form1::menu_LandMass_Click() {
  FindLandMasses();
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
  // Half the span is taken off so that the hex found lands in the middle: with ViewColSpan 20,
  // column 50 gives a left column of 40. Near the top or left edge the result is held at 1, and
  // the next lines hold it at the bars' maximum.
  ViewTopLeftCol = std::max(col - ViewColSpan / 2, 1);
  ViewTopLeftRow = std::max(row - ViewRowSpan / 2, 1);
  ViewTopLeftRow = std::min<int32_t>(ViewTopLeftRow, VScroll1.Max());
  ViewTopLeftCol = std::min<int32_t>(ViewTopLeftCol, HScroll1.Max());
  // The switch is forced on just for the two bar moves; the user's own setting comes back
  // afterwards.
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

void Form1::mCopy_Click() {
  const std::string path = ProgramPath(kCopyBufferPath);
  if (!WriteWholeFile(path, CopyBufferBytes()))
    platform::ui::MsgBox("The copy buffer " + MessagePath(path) + " could not be written.",
                         platform::ui::vbExclamation);
}

void Form1::mPaste_Click() {
  const std::string path = ProgramPath(kCopyBufferPath);
  std::string bytes;
  if (ReadWholeFile(path, bytes)) {
    // Parsed into a local block first, so a damaged buffer is reported before PasteBlock touches
    // the map.
    TileBlock block;
    std::string error;
    if (!ParseCopyBuffer(bytes, block, error)) {
      platform::ui::MsgBox(error + " Nothing was pasted.", platform::ui::vbExclamation);
      return;
    }
    PasteBlock(block, CurrentHexCol, CurrentHexRow);
  } else {
    // Nothing copied yet: the marked block (hex (0, 0) when none is marked) is copied
    // within the map directly.
    CopyBlockWithinMap(CurrentHexCol, CurrentHexRow);
  }
  RedrawBuffers();
}

}  // namespace mapeditor

/*
 * Lets the user pick the nation, original owner and objective type used for hex control, and
 * applies them to a whole area of the map. The lists, buttons and mode labels only store choices
 * in the shared editor state and do not touch the map. SetAreaControl, run from two main window
 * commands, reads those choices and writes the owner layers of the hexes.
 */
#include "mapeditor/windows/control_window.h"

#include <algorithm>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/map_file.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"

namespace mapeditor {

Form3& ControlWindow() {
  static Form3 window;
  return window;
}

// Row k shows the k-th nation in sort order, so a list index must go through NationSortOrder
// before it is a nation number. Row 0 is looked up in the same way, so entry 0 of that table has
// to stand for no nation.
void FillControlLists(ui::ListBox& list) {
  list.Clear();
  list.AddItem("-None-");
  for (int k = 1; k <= NationCount; ++k) list.AddItem(NationName(NationSortOrder(k)));
}

Form3::Form3() : ui::Form("Form3") {
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE(Command2, Click, Command2_Click);
  UI_HANDLE(Command3, Click, Command3_Click);
  UI_HANDLE(Command4, Click, Command4_Click);
  UI_HANDLE_ARRAY(Label2, Click, Label2_Click);
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(List2, Click, List2_Click);
}

void Form3::InitializeComponent() {
  SetCaption("Control (F3)");
  SetBorderStyle(ui::vbFixedToolWindow);
  // The inner size is given in pixels, while Move here and for the controls below works in twips;
  // the division converts the height.
  SetInnerPixelSize(420, 5175 / ui::kTwipsPerPixel);
  Move(ui::kTwipsPerPixel * 60, ui::kTwipsPerPixel * 120);
  Label3.SetCaption("Current Control");
  Label3.SetAutoSize(true);
  Label3.Move(480, 240, 1050, 195);
  List1.Move(360, 600, 1335, 4155);
  Label1.SetCaption("Objective Type");
  Label1.SetAutoSize(true);
  Label1.Move(2040, 240, 1080, 195);
  Command1.SetCaption("Primary");
  Command1.Move(1920, 600, 1215, 495);
  Command2.SetCaption("Secondary");
  Command2.Move(1920, 1200, 1215, 495);
  Command3.SetCaption("Oil Resource");
  Command3.Move(1920, 1800, 1215, 375);
  Command4.SetCaption("Road/None");
  Command4.Move(1920, 2400, 1215, 375);
  Label4.SetCaption("Original Owner");
  Label4.SetAutoSize(true);
  Label4.Move(3600, 240, 1035, 195);
  List2.Move(3360, 600, 1455, 4155);
  Label2[0].SetCaption("Hex Mode");
  Label2[0].SetAutoSize(true);
  Label2[0].Move(5040, 240, 735, 195);
  Label2[1].SetCaption("Area Mode");
  Label2[1].SetAutoSize(true);
  Label2[1].Move(5040, 600, 780, 195);
}

void Form3::Form_Load() {
  // With key preview on, the form gets the function keys even while one of its lists has the
  // focus.
  SetKeyPreview(true);
  FillControlLists(List1);
  FillControlLists(List2);
  // The clamp keeps a stored mode outside 0 and 1 from indexing past the two labels.
  Label2[std::clamp<int>(ControlAreaMode, 0, 1)].SetFontBold(true);
}

void Form3::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode == ui::vbKeyF1) JumpMap().Show();
  if (KeyCode == ui::vbKeyF2) TilePalette().Show();
  if (KeyCode == ui::vbKeyF3) Show();
}

// Choosing an objective also switches the editor to control painting, so the next click on the map
// no longer paints in an earlier mode.
void Form3::ChooseFeature(int feature) {
  EditMode = kEditControl;
  ControlPaintFeature = static_cast<int16_t>(feature);
}

// Primary and secondary objectives select hex mode (0) and oil selects area mode (1), while
// Road/None leaves the mode as it is.
void Form3::Command1_Click() {
  ChooseFeature(kPrimaryObjective);
  ControlAreaMode = 0;
}

void Form3::Command2_Click() {
  ChooseFeature(kSecondaryObjective);
  ControlAreaMode = 0;
}

void Form3::Command3_Click() {
  ChooseFeature(kOilResource);
  ControlAreaMode = 1;
}

void Form3::Command4_Click() {
  ChooseFeature(kNoFeature);
}

void Form3::Label2_Click(int Index) {
  ControlAreaMode = static_cast<int16_t>(Index);
  Label2[0].SetFontBold(false);
  Label2[1].SetFontBold(false);
  Label2[Index].SetFontBold(true);
}

void Form3::List1_Click() {
  const int index = List1.ListIndex();
  // An index of -1 means that no row is selected.
  if (index < 0 || index > NationCount) return;
  const int old = CurrentControlNation;
  CurrentControlNation = NationSortOrder(index);
  EditMode = kEditControl;
  // No nation goes with no objective, so the chosen feature is dropped too.
  if (CurrentControlNation == 0) ControlPaintFeature = 0;
  // A new nation is also proposed as original owner. Clicking the same nation again leaves an
  // original owner chosen separately in List2 alone.
  if (CurrentControlNation != old) List2.SetListIndex(index);
}

void Form3::List2_Click() {
  const int index = List2.ListIndex();
  if (index < 0 || index > NationCount) return;
  CurrentOriginalOwner = NationSortOrder(index);
}

// Covers the hexes in view, or the whole map when DefaultAreaWholeMap is on; only the whole-map
// case writes an autosave first. Both ends of the ranges are included, so they are cut at the last
// column and row: from column 90 with a span of 20 on a map ending at 100, the range is 90 to 100.
void SetAreaControl(bool roadsOnly) {
  int c0 = ViewTopLeftCol, r0 = ViewTopLeftRow;
  int c1 = std::min<int>(ViewTopLeftCol + ViewColSpan, MapMaxCol);
  int r1 = std::min<int>(ViewTopLeftRow + ViewRowSpan, MapMaxRow);
  if (DefaultAreaWholeMap == kOn) {
    c0 = r0 = 0;
    c1 = MapMaxCol;
    r1 = MapMaxRow;
    WriteAutosaveMap();
  }
  const auto nation = static_cast<uint8_t>(CurrentControlNation);
  const auto original = static_cast<uint8_t>(CurrentOriginalOwner);
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      const bool road = RoadMarkOfTile(HexTile(c, r)) == 1;
      // In this mode only the owner of road hexes changes; objectives, original owners and all
      // other hexes stay as they are.
      if (roadsOnly) {
        if (road) HexOwner(c, r, 0) = nation;
        continue;
      }
      const int t = HexLayers(c, r, 0);
      // A city takes the chosen objective type, but an airfield is always made secondary and a
      // port always primary, whatever button was pressed last.
      if (t == kTerrainCity || t == kTerrainAirfield || t == kTerrainPort) {
        HexOwner(c, r, 0) = nation;
        int feature = ControlPaintFeature;
        if (t == kTerrainAirfield) feature = kSecondaryObjective;
        if (t == kTerrainPort) feature = kPrimaryObjective;
        HexOwner(c, r, 1) = static_cast<uint8_t>(feature);
        HexOriginalOwner(c, r) = original;
      } else if (road) {
        // A road outside these places changes hands but keeps its objective and original owner.
        HexOwner(c, r, 0) = nation;
      } else {
        // Every remaining hex is cleared, so an objective set earlier on open ground, such as an
        // oil resource, is lost when this runs over it.
        HexOwner(c, r, 0) = 0;
        HexOwner(c, r, 1) = 0;
        HexOriginalOwner(c, r) = 0;
      }
    }
  RedrawBuffers();
}

void Form1::HexControlOn_Click() {
  // The two menu items work as a pair, so one is ticked and the other unticked together.
  HexControlOn.SetChecked(true);
  HexControlOFF.SetChecked(false);
  EditMode = kEditControl;
  ControlWindow().Show();
  RedrawBuffers();
}

void Form1::mDefaultHC_Click() {
  SetAreaControl(false);
}

void Form1::mRoadsOnly_Click() {
  SetAreaControl(true);
}

}  // namespace mapeditor

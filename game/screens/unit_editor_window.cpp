// The unit editor: every field of a unit shown, stepped, picked and written back.

#include "game/screens/unit_editor_window.h"

#include <cmath>

#include "game/commands/main_window_services.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/world_view.h"
#include "game/world/equipment_records.h"
#include "game/world/equipment_value_limits.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/ui/program.h"

namespace game {

namespace ui = platform::ui;
namespace basic = platform::basic;

namespace {

const char* const kCaptions[Form16::kLastField + 1] = {
    "0: Under me",
    "1: X",
    "2: Y",
    "3: Strength",
    "4: Side",
    "5: Moved ?",
    "6: Fired ?",
    "7: Nation",
    "8: Spotted ?",
    "9: Eqp #",
    "10: Experience",
    "11: Entry Turn",
    "12: Entrench",
    "13: Mounted ?",
    "14: Moves used",
    "15: Max Str",
    "16: Att d1",
    "17: Att d2",
    "18: Att d3",
    "19: Att d4",
    "20: Att d5",
    "21: Att d6",
    "22: LT Suppressed",
    "23: stack sel",
    "24: Fuel now",
    "25: Ammo now",
    "26: Aux/Core",
    "27: various",
    "28: Facing",
    "29: Orders",
    "30: Trans type",
    "31: U Class",
    "32: Soft Att",
    "33: Hard Att",
    "34: Air Att",
    "35: Nav Att",
    "36: Ground Def",
    "37: Air Def",
    "38: Close Def",
    "39: Target Type",
    "40: Bomb rate",
    "41: LTS enable",
    "42: Initiative",
    "43: Wpn Range",
    "44: Recon",
    "45: Surface/Air",
    "46: Move Mode",
    "47: Move Rate",
    "48: Max Fuel",
    "49: Max Ammo",
    "50: ai use",
    "51: ai use",
    "52: Cost / 12",
    "53: Icon #",
    "54: mission type",
    "55: Trans2 type",
    "56: trans3 id",
    "57: Rel Month",
    "58: Rel Year",
    "59: Last Year",
    "60: Passenger v",
    "61: Eng Value",
    "62: unused",
    "63: Supply state",
    "64: Dest X",
    "65: Dest Y",
    "66: Group/Div",
};
const char* const kButtons[5] = {"Prev", " Next ", " Get ", " Write ", " Exit "};

// The boxes stand in three columns: fields 0 to 21, 22 to 43 and 44 to 66.
constexpr int kFirstColumnX = 110, kColumnStep = 200, kCaptionWidth = 110, kBoxWidth = 72,
              kRowStep = 20, kTop = 30;

int ColumnOf(int k) {
  return k <= 21 ? 0 : (k <= 43 ? 1 : 2);
}
int RowOf(int k) {
  return k - (ColumnOf(k) == 0 ? 0 : (ColumnOf(k) == 1 ? 22 : 44));
}

// The number at the start of a box, halves to the even neighbour.
double BoxNumber(ui::TextBox& box) {
  return basic::RoundHalfEven(basic::Val(box.Text()));
}

bool Fits16(double v) {
  return std::isfinite(v) && v >= -32768 && v <= 32767;
}

// Repaints one hex into the buffer of the view the map shows and shows the buffer.
void RedrawHexInView(int col, int row) {
  if (!OnMap(col, row) || !MainWindowLoaded()) return;
  if (ViewMode == -1) {
    DrawTargetDC = OverlayBufferDC;
    Print_hex(col, row, 1);
  } else if (ViewMode == 0) {
    DrawTargetDC = MapBufferDC;
    Print_hex(col, row, 0);
  }
  BlitPic1();
}

}  // namespace

const char* UnitEditorCaption(int field) {
  return field >= 0 && field <= Form16::kLastField ? kCaptions[field] : "";
}

Form16::Form16() : ui::Form("Form16") {
  UI_HANDLE_ARRAY(Label2, Click, Label2_Click);
  UI_HANDLE_ARRAY(Label2, MouseMove, Label2_MouseMove);
}

Form16& UnitEditorWindow() {
  static Form16 window;
  return window;
}

void Form16::InitializeComponent() {
  SetCaption("Unit Editor");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedToolWindow);
  const int width = kFirstColumnX + 3 * kColumnStep + 10, height = kTop + 23 * kRowStep + 12;
  SetInnerPixelSize(width, height);
  Move((ui::ScreenPixelWidth() - width - 20) * ui::kTwipsPerPixel, 120 * ui::kTwipsPerPixel);
  SetBackColor(ui::RGB(212, 208, 200));
  for (int k = 0; k <= kLastField; ++k) {
    const int x = kFirstColumnX + ColumnOf(k) * kColumnStep, y = kTop + RowOf(k) * kRowStep;
    Label1(k).Move(x, y + 2, kCaptionWidth, 16);
    Label1(k).SetCaption(kCaptions[k]);
    Label1(k).SetBackStyle(ui::vbTransparent);
    Label1(k).SetFontSize(8);
    Text1(k).Move(x + kCaptionWidth, y, kBoxWidth, 19);
    Text1(k).SetFontSize(8);
  }
  Label1(22).SetToolTipText(" How many factores suppressed for Turn !");
  Label1(41).SetToolTipText("Does this unit cause Turn long suppression ?");
  Label3.Move(kFirstColumnX, 6, 300, 18);
  Label3.SetCaption("Unit Name");
  Label3.SetBackStyle(ui::vbTransparent);
  Label3.SetFontBold(true);
  Text2.Move(10, kTop, 80, 20);
  for (int i = 0; i <= 4; ++i) {
    Label2(i).Move(10, kTop + 34 + i * 30, 80, 22);
    Label2(i).SetCaption(kButtons[i]);
    Label2(i).SetBorderStyle(1);
    Label2(i).SetAlignment(ui::vbCenter);
  }
}

void Form16::Form_Load() {
  ShownUnit = CurUnit;
  LastButton = 4;
  LoadText();
}

void Form16::Form_MouseMove(int, int, float, float) {
  for (int i = 0; i <= LastButton; ++i) Label2(i).SetFontBold(false);
}

void Form16::Label2_MouseMove(int Index, int, int, float, float) {
  Label2(Index).SetFontBold(true);
}

void Form16::LoadText() {
  if (ShownUnit < 1 || ShownUnit > UnitCount) ShownUnit = 1;
  const int u = ShownUnit;
  Text2.SetText(basic::CStr(u));
  const bool exists = UnitData.InBounds(u, kLastField);
  for (int k = 0; k <= kLastField; ++k)
    Text1(k).SetText(basic::Str(exists ? static_cast<int>(UnitData(u, k)) : 0));
  Label3.SetCaption(exists ? ReadUnitName(u) : "");
  if (!exists || !MainWindowLoaded()) return;
  // The unit is shown as every pick shows it: a carried unit at its carrier's hex, one
  // outside a world's loaded window by loading the window that holds it (in the person's
  // phase), a hex near a window's edge by the window holding it in its middle. Column 0
  // is a map column like any other.
  int col = 0, row = 0;
  if (!ShowPickedUnit(u, col, row)) return;
  // Marking the hex rewrites the move-cost map, the overlay and the view's mode, which
  // the game's own steps read: outside the person's phase the unit is only shown.
  if (!PersonsPhase()) return;
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  ViewMode = -1;
  OverlayKind = 1;
  MoveCostMap(col, row) = 1;
  RedrawBuffers();
  // The editor picks nothing: the unit in hand stays, and the command bar is decided for
  // it again, since the load of another window may have taken it off the map.
  ButtonStatus();
}

bool Form16::WriteBoxes() {
  const int u = ShownUnit;
  if (!UnitData.InBounds(u, kLastField) || u < 1) return false;
  int16_t values[kLastField + 1];
  for (int k = 0; k <= kLastField; ++k) {
    const double v = BoxNumber(Text1(k));
    if (!Fits16(v)) {
      ui::MsgBox(std::string(kCaptions[k]) + ": " + Text1(k).Text() +
                     " does not fit the field (-32768 to 32767).",
                 ui::vbOKOnly, "Unit Editor");
      return false;
    }
    values[k] = static_cast<int16_t>(v);
  }
  // A value that a walk over the map counts in hexes keeps within the limits that a
  // saved game holds, so that the game goes on saving and opening.
  for (const EquipmentValueLimit& limit : kEquipmentValueLimits) {
    const int k = FieldNumber(limit.field) + kEquipmentCopyOffset;
    if (values[k] == WithinLimit(limit, values[k])) continue;
    ui::MsgBox(std::string(kCaptions[k]) + ": " + Text1(k).Text() + " is outside " +
                   basic::CStr(limit.low) + " to " + basic::CStr(limit.high) + ".",
               ui::vbOKOnly, "Unit Editor");
    return false;
  }
  // The unit's type is a record of the equipment file, as every saved game's units must
  // be: a number past the file's end would play on with a blank record.
  {
    const int k = FieldNumber(UnitField::Equipment);
    const int types = EquipmentRecordCount();
    if (values[k] < 0 || values[k] >= types) {
      ui::MsgBox(std::string(kCaptions[k]) + ": " + Text1(k).Text() + " is no type of the equipment file (0 to " +
                     basic::CStr(types - 1) + ").",
                 ui::vbOKOnly, "Unit Editor");
      return false;
    }
  }
  // The stack link must name no unit or a unit whose chain ends without coming back.
  const int next = values[FieldNumber(UnitField::NextInStack)];
  bool sound = next >= 0 && next <= UnitCount && next != u;
  for (int w = next, steps = 0; sound && w != 0; ++steps) {
    if (steps > UnitCount || w == u || w < 0 || w > UnitCount)
      sound = false;
    else
      w = UnitData(w, UnitField::NextInStack);
  }
  if (!sound && next != UnitData(u, UnitField::NextInStack)) {
    ui::MsgBox("0: Under me: unit " + basic::CStr(next) +
                   " would break the stack of units (a unit that does not exist, or a loop).",
               ui::vbOKOnly, "Unit Editor");
    return false;
  }
  for (int k = 0; k <= kLastField; ++k) UnitData(u, k) = values[k];
  return true;
}

void Form16::Label2_Click(int Index) {
  switch (Index) {
    case 0:
      ShownUnit = static_cast<int16_t>(ShownUnit - 1);
      if (ShownUnit < 1) ShownUnit = UnitCount;
      LoadText();
      break;
    case 1:
      ShownUnit = static_cast<int16_t>(ShownUnit + 1);
      if (ShownUnit > UnitCount) ShownUnit = 1;
      LoadText();
      break;
    case 2: {
      const double v = BoxNumber(Text2);
      ShownUnit = static_cast<int16_t>(!(v >= 1) ? 1 : (v > UnitCount ? UnitCount : v));
      LoadText();
      break;
    }
    case 3: {
      // The record is written by a person in their phase only.
      if (!PersonsPhase()) break;
      // The unit stays in the stack of the hex it stood on, whatever its position
      // fields now say: that hex is repainted so its counter shows what was written.
      const int u = ShownUnit;
      const bool known = UnitData.InBounds(u, kLastField) && u >= 1;
      const int col = known ? UnitData(u, UnitField::Col) : -1, row = known ? UnitData(u, UnitField::Row) : -1;
      if (WriteBoxes()) RedrawHexInView(col, row);
      break;
    }
    case 4:
      Unload();
      break;
    default:
      break;
  }
}

}  // namespace game

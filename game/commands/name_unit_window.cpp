// Form10, the Name Unit window.

#include "game/commands/name_unit_window.h"

#include <cmath>
#include <string>

#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/view/bitmap_resources.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/numbers.h"
#include "platform/gdi/blit.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

namespace {

// Both values index Label1 and come back as Index in the mouse handlers, so they must stay within
// the control array's bounds of 0 to 1.
constexpr int kCancel = 0;
constexpr int kOk = 1;
constexpr int kButtonW = 92;
// Also the distance down to the pressed image in the button picture, not just the height drawn.
constexpr int kButtonH = 24;
constexpr int kNameLength = 20;
constexpr gdi::Colour kBoxText = 0x00FFFF;  // yellow
constexpr gdi::Colour kBoxBack = 0x103830;  // dark olive


// The headquarters number typed into the box: its leading number, to the nearest whole
// number; anything that is no unit number at all becomes -1.
int TypedUnitNumber(const std::string& text) {
  const double v = platform::basic::Val(text);
  // The range is cut before the cast, so the conversion to int cannot overflow: 40000 becomes
  // 32767, while -5 and NaN become -1.
  if (!std::isfinite(v) || v < -1 || v > 32767) return v > 32767 ? 32767 : -1;
  // In the default rounding mode halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. A
  // value such as -0.4 gives 0, which stands for no headquarters.
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

Form10::Form10() : ui::Form("Form10") {
  UI_HANDLE_ARRAY(Label1, MouseDown, Label1_MouseDown);
  UI_HANDLE_ARRAY(Label1, MouseUp, Label1_MouseUp);
}

void Form10::InitializeComponent() {
  SetCaption("Name Unit");
  SetBorderStyle(ui::vbFixedDialog);
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(216, 122);
  SetBackColor(kBoxBack);
  Text1.Move(11, 33, 190, 26);
  Text2.Move(55, 62, 145, 20);
  for (ui::TextBox* t : {&Text1, &Text2}) {
    t->SetForeColor(kBoxText);
    t->SetBackColor(kBoxBack);
  }
  // The labels take the clicks, while the picture is painted on the form at their top left corner
  // and is slightly larger, 92 by 24 against 90 by 16.
  Label1(kCancel).Move(13, 88, 90, 16);
  Label1(kOk).Move(112, 88, 90, 16);
  for (int i : {kCancel, kOk}) Label1(i).SetBackStyle(ui::vbTransparent);
}

// Copies the unpressed image from the top of the picture or the pressed one from 24 pixels down.
// Without a picture the label itself shows a caption, which looks the same pressed or not.
void Form10::DrawButton(int index, bool pressed) {
  const DC& picture = index == kOk ? OkButtonDC : CancelButtonDC;
  ui::Label& at = Label1(index);
  if (picture && !picture->Empty()) {
    gdi::BitBlt(hDC(), at.Left(), at.Top(), kButtonW, kButtonH, *picture, 0, pressed ? kButtonH : 0, gdi::SRCCOPY);
  } else {
    at.SetCaption(index == kOk ? "OK" : "Cancel");
    at.SetAlignment(ui::vbCenter);
    at.SetForeColor(kBoxText);
    at.SetBorderStyle(1);
  }
}

void Form10::Form_Load() {
  LoadPicture("\\graphics\\namegroup.gif");
  // Clears what was drawn, so the buttons have to be painted after it.
  Cls();
  DrawButton(kCancel, false);
  DrawButton(kOk, false);
  const int u = CurUnit;
  Text1.SetText(IsUnit(u) ? TrimRecordString(ReadUnitName(u)) : std::string());
  Text2.SetText(IsUnit(u) ? std::to_string(UnitData(u, UnitField::DivisionLeader)) : std::string("0"));
  Text1.SetFocus();
}

void Form10::Label1_MouseDown(int Index, int, int, float, float) {
  if (Index != kCancel && Index != kOk) return;
  DrawButton(Index, true);
  Refresh();
}

// Either button closes the window, even after a refusal message. A refused headquarters number
// becomes 0, and OK then still writes the name along with that 0.
void Form10::Label1_MouseUp(int Index, int, int, float, float) {
  if (Index != kCancel && Index != kOk) return;
  int h = TypedUnitNumber(Text2.Text());
  // A negative number names no unit either.
  if (h > UnitCount || h < 0) {
    ShowMessageWindow("Invalid HQ unit. Unit does not exist.", true);
    h = 0;
  }
  // Padding first and cutting afterwards gives exactly 20 characters: a name of 5 gets 15 spaces,
  // one of 25 loses its last 5.
  std::string name = Text1.Text() + std::string(kNameLength, ' ');
  name.resize(kNameLength);
  const int u = CurUnit;
  // The name and the group are written for the current unit while it may act.
  if (Index == kOk && IsUnit(u) && CurrentUnitMayAct()) {
    WriteUnitName(u, name);
    // Testing h first keeps 0, no headquarters, from being looked up as a unit. A unit with
    // strength below 1 is refused with the same message.
    if (h > 0 && (UnitData(h, UnitField::Side) != UnitData(u, UnitField::Side) || UnitData(h, UnitField::Strength) < 1)) {
      ShowMessageWindow("HQ unit must be the same side as this unit.", true);
      h = 0;
    }
    UnitData(u, UnitField::DivisionLeader) = static_cast<int16_t>(h);
  }
  Unload();
}

Form10& NameUnitWindow() {
  static Form10 window;
  return window;
}

void ShowNameUnitWindow() { NameUnitWindow().Show(ui::vbModal); }

}  // namespace game

// Clicks on the main window's unit-panel labels: the flight deck of a carrier, the
// aircraft's load (bombs or torpedoes) and the core or auxiliary status of a unit.

#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"

namespace game {

namespace {


}  // namespace

void Form1::Label6_Click() {
  if (IsUnit(CurUnit) && UnitData(CurUnit, UnitField::Class) == kClassCarrier) ShowHangarDeckWindow();
}

// The orders line only shows text; a click on it does nothing.
void Form1::Label8_Click() {}

void Form1::Label11_Click() {
  Label11.SetFontBold(true);
  Label12.SetFontBold(false);
  if (IsUnit(CurUnit) && UnitData(CurUnit, UnitField::Mission) == kMissionTorpedoes) UnitData(CurUnit, UnitField::Mission) = 0;
}

void Form1::Label12_Click() {
  Label11.SetFontBold(false);
  Label12.SetFontBold(true);
  if (IsUnit(CurUnit)) UnitData(CurUnit, UnitField::Mission) = kMissionTorpedoes;
  UnloadUnitActionMenu();
}

void Form1::Label13_MouseDown(int, int, float, float) { Label13.SetBorderStyle(1); }
void Form1::Label14_MouseDown(int, int, float, float) { Label14.SetBorderStyle(1); }

void Form1::Label13_MouseUp(int, int, float, float) {
  if (IsUnit(CurUnit)) UnitData(CurUnit, UnitField::Core) = kCoreUnit;
  Label13.SetFontBold(true);
  Label14.SetFontBold(false);
  Label13.SetBorderStyle(0);
  RedrawBuffers();
}

void Form1::Label14_MouseUp(int, int, float, float) {
  if (IsUnit(CurUnit)) UnitData(CurUnit, UnitField::Core) = kAuxiliaryUnit;
  Label14.SetFontBold(true);
  Label13.SetFontBold(false);
  Label14.SetBorderStyle(0);
  RedrawBuffers();
}

}  // namespace game

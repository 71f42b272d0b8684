// Clicks on the main window's unit-panel labels: the flight deck of a carrier, the
// aircraft's load (bombs or torpedoes) and the core or auxiliary status of a unit.

#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/waiting_command.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"

namespace game {

void Form1::Label6_Click() {
  if (IsUnit(CurUnit) && UnitData(CurUnit, UnitField::Class) == kClassCarrier) ShowHangarDeckWindow();
}

// The orders line only shows text; a click on it does nothing.
void Form1::Label8_Click() {}

namespace {

// The bombs or torpedoes choice acts only for the aircraft it was offered to, while that
// aircraft is the current unit in play of the side to move; else it goes from the panel.
bool WeaponChoiceActs() {
  if (UnitWindowHolds(UnitWindow::WeaponChoice)) return true;
  FinishUnitWindow(UnitWindow::WeaponChoice);
  HideWeaponChoice();
  return false;
}

// The core or auxiliary mark is the current unit's, and only a unit that may act takes it.
bool CoreMarkActs() {
  return CurrentUnitMayAct();
}

}  // namespace

void Form1::Label11_Click() {
  if (!WeaponChoiceActs()) return;
  Label11.SetFontBold(true);
  Label12.SetFontBold(false);
  if (UnitData(CurUnit, UnitField::Mission) == kMissionTorpedoes) UnitData(CurUnit, UnitField::Mission) = 0;
}

void Form1::Label12_Click() {
  if (!WeaponChoiceActs()) return;
  Label11.SetFontBold(false);
  Label12.SetFontBold(true);
  UnitData(CurUnit, UnitField::Mission) = kMissionTorpedoes;
  UnloadUnitActionMenu();
}

void Form1::Label13_MouseDown(int, int, float, float) { Label13.SetBorderStyle(1); }
void Form1::Label14_MouseDown(int, int, float, float) { Label14.SetBorderStyle(1); }

void Form1::Label13_MouseUp(int, int, float, float) {
  if (!CoreMarkActs()) {
    Label13.SetBorderStyle(0);
    return;
  }
  UnitData(CurUnit, UnitField::Core) = kCoreUnit;
  Label13.SetFontBold(true);
  Label14.SetFontBold(false);
  Label13.SetBorderStyle(0);
  RedrawBuffers();
}

void Form1::Label14_MouseUp(int, int, float, float) {
  if (!CoreMarkActs()) {
    Label14.SetBorderStyle(0);
    return;
  }
  UnitData(CurUnit, UnitField::Core) = kAuxiliaryUnit;
  Label14.SetFontBold(true);
  Label13.SetFontBold(false);
  Label14.SetBorderStyle(0);
  RedrawBuffers();
}

}  // namespace game

// The stack panel's mouse: a press on a counter selects an own unit (picking it up
// when it has not moved) or makes the selected unit attack the enemy unit of that
// counter; hovering shows the unit in the unit panel and, over an enemy within reach,
// turns the pointer into a crosshair and previews the attack's expected losses.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/combat/attack.h"
#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/orders.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/rule_tables.h"
#include "game/world/threat_tests.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"

namespace game {

namespace ui = platform::ui;
using platform::basic::Str;

namespace {

int DistanceBetween(int a, int b) {
  return HexDistance(UnitData(a, UnitField::Col), UnitData(a, UnitField::Row),
                     UnitData(b, UnitField::Col), UnitData(b, UnitField::Row));
}

// The unit in the slot, counted live from the shown hex's stacks: the surface stack
// first, then the air stack; 0 past their end.
int LiveStackUnit(int slot) {
  const int col = StackPanelCol, row = StackPanelRow;
  int k = 0;
  for (const auto* stack : {&HexGroundUnit, &HexAirUnit}) {
    int u = stack->InBounds(col, row) ? (*stack)(col, row) : 0;
    for (int guard = UnitCount; IsUnit(u) && guard-- > 0; u = UnitData(u, UnitField::NextInStack))
      if (++k == slot) return u;
  }
  return 0;
}

}  // namespace

void ShowAttackOutcome(int defender) {
  uLabel2();
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  if (IsUnit(defender) && UnitData(defender, UnitField::Strength) > 0) {
    uLabel4(defender);
  } else {
    f.Label4.SetCaption("");
    f.Label15.SetVisible(false);
  }
  LastHoverUnit = 0;
}

std::string ExpectedLossesText(int attackerLosses, int defenderLosses) {
  return "Expected Losses:\rAttk:" + Str(attackerLosses) + " Dfnd:" + Str(defenderLosses);
}

// Whether a press on the counter of U makes the selected unit attack it. Besides the
// attacker's readiness, a press attacks only a unit the selected unit can reach by the
// map click's own reach rule (class table raised to the weapon range), only with a
// unit selected, and never while the computer plays.
bool StackPressAttacks(int U) {
  // Only a unit in play of the side to move attacks: one that waits for its deployment or
  // rides aboard a transport stands on no hex to attack from.
  if (!CurrentUnitMayAct() || !IsUnit(U) || !UnitInPlay(U)) return false;
  if (UnitData(U, UnitField::Side) == CurSide) return false;
  if (UnitData(CurUnit, UnitField::Fired) != 0 || UnitData(CurUnit, UnitField::Ammo) <= 0)
    return false;
  const int reach = AttackReach(CurUnit, U);
  return reach >= 0 && DistanceBetween(CurUnit, U) <= reach;
}

void Form1::Picture4_MouseDown(int, int, float X, float) {
  // A press picks or attacks: a person's phase only (not while the computer moves, nor
  // after the game's end).
  if (!PersonsPhase() || TileWidth <= 0) return;
  const int slot = static_cast<int>(std::nearbyint(X)) / TileWidth + 1;
  const int U = StackPanelUnits.InBounds(slot) ? StackPanelUnits(slot) : 0;
  if (!IsUnit(U)) return;
  // A press selects or attacks: a command that waited for its click ends first.
  EndWaitingCommand(WaitingEnd::UnitChange);
  if (StackPressAttacks(U)) {
    int a = CurUnit, b = U, kind = kAttackNormal;
    DoAttack(a, b, kind);
    Show_Stack(StackPanelCol, StackPanelRow);
    ShowAttackOutcome(U);
  }
  // A defender that the attack captured has changed sides and is selected now.
  if (UnitData(U, UnitField::Side) != CurSide) return;
  PickUnit(U, PickShown::InView);
}

void Form1::Picture4_MouseMove(int, int, float X, float) {
  if (AITurnRunning == -1 || TileWidth <= 0) return;
  StackPanelCol = static_cast<int16_t>(std::clamp<int>(StackPanelCol, 0, MapMaxCol));
  StackPanelRow = static_cast<int16_t>(std::clamp<int>(StackPanelRow, 0, MapMaxRow));
  Picture4.SetMousePointer(ui::vbArrow);
  const int slot = static_cast<int>(std::floor(X / static_cast<float>(TileWidth))) + 1;
  const int U = LiveStackUnit(slot);
  if (U == 0) return;
  if (UnitInfoOn == -1) Show_UnitInfo(U);
  bltMedals(U);
  uLabel4(U);
  if (U != LastHoverUnit) Refresh();
  LastHoverUnit = static_cast<int16_t>(U);
  Show_Passengers(U);

  // The preview needs a selected unit that may attack; without one nothing is previewed.
  if (!CurrentUnitMayAct()) return;
  if (UnitData(CurUnit, UnitField::Fired) != 0 || UnitData(U, UnitField::Side) == CurSide ||
      UnitData(CurUnit, UnitField::Ammo) <= 0)
    return;
  int v = UnitAttackValue(CurUnit, U);
  if (UnitData(CurUnit, UnitField::BombLoad) >= 1 &&
      UnitData(CurUnit, UnitField::Class) == kClassTacticalBomber &&
      UnitData(U, UnitField::StackLayer) == kLayerAir)
    v = 0;
  if (v <= 0) return;
  const int reach = AttackReach(CurUnit, U);
  if (reach < 0 || DistanceBetween(CurUnit, U) > reach) return;
  Picture4.SetMousePointer(ui::vbCrosshair);
  int a = CurUnit, b = U;
  PreviewAttack(a, b);
  Label2.SetCaption(ExpectedLossesText(a, b));
}

}  // namespace game

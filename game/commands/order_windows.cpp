// The order windows opened from the command bar: the purchase of new units, the
// upgrade of a unit, and the casualty viewer. In factor production a
// nation's funds are only a working copy while such a window is open: the stock lives
// in the cost field of the factory unit that pays, loaded before the window and
// written back after it.

#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/unit_commands.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/screens.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/game_state.h"
#include "game/world/side_to_move.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "platform/basic/numbers.h"

namespace game {


void PurchaseNewUnit() {
  // The purchase drops the selection: a command that waited ends first, and a bought
  // unit still waiting is given back before the funds are shown.
  EndWaitingCommand(WaitingEnd::UnitChange);
  // A selected unit of another side buys nothing and lends no factory stock.
  const int u = IsUnit(CurUnit) && UnitData(CurUnit, UnitField::Side) == CurSide ? CurUnit : 0;
  if (u > 0 && !NationOfSideToMove(CurNation)) ChooseActingNation(UnitData(u, UnitField::Nation));
  SelectedCol = UnitData(u, UnitField::Col);
  SelectedRow = UnitData(u, UnitField::Row);
  UndoState = static_cast<int16_t>(u);
  if (PrestigeProduction == 2 && TurnNumber > 1) {
    // The funds come from the selected factory's stock; without a selected unit there
    // is no stock to load.
    const int nation = UnitData(u, UnitField::Nation);
    if (AITurnRunning == 0 && u > 0 && Prestige.InBounds(nation))
      Prestige(nation) = UnitData(u, UnitField::Cost);
    PurchasedUnit = static_cast<int16_t>(u);
  }
  CurUnit = 0;
  ViewMode = 0;
  SetMapViewMode(0);
  RedrawBuffers();
  BlitPic1();
  ShowPurchaseWindow();
}

void UpgradeUnit() {
  // Only a person re-equips, in the phase of the side to move, a unit of that side in
  // play; a unit waiting for its deployment only while it is the unit chosen in the
  // deployment list open for its side. A unit aboard a transport is not re-equipped.
  if (!PersonsPhase() || (IsUnit(CurUnit) && !CurrentUnitMayBeReequipped())) return;
  // The unit's type changes and the funds are charged (under factory production from a
  // factory the upgrade chooses): a command that waited ends first, and a purchase is
  // given back to the funds it was paid from.
  EndWaitingCommand(WaitingEnd::UnitChange);
  if (PrestigeProduction == 2 && PurchasedUnit == 0) {
    int16_t result = 0;
    CheckUnitSupply(result);
  }
  ShowUpgradeWindow();
  if (IsUnit(CurUnit) && UnitData(CurUnit, UnitField::Moved) == kMovedThisTurn) {
    ViewMode = 0;
    SetMapViewMode(0);
    RedrawBuffers();
  }
  // The remaining funds go back into the paying factory's stock; with no factory
  // found there is no stock to write (the scratch row is no unit).
  if (PrestigeProduction == 2 && AITurnRunning == 0 && IsUnit(PurchasedUnit) &&
      Prestige.InBounds(CurNation))
    UnitData(PurchasedUnit, UnitField::Cost) =
        platform::basic::Wrap16(static_cast<int>(Prestige(CurNation)));
}

void ShowCasualties() {
  ShowCasualtyWindow();
}

}  // namespace game

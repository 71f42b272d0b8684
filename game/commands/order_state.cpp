/*
 * Defines the orders' shared state, all zero at start, and the reset of the command-bar flags.
 */
#include "game/commands/order_state.h"

#include "game/commands/orders.h"

#include <initializer_list>

namespace game {

int16_t UndoBlocked = 0;
int16_t UndoState = 0;
int16_t DebugLevel = 0;
int16_t ActionHexCol = 0;
int16_t ActionHexRow = 0;
int16_t SelectedCol = 0;
int16_t SelectedRow = 0;
int16_t UndoFired = 0;
int16_t UndoEntrench = 0;
int16_t UndoMovesUsed = 0;
int16_t UndoFuel = 0;
int16_t UndoRailPoints = 0;
int16_t UndoSnapshotUnit = 0;
int16_t EmbarkPending = 0;
int16_t DisembarkPending = 0;
int16_t PendingUnitAction = 0;
int16_t HexChoosingMode = 0;
int16_t HexesToChoose = 0;
int16_t UnitInfoOn = 0;
// Sized 33 so that buttons 1 to 32 index by their own number; 0 is the help button.
int16_t ButtonEnabled[33] = {};

void ResetCommandBar() {
  // Clearing first leaves unlisted buttons disabled whatever they held; -1 means enabled.
  for (int16_t& b : ButtonEnabled) b = 0;
  for (int i : {0, 5, 6, 13, 14, 15, 16, 17, 20, 25, 26, 27, 28, 29, 30, 32}) ButtonEnabled[i] = -1;
}

}  // namespace game

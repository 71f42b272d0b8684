#pragma once
// What the map view uses of the command interface of the main window: the command
// bar's state and drawing, the nation list, the next-unit command and the flags the
// map painting and the sounds read.

#include <cstdint>

namespace game {

// 1 while the command bar's terrain-only view is on: hexes are painted without units.
extern uint8_t LabelByte;
// -1 while a boarding, air transport or move-to-target action is pending.
extern int16_t PendingUnitAction;
// -1 while the Unit Info window follows the hovered unit.
extern int16_t UnitInfoOn;
// -1 while place names are printed under the mouse on the map.
extern int16_t ShowHexNames;
// -1 while the line-of-sight blocking terrain is shown (L).
extern int16_t ShowLOSBlocking;
// The battalion the selected one may combine with (Shift+C); 0 falls back to the
// partner the selection left in EquipAvailCount.
extern int16_t CombinePartner;
// Command-bar button states (0 to 32): -1 the button acts, 0 it does not.
extern int16_t ButtonEnabled[33];

// Draws the command bar: for each button 1 to 32 the active or inactive cell of the
// button sheet at its hot spot on the main window's surface, then refreshes the window.
void ButtonStatus();
// Fills the main window's List1 with the nations of the side to move.
void LoadList1();
// Selects the next (step 1) or previous (step -1) unit of the acting nation.
void NextUnit(int16_t& step);

}  // namespace game

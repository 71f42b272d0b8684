#pragma once
// The command bar of the main window: which of its 33 buttons act for the selected unit.

namespace game {

// Decides ButtonEnabled for CurUnit (buttons 1 to 4, 7 to 13, 18 to 20 and 31; the
// always-available ones stay as they are) and paints every button's picture. Under
// some supply rules it settles the unit's supply state and its nation's funds.
void ButtonStatus();

}  // namespace game

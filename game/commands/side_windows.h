#pragma once
// The modeless windows that list, show or act for the side to move, or for the game
// that runs, end with it: at the end of the side's turn and when the game is replaced
// (another game loaded or started, the main window closed), by whatever path that end
// is reached, the same way as the commands that wait for a click.
//
//   window                              side's turn ends           game replaced
//   force review ("Review Forces")      closes                     closes
//   objectives report (beside the map)  closes                     closes
//   casualty viewer ("Casualties")      closes                     closes
//   Unit Info window and label          close                      close
//   divisions window                    closes                     closes
//   debug window, unit editor           close                      close
//   a message left open                 closes                     closes
//   Strategic View                      stays; its picture is      closes
//                                       built again for the next
//                                       side of people
//   display options                     stays (acts for the side   closes
//                                       to move when clicked)
//
// The menus and windows of one unit (the unit menu, the hangar deck, the weapon
// labels) and the deployment list end with the waiting commands themselves.

#include "game/commands/waiting_command.h"

namespace game {

// Closes the windows of the table above for the end given; an end of another kind (a
// unit change, a save) closes none of them.
void CloseSideWindows(WaitingEnd why);

}  // namespace game

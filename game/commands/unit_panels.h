#pragma once
// The unit panel of the main window: the status lines of a unit, its medals and data
// sheet, the stack panel (the strip of counters of one hex) with its passenger readout
// and a carrier's flight deck, and the windows opened from the panel: the Unit Info
// window Form7, the hangar deck Form22 and the divisions window Form25.

#include <cstdint>
#include <string>

#include "platform/basic/array.h"
#include "platform/gdi/surface.h"

namespace game {

// The units drawn in the stack panel, slot by slot from 1 (element 0 stays 0), and
// the hex they belong to: what the panel shows, which a look may change (a hover over
// an enemy aircraft shows its hex's stack), as a press on the panel picks what it shows.
extern platform::basic::Array<int16_t> StackPanelUnits;  // view state
extern int16_t StackPanelCol;                            // view state
extern int16_t StackPanelRow;                            // view state
// The unit that the last hover readout (map or stack panel) showed.
extern int16_t LastHoverUnit;  // view state

// Texts of the readouts; lines are separated by a carriage return alone.
// The economy line of the nation and side to move (Label2).
std::string EconomyText();
// The economy line of a side and one of its nations, changing nothing.
std::string EconomyTextOf(int side, int nation);
// The three status lines of a unit (Label4).
std::string UnitStatusText(int unit);
// The brief readout of a unit (Label1).
std::string UnitBriefText(int unit);
// The data sheet of a unit (Form7 and Label9).
std::string UnitInfoText(int unit);

// Writes the status lines of the unit into Label4, red for an own unit out of supply,
// with its medals.
void uLabel4(int unit);
// While the computer moves in a game a person plays: takes out of the status lines and
// the stack strip the units that the map no longer shows the people (a computer unit
// that walked out of their sight, a unit that is gone). Run at every map picture.
void KeepThePanelToWhatTheMapShows();
// After a person's act took a unit off the map (a disband): a stack strip that showed
// it shows its hex as it now stands, the unit's status lines and medals go, and the
// economy line shows the funds the act changed.
void ShowPanelAfterUnitLeft(int unit);
// Draws the unit's experience medals beside Label4.
void bltMedals(int unit);
// Paints the medals drawn last over with the window's colour.
void ClearMedals();
// Prints the unit's data sheet into the Unit Info window and Label9.
void Show_UnitInfo(int unit);

// Draws the unit's counter with its strength and state marks in the strip slot, then
// advances position and follows the unit's stack link.
void BltPic4(int16_t& unit, int16_t& position);
// The passenger readout of a unit beside the strip.
void Show_Passengers(int unit);
// The flight deck of a carrier: its load grid and load line.
void Show_FlightDeck(int carrier);
// Empties the passenger readout: the transport or deck picture painted over with the
// window's ground, its caption and line cleared.
void ClearPassengerSlot();

// Copies a unit's 16 x 12 strength cell to (x, y).
void CopyUnitStrengthCell(platform::gdi::Surface& dst, int x, int y, int unit);

// "Expected Losses:" with the attacker's and the defender's expected losses.
std::string ExpectedLossesText(int attackerLosses, int defenderLosses);
// Whether a press on the stack panel counter of the unit attacks it with CurUnit.
bool StackPressAttacks(int unit);
// After an attack: the preview of the expected losses gives way to the side's own
// figures, and the panel shows the defender as the attack left it (nothing when it is
// gone), so no figure from before the attack stays in view.
void ShowAttackOutcome(int defender);

// Opens the hangar deck window for CurUnit (a carrier), modeless.
void ShowHangarDeckWindow();
// Closes the hangar deck window when it is open.
void CloseHangarDeck();
// Opens the divisions window, modeless; and closes it when it is open.
void ShowDivisionsWindow();
void CloseDivisionsWindow();
// Closes the Unit Info window when it is open.
void CloseUnitInfoWindow();

}  // namespace game

#pragma once
// The main window's unit orders that the world model calls. Until the command
// interface is built they have only the behaviour the world model needs of them.

#include <cstdint>

namespace game {

// 1 after an action that must not be undone (a carrier landing, a new sighting, an
// attack); the move and selection code clears and tests it.
extern int16_t UndoBlocked;
// The unit whose last move can be undone.
extern int16_t UndoState;
// The game's debug level: 0 off, 13 debug mode, 11.
extern int16_t DebugLevel;
// -1 while kamikaze mode is on (a key command toggles it), else 0.
extern int16_t KamikazeMode;

// Places the unit described by NewUnit, NewTransport and NewUnitName on the hex: the
// first unit row whose strength is below 1 is reused, else a row is appended. The
// new unit becomes CurUnit.
void PutNewUnitDown(int col, int row);
// Prepares CurUnit for orders (move range, highlights, panels).
void PickUpStuff();
// Refuels and rearms CurUnit from its owner's reserves; mode 1 is the refit call.
void SupplyUnit(int mode);
// Switches whether the unit rides its organic transport (field 13), exchanging its
// fields 31 to 60 with its UnitTransport row.
void MountDismount(int16_t& unit);
// Spotting around the unit after it moved.
void UnitRecon(int mode, int unit);
// The bombs of CurUnit on its hex: suppressions is the bomber strength kept from
// bombing by the defending fire, modifier the weather and experience modifier.
void DropBombs(float& suppressions, int modifier);
// Shows the units of the hex in the stack panel.
void Show_Stack(int col, int row);

}  // namespace game

#pragma once
// The saved game: one binary file holding the whole state of a running game, with
// copies of the two work files. Files begin with "Version " and a layout version;
// the reader reads an item only when the file's version holds it and applies the
// item's default otherwise. Files without the header are older saved games.

#include <string>
#include <string_view>

namespace game {

class SavedGameArchive;

// Writes or reads the items of the layout after the header and version: the whole
// game state. Reading also loads the game's map and nation list where the layout
// names them, re-creates the work files from their copies and sizes every table.
// Throws SavedGameError when a file is damaged, or when it names a map or nation
// list that cannot be loaded.
void TransferSavedGame(SavedGameArchive& ar);

// Refuses (SavedGameError) a turn length that no game can have: not a number, below 0
// or above a year. Every later date computation multiplies by it.
void CheckDaysPerTurn(const SavedGameArchive& ar);

// Refuses (SavedGameError) an objective table that names one hex of the map twice: rows
// 1 to ObjectiveCount of Objectives on the map of MapMaxCol x MapMaxRow.
void RefuseObjectivesSharingAHex();

// True when the last file read held the sight of its game and the zones of control the
// side to move knows (both layers of SpotMap and ZOCMap), which the read has put back as
// saved; false for a file without them, whose sight is to be worked out again from its
// units.
bool SavedGameHeldSight();
// True when the last file read held its world window's airfield table (AirfieldCount and
// AirfieldTable put back as saved); false for any other file, whose table is built again
// from its map.
bool SavedGameHeldAirfields();
// The acting nation the last file read held (0 for none), -1 when it held none: an older
// file, whose side to move opens with the side's acting nation.
int SavedGameActingNation();
// Forgets what the file read before held: every load starts with it, whatever its layout
// (an older file holds none of the optional blocks), so that a block of the game opened
// before is never taken for one of this file.
void ForgetBlocksOfLastRead();

// The header that newer saved games begin with.
inline constexpr std::string_view kSavedGameHeader = "Version ";

}  // namespace game

#pragma once
// Saving the whole game to a saved-game file and loading it back, with the repairs
// and rebuilt tables around the reading.

#include <string_view>

namespace game {

// Writes the saved game to path (a program path with its extension), replacing an
// existing file; a world-of-sectors game also rewrites world\control.dat with the
// world's owners. False, with a message, when the file cannot be written.
bool Save_Game(std::string_view path);

// Reads the saved game at path (newer layout, or the older one without a header) and
// leaves the game ready for play: the map, work files and rebuilt tables in memory.
// The side to move and the nation that acted for it at the save are set here, once (a
// file that does not name the nation opens with the side's acting nation); the opening's
// later steps leave them as they are.
// The caller shows the main window (and the deployment list when UnitListMode is -1).
// A missing, truncated or damaged file gives a message naming it, empties the game's
// tables and returns false.
bool LoadSavedGame(std::string_view path);

// True when the game the last LoadSavedGame opened came with its sight and zones of
// control (SpotMap and ZOCMap as saved, the units' sighting marks with their records): the
// game sees as it saw when it was saved, and nothing is to be worked out again. False for
// a file without them (an older one), for a world game, whose window's load sees anew, and
// after a load that failed.
bool LoadedGameHoldsItsSight();

// A game saved with the deployment list open (UnitListMode -1): MoveCostMap holds the
// side's deployment hexes as the list's own rule marks them (MarkDeploymentHexes), for
// every side, as the list expects when it reopens.
void RebuildDeploymentHexes();

// The steps after reading that every saved game goes through, headed or not
// (version 0 for files without the header): unit and stack checks, nation control,
// transport repairs, strength figures, core counts, the calendar.
void FinishLoadedGame(int version);

// The strength figure each unit's counter is drawn with: the tile row of the unit's
// nation and the column of its equipment type (read from the equipment file).
void SetUnitStrengthTiles();

}  // namespace game

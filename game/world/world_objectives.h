#pragma once
// The world-wide objective tables of a world of sectors, their index file, and the
// per-scenario file of the earliest capture turn of each objective (for the computer
// opponent's purchase plans).
//
// world\mobj.dat (binary, little-endian, no header): the record count n; the records
// 0 to n, 7 bytes each (WorldObjectives); their positions 0 to n, world column then
// row, 16 bits each (WorldObjectivePos); the home objective value of every nation 0 to
// NationCount as a tagged number (a 16-bit type code, 0 for no value or 3 followed by
// a 32-bit value); SideObjectiveCount, sides 0 to SideCount, 16 bits each.
// world\mobjective.ndx: one 16-bit record number per world hex, row by row, each row
// WorldMaxCol + 1 entries; 0 where no objective lies.
// ai\<scenario settings file>: the earliest capture turn of objective k, 16 bits at
// byte offset 2k - 1 (the first byte belongs to no entry); 0 never captured.

#include <cstdint>
#include <string>

#include "platform/basic/array.h"

namespace platform::files {
class BinaryFile;
}

namespace game {

// Fields of a world objective record (WorldObjectives(field, record)).
enum WorldObjectiveField : int {
  kWorldObjSectorCol = 0,
  kWorldObjSectorRow = 1,
  kWorldObjOwner = 2,
  kWorldObjFeature = 3,
  kWorldObjHome = 4,
  kWorldObjTurnsHeld = 5,
  kWorldObjTerrain = 6,
};

extern int16_t WorldObjectiveCount;
// (field 0..6, record 0..WorldObjectiveCount); record 0 holds no objective and absorbs
// updates of hexes that have none.
extern platform::basic::Array<uint8_t> WorldObjectives;
// (0 world column, 1 world row; record 0..WorldObjectiveCount).
extern platform::basic::Array<int16_t> WorldObjectivePos;
// Per nation 0..NationCount: the sum of the features of the world objectives (airfields
// left out) whose home nation has this nation as its home; 0 for none.
extern platform::basic::Array<int32_t> HomeObjectiveValue;

// Makes the world objective tables by walking the windows (VisitWorldWindows), or
// reads them from mobj.dat when it exists, fills WorldOwner from the windows, rebuilds
// the index and, when flag is 0, turns each nation's production rate into a rate per
// point of its home objective value. Leaves the last window visited loaded. A window
// that cannot be read is reported by its load and its sectors are taken from other
// windows; false, with error, when some sector is in no window that can be read: the
// tables are then made without it and not stored in mobj.dat.
bool PrepareWorldMapTables(int flag, std::string& error);
// Writes mobjective.ndx anew from the records and reconciles records and WorldOwner:
// a new owner found on a record's hex (not an ally of the recorded one) takes the
// record over with 1 turn held; an unowned hex gets the record's owner.
void RebuildObjectiveIndex();
// The home objective values as the world's preparation found them at turn 0, from the
// world objective records: the features of the records that are no airfield, summed for
// the home of each record's home nation. No play changes a record's home nation, feature
// or terrain, so a saved game's records give them whatever the installation's mobj.dat
// holds, or when it has none.
void HomeObjectiveValuesOfRecords();
// The world objective record number at the world hex of a window hex.
void ReadWorldObjectiveIndex(int col, int row, int16_t& n);
// The record number at a world hex (0 outside the world or where none lies).
int WorldObjectiveAt(int worldCol, int worldRow);
// Records the owner of a window hex in WorldOwner and in the world objective record at
// its hex (a capture: 0 turns held).
void UpdateWorldOwner(int col, int row);
// Records TurnNumber as the capture turn of objective k when it is earlier than the
// stored one (or none is stored: 0, or a negative entry of a damaged file).
void UpdateCaptureTurn(int k);
// Entry k of the capture-turn file, which the caller holds open as file 18.
int16_t ReadAIFileWord(int k);
// Program path of the capture-turn file of the scenario in play.
std::string CaptureTurnFilePath();

// Reads the tables of mobj.dat from an open file. False, with error, when the file is
// short, places two records on one world hex, or its counts do not fit the nations and
// sides of the game.
bool ReadWorldObjectiveFile(platform::files::BinaryFile& f, std::string& error);
// Writes them.
void WriteWorldObjectiveFile(platform::files::BinaryFile& f);

}  // namespace game

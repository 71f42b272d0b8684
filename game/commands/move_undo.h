#pragma once
// The record of the last move that the undo command gives back: the whole game as it
// stood before the move and as the move left it, and which enemy units the side saw
// before it. The per-hex tables and the unit names are held by journals of what the
// move changed, the rest by copies. Only the move order itself writes it; the public side is in orders.h.
//
// The undo gives back everything the move wrote: the units, the funds and reserves,
// every per-hex table, the unit names, the other tables of units, nations, sides,
// objectives and carriers, the rules and calendar, the move's own bookkeeping (which
// unit's move stays open), the weather and ground its route read last, and the random
// generator. It leaves what looking leaves: which unit is selected and where, the range
// and marks shown, the panels, the command bar and what is drawn. A move that cannot
// be given back so is not offered: one that showed the side an enemy unit, or whose
// sighting of a submarine was rolled (moving again would roll again).

#include <cstddef>

namespace game {

// A move order of the unit starts: the game as it stands is kept as the state the undo
// would give back, with what the side sees of enemy units. A record whose undo was
// blocked is forgotten here, as UndoBlocked is cleared.
void StartMoveRecord(int unit);
// The move in progress changed the mover (it left its hex or spent points): its
// record replaces the last one. The state after the move is taken by SealMoveRecord.
void KeepMoveRecord();
// The end of the move order: the state the move left is taken, unless the caller of a
// move with stand-in fields seals it itself (SealLastMove). A move that showed the side
// an enemy unit it did not see before is not given back (BlockUndo).
void SealMoveRecord();
// The memory the undo's records hold, in bytes: it grows with the units, nations and
// sides, and with the hexes a move reaches, not with the map.
std::size_t UndoRecordBytes();
// A save wrote its check value into the last objective's supply mark: the state the
// last move left, which the undo compares, takes the mark as the game now holds it.
void KeepSavedMarkInMoveRecord();

}  // namespace game

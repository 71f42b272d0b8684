#pragma once
// The record of the last move that the undo command gives back: every unit the move
// touched (the mover, the aircraft a carrier took along, a transport's passenger) as it
// stood before the move and as the move left it, the start hex's stacks and the rail
// points. Only the move order itself writes it; the public side is in orders.h.

namespace game {

// A move order of the unit starts: its state, its passenger's and its start hex's
// stacks are kept as the state the undo would give back. A record whose undo was
// blocked is forgotten here, as UndoBlocked is cleared.
void StartMoveRecord(int unit);
// The unit (an aircraft a carrier takes along) moves with the mover: its state before
// it moves joins the record of the move in progress.
void TakeAlongInMoveRecord(int unit);
// The move in progress changed the mover (it left its hex or spent points): its
// record replaces the last one. The state after the move is taken by SealMoveRecord.
void KeepMoveRecord();
// The end of the move order: the state the move left is taken, unless the caller of a
// move with stand-in fields seals it itself (SealLastMove).
void SealMoveRecord();

}  // namespace game

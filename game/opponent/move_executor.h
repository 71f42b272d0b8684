#pragma once
// The computer opponent's move executor and the small move orders built on it. Every
// computer move, every standing-order move and every automatic move of a player's
// unit ends in AIMoveUnitTo (declared in opponent.h), which walks the unit hex by hex
// under the movement rules, fights where the rules make it fight, embarks and lands,
// and leaves its outcome in the unit's fields and in MoveBlockingUnit.

#include <cstdint>
#include <functional>

namespace game {

// Who stopped the last executor move: 0 nobody; the first unit of an over-full
// friendly stack that the mover could only pass (the last such stack wins), or of a
// full port where a transport was to land its passenger; -98 when the mover met an
// enemy unit from inside an enemy zone of control.
extern int16_t MoveBlockingUnit;

// The executor behind AIMoveUnitTo: moves the unit toward (col, row) as far as it gets
// this turn. Afterwards the unit's hex, its moved field (0 nothing possible, 1 moved,
// 3 finished without reaching its goal, 99 a bomber held back for want of cover), its
// moves-used field and MoveBlockingUnit (with SelectedCol, SelectedRow: the blocking
// stack whose first unit has not moved) tell the caller what happened. CurUnit is the
// caller's value again.
void ExecuteUnitMove(int unit, int col, int row);
// Told with the unit as each executor move begins and as it ends (never for a unit it
// leaves alone at once: one already marked, destroyed or off the map). Empty unless set:
// the whole-game tests watch every move through it, reading what they check from the
// unit itself.
struct MoveHooks {
  std::function<void(int unit)> moving, moved;
};
extern MoveHooks MoveWatcher;

// The watch every move of T and of the computer ends through (the executor's walk, a
// rail ride): where a person watches the unit's side (the people's side to move, or a
// computer's unit ending on a hex the people's side sees), a unit that left
// (startCol, startRow) for a hex of the loaded window outside the view brings the view
// to it. The view moves inside the loaded window only: no window is loaded.
void ShowWhereAMoveEnded(int unit, int startCol, int startRow);

// Moves the unit one hex closer to (col, row), preferring a hex on the road net with
// room; a hex full of the side's own movable computer units is cleared first.
void StepTowardTarget(int unit, int col, int row);
// Clears the hex of the current side's computer units: each first follows its own
// orders, then each one still there and free moves to the best hex it reaches this
// turn (never to the avoid hex). remaining := the hex's first ground unit afterwards
// (0 when free); unchanged when the hex does not hold such units.
void MoveTowardHex(int col, int row, int avoidCol, int avoidRow, int& remaining);
// CurUnit chooses a target, moves to the hex it attacks from and attacks.
void MoveSelectedAlongPath();
// CurUnit heads for the nearest territory of a nation at war with CurNation (by sea if
// need be); with none within 24 hexes it takes the most valuable safe empty enemy hex
// in its range, on foot or else on its organic transport.
void MoveToDestination();
// CurUnit, a ship, leaves coasts and crowded water: marked done when already in open
// sea with room, else moved to the farthest open-sea hex it reaches.
void AdjacentHexChoice();

}  // namespace game

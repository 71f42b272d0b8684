#pragma once
// What the rest of the game uses of the computer opponent.

#include <cstdint>

#include "game/opponent/ai_searches.h"
#include "platform/basic/array.h"

namespace game {

// -1 while the computer opponent moves its nations or runs a phase, else 0.
extern int16_t AITurnRunning;
// The computer phase in progress (7 the transport phase).
extern int16_t AIPhaseCode;
// Purchase mode (0 cheapest), engineer flag and last choice kind (2 = an engineer).
extern int16_t PurchaseMode;
extern int16_t BuyEngineer;
// 1 while the computer opponent buys a unit's replacement (half price).
extern int16_t UpgradePricing;

// Plays the computer-controlled nations of CurSide; for a side that the computer plays
// whole, ends with EndTurn (which hands play to the next side).
void RunComputerNations();

// CurUnit attacks its chosen target when the odds allow and the target is within reach
// (ComputerAttack).
void AIAttackTarget();
// Whether the unit may attack the target from where it stands as a person's click would
// let it: both alive and placed on the map (in a world game, inside the loaded window)
// and the target within the attacker's click reach (ClickAttackReach). An attack that
// the computer decided on before a move that fell short is refused here.
bool AttackWithinReach(int attacker, int target);
// The computer's real attack of the unit on the target, made only when
// AttackWithinReach allows it; true when the attack was made.
bool ComputerAttack(int attacker, int target);
// CurUnit finds a target, brings the best attacker, attacks or runs away.
void AIAttackWithSupport();
// Moves the unit toward the hex as far as it gets this turn through the move executor
// (ExecuteUnitMove, move_executor.h): the same steps, costs and fights as a person's
// move; the unit's moved field and MoveBlockingUnit tell the outcome.
void AIMoveUnitTo(int unit, int col, int row);
// The census of the leader's division (surface units of CurUnit's nation with the same
// division leader, strength 2 or more, not fortifications): inFormation receives how
// many of them stand within 12 hexes of the leader, meanCol and meanRow the mean hex of
// the leader and all members; LastAnswer how many of those within reach have not
// moved. A unit without a division becomes its own leader. (The full census with the
// member count and the pick is in move_decisions.h.)
void AIGroupMembers(int16_t leader, int16_t& inFormation, int16_t& meanCol, int16_t& meanRow);
// The rail move of the unit to a distant hex, by the rail rule in force (the rail move
// of the main window uses it); a unit next to an empty target steps there.
void MoveUnitTo(int unit, int col, int row);
// LastAnswer := 1 when the aircraft can fly from its hex to (col, row) and on to its
// carrier (the unit in its field 66) with the fuel it has, else 0.
void CanReturnToCarrier(int unit, int col, int row);

}  // namespace game

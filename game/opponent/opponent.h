#pragma once
// What the rest of the game uses of the computer opponent.

#include <cstdint>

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
// The computer's count of the current side's units per class.
extern platform::basic::Array<int32_t> AIClassTotals3;

// Plays the computer-controlled nations of CurSide; for a side that the computer plays
// whole, ends with EndTurn (which hands play to the next side).
void RunComputerNations();
// Tests the hexes of rings 1 to radius around (col, row) by kind; col and row may
// receive the hex found. Kinds: 1 hexes next to the unit CurUnit with units at war
// with CurNation (plus, for an air unit, hostile air units on its hex); 6 an allied
// empty unmoved naval transport on or next to the hex; 40 the first empty sea or port
// neighbour, else the weakest allied one with room (col, row := it, result 1); 45 marks
// MoveCostMap 1 on neighbouring ports and empty sea hexes; 47 an empty rail transport
// of CurSide on or next to the hex; 55 marks MoveCostMap 1 where the passenger of
// CurUnit may land.
void SearchHexRings(int& col, int& row, int radius, int kind, int aux, int& result);

// CurUnit attacks its chosen target when the odds allow.
void AIAttackTarget();
// CurUnit finds a target, brings the best attacker, attacks or runs away.
void AIAttackWithSupport();
// Moves the unit toward the hex as far as its moves allow this turn; its moved field
// is set when it moves.
void AIMoveUnitTo(int unit, int col, int row);
// The living surface units of the leader's division (same division leader and nation,
// on the map, strength 2 or more, not fortifications): inFormation receives how many
// of them stand within formation distance of the leader, meanCol and meanRow the mean
// hex of the leader and those members; LastAnswer how many of those have not moved.
void AIGroupMembers(int16_t leader, int16_t& inFormation, int16_t& meanCol, int16_t& meanRow);
// For a CurUnit that is not an aircraft: dist := 0 when a unit at war with CurNation
// stands on (col, row), else the first ring 1 to radius holding a seen unit at war with
// CurNation or an unseen hex such a nation owns (col, row := that hex), else -1. For an
// aircraft (move mode 5): the distance to the nearest enemy fighter, 32000 when none.
void FindNearestEnemyAirThreat(int& col, int& row, int& dist, int& radius);
// The nearest enemy of CurNation: dist := -1; the hex itself (dist 0) when its first
// surface unit is at war with CurNation and not naval; else rings 1 to radius for a
// surface enemy of maximum strength above 1 and target type 0 or 1, or failing that an
// enemy-owned hex with road access (unit -1). col and row become the hex found.
void FindEnemyNearHex(int& col, int& row, int& dist, int radius, int& unit);
// The ring searches around a hex by kind. Kind 40: the first empty sea or port hex of
// the rings, else the allied one with the weakest stack still under StackLimit; col
// and row receive it and result := 1 (0 when none).
void SearchHexRings(int& col, int& row, int radius, int kind, int aux, int& result);
// Moves the unit to the hex along its route (the rail move of the main window uses it).
void MoveUnitTo(int unit, int col, int row);
// The row of TargetObjList nearest to the hex among the objectives passing the test of
// the search kind; 0 when none.
void FindNearestTargetObjective(int col, int row, int kind, int& obj);

}  // namespace game

#pragma once
// Procedures and state of the computer opponent that other parts of it provide and
// that the ground and support phases call, with their least behaviour until they are
// built.

#include <cstdint>

#include "game/opponent/pending_opp_purchases.h"
#include "game/opponent/purchases.h"

namespace game {

// ---- Turn driver state ----------------------------------------------------------------

// 0 until the first wartime turn of the side has ended in this turn, then 1.
extern int16_t SideAIPhasesDone;

// ---- Unit decisions -----------------------------------------------------------------

// The best unit of CurSide to attack the target and the hex it would attack from, with
// the expected losses; attacker 0 when none (the target is then marked in field 51).
void FindBestAttacker(int target, int16_t& attacker, int16_t& col, int16_t& row, int16_t& ownLoss,
                      int16_t& enemyLoss);
// Carries out CurUnit's attack chosen by AIFindTarget, after its own checks.
void AIExecuteAttack(int target, int col, int row, int ownLoss, int enemyLoss, int value, int code);
// CurUnit attacks a target in reach or advances toward targets.
void AIGroundAttack();
// CurUnit withdraws to a safer hex.
void RunAway();
// For the artillery unit CurUnit: the nearest lone artillery unit of its nation on its
// land mass; unit 0 and distance 100 when none.
void AIArtilleryPick(int16_t& unit, int16_t& distance);
// CurUnit and its artillery partner advance together to a pair of safe hexes nearer the
// enemy (mode 0 any hex, 1 objective hexes only).
void AIArtilleryTarget(int partner, int mode, int extra);
// The air-defence member of the artillery unit's division standing on a road, 0 when
// none (the members off the roads are brought up).
void AIArtilleryTargetScan(int unit, int16_t& result);
// Chooses and carries out the move of CurUnit.
void AIDecideUnitMove();
// A free road hex beside (col, row) for CurUnit: foundCol, foundRow and ring, -1, -1
// and 0 when none.
void FindFreeRoadNeighbour(int16_t& foundCol, int16_t& foundRow, int col, int row, int16_t& ring);

}  // namespace game

#pragma once
// The computer opponent's attack and safety decisions for one unit: the best attacker
// for an enemy unit, fighter cover and escorts, the reactions of a threatened unit,
// retreat, artillery positions beside a partner, and the carrying out of a chosen
// attack. The target search itself (AIFindTarget, AIAttackOdds) is in
// unit_decisions.h, AIAttackTarget in opponent.h.

#include <cstdint>

namespace game {

// ---- Best attacker ------------------------------------------------------------------

// Looks through the units of CurSide for the one that should attack `target`:
// attacker 0 when none (the target's opponent mark, field 51, is then set to 1);
// col and row the hex to attack from (written only with a choice); the two expected
// losses of that attack (0 on entry). A bomber's escort fighter is marked with the
// bomber's number + 1000 in its moved field.
void FindBestAttacker(int target, int16_t& attacker, int16_t& col, int16_t& row, int16_t& ownLoss,
                      int16_t& enemyLoss);

// ---- Fighter cover and escort -------------------------------------------------------

// The strength the unit risks from the first enemy fighter that would win an exchange
// over (col, row) (threat), and a friendly fighter to escort the strike (escort, which
// cancels the threat); both 0 first.
void AIAirStrikeFromHex(int unit, int col, int row, int16_t& threat, int16_t& escort);
// Sends one own fighter to cover (col, row): cover := it. airDefence := an own
// air-defence unit within one hex (asked for a surface CurUnit). Both 1 when the enemy
// flies nothing; cover 1 when CurNation may not have fighters. Unwritten outputs keep
// the caller's values.
void AISendFighterCover(int col, int row, int16_t& airDefence, int16_t& cover);
// The fighter CurUnit flies beside the first moved bomber of its side that has no
// fighter next to it. The arguments are not read.
void AIEscortMove(int col, int row);
// (col, row) := the neighbour from which CurUnit attacks best (AITargetUnit := its
// target), else a sortie hex from which it can strike (col, row) and return.
void BestAttackHexAround(int16_t& col, int16_t& row, int16_t& aux);

// ---- Threatened units ---------------------------------------------------------------

// CurUnit reacts to enemy aircraft able to reach its hex: it takes its better-defending
// form, and by class heads for port, hunts, lands its passenger, runs away or steps
// ashore.
void AIGroundAttack();
// The loaded naval transport CurUnit lands its passenger beside it, makes room by
// letting allied neighbours act, or moves where a landing is possible.
void AIAdvanceGroup(int unit);

// ---- Threats and retreat ------------------------------------------------------------

// A hex for CurUnit to go to when threatened. code must be 0 on entry; on return 2 (a
// hex beside own artillery or a safe neighbour), 255 (a naval unit's hex of lower
// threat), the distance from enemy soft targets of a ground retreat hex, -1 with (0, 0)
// when the unit should stay beside a lone own artillery unit, 0 when nothing is
// proposed (col, row then hold what the search left). Callers move only for code > 0.
void AIThreatResponse(int16_t& col, int16_t& row, int16_t& code);
// CurUnit withdraws: a transport sails to safety or lands its passenger, an aircraft
// flies to a safe own airfield, a ground unit retreats by rail beside own artillery or
// to the hex AIThreatResponse proposes (moved := 7 when there is none).
void RunAway();
// The partisans of CurNation that are outnumbered near them run from enemy zones of
// control and else join the nearest other own ground unit more than 3 hexes away.
void AIThreatCheck();

// ---- Artillery positions and division support ---------------------------------------

// The artillery CurUnit and its partner move to two neighbouring hexes out of all
// enemy gun range, nearest to an enemy soft target. mode 0 any hex, 1 only primary
// objective or oil hexes; extra is not read.
void AIArtilleryTarget(int partner, int mode, int extra);
// A partner for the artillery CurUnit: the nearest unpaired artillery of its nation on
// its land mass (unit 0 and distance 100 when none).
void AIArtilleryPick(int16_t& unit, int16_t& distance);
// The division's anti-aircraft or air-defence unit on the road net for the artillery
// unit (result, 0 when none); else the division's off-road ones advance toward it.
void AIArtilleryTargetScan(int unit, int16_t& result);
// A hex beside CurUnit's division leader (leader := that leader): col -1 when none.
// mode 0 weighs the enemy by land mass, 1 by rings.
void HexBesideDivisionLeader(int16_t& leader, int16_t& col, int16_t& row, int16_t& mode);

// ---- Attack execution ---------------------------------------------------------------

// CurUnit carries out the attack AIFindTarget chose for it (its seven results), after
// screening out poor attacks, finding bomber escorts and moving allied units off the
// attack hex.
void AIExecuteAttack(int16_t target, int16_t col, int16_t row, int16_t ownLoss, int16_t enemyLoss,
                     int16_t value, int16_t code);

}  // namespace game

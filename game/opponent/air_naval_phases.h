#pragma once
// The air and naval phases of a computer nation's wartime turn: air attack and
// interception, strategic bombing, special attacks, carriers, naval combat and fleet
// moves, landings and amphibious assault, blockades. Each phase acts for CurNation
// and CurSide, picks its units in unit-table order and moves and fights them through
// the move executor and DoAttack, as a person's units move and fight.

#include <cstdint>

namespace game {

// ---- Air attack and interception ----------------------------------------------------

// The side-wide air step: anti-aircraft fire, interception of every spotted enemy air
// unit, fighters based where the enemy threatens the side's airfields (shipped by sea
// when they cannot fly there), and the shipped fighters landed at their port.
void AIAirAttackPhase();
// The fighters and unarmed tactical bombers of CurSide intercept the enemy air unit
// when their estimated losses to it reach its strength; up to three waves.
void AIAirUnitStrike(int target);
// The hex from which the air unit CurUnit strikes the hex (x, y): next to it, or the
// hex itself, where enemy air cannot engage it and from which it reaches a base.
// (col, row) := that hex, (-1, -1) when none; value := its engagement (0 safe).
void AIAirSortieHex(int x, int y, int16_t& col, int16_t& row, int16_t& value);

// ---- Strategic bombing and special attacks ------------------------------------------

// The level bombers of CurNation bomb the nearest enemy objective no enemy reaches:
// airfields first (when the enemy has fighters), then primary ports, then any
// objective with a primary or oil feature.
void StrategicBombingPhase();
// Counter-battery fire, interception of veteran enemy air units, and focused strikes
// on the most valuable spotted enemy units with the side's best attackers.
void SpecialAttackPhase();
// The counter-battery part of the special attack phase.
void AISpecialAttack();

// ---- Carriers -----------------------------------------------------------------------

// Carrier groups of CurSide: group strength, recruiting, air strikes, carrier moves and
// the recovery of the aircraft aboard.
void AICarrierPhase();
// The strike sub-phase of the carrier phase: bombers at enemy ships, fighter sweeps.
void AIAirStrikes();
// Moves the carrier to the hex, within its move, that every aircraft of its group in
// the air still reaches, as far as possible from the enemy.
void CarrierHuntEnemy(int carrier);
// (CanReturnToCarrier, the fuel test of a carrier aircraft, is declared in opponent.h.)

// ---- Naval combat, fleets, landings, blockades --------------------------------------

// The warships of CurNation attack enemy ships, then the side's best attacker is
// brought up against every spotted enemy ship.
void AINavalCombatPhase();
// Ships of a naval group follow their leader; aircraft fly to their leading ship.
void AIMovingFleets();
// Naval transports of CurNation next to usable land put their passengers ashore.
void AINavalLandingPhase();
// Transports carrying an artillery division leader sail for a staging objective; those
// carrying other members of a division follow their leader and land beside it.
void AIAmphibiousAssault();
// Submarine hunt and port blockade (side-wide), mines laid by submarines, and warships
// taking a firing position at their target objective.
void BlockadePhase();

}  // namespace game

#pragma once
// The ground and support phases of a computer nation's wartime turn: the attack
// phases, the artillery phase with its pair tactics and positioning moves, the advance
// and the grabbing of objectives, supply units, air transport, refit, bridges and
// recon. Each acts for CurNation and CurSide through the unit decisions and the move
// executor, as a person's units move and fight. (AIAttackWithSupport, which the
// standing orders call too, is declared in opponent.h.)

#include <cstdint>

namespace game {

// "Attack Phase": every fit unit of CurNation attacks its chosen target, the slow ones
// first; an enemy whose support fire weighs on an attack is attacked first.
void AttackPhase();
// "Attack Phase II": units that have neither moved nor fired follow their path.
void AttackPhase2();

// "Artillery Phase": threatened artillery answers or withdraws; every artillery unit
// fires, looks for air cover and takes position alone or with an adjacent partner.
void AIArtilleryPhase();
// Moves artillery unit a one hex: beside the partner (partner above 0) to a hex nearer
// an enemy within distLimit under the threat limit, or (partner 0 or less) along a road
// toward the enemy. CurUnit is restored.
void AIArtilleryPosition(int16_t& a, int16_t& partner, int16_t& threatLimit, int16_t& distLimit);
// Moves unit a onto a road hex beside the partner, clearing it of the side's free units
// first; failing that onto a free road hex, or the two change places. CurUnit is
// restored.
void AIArtilleryAdvance(int16_t& a, int16_t& partner, int16_t& threatLimit);

// The free ground units of CurNation close on the enemy.
void AIAdvanceUnits();
// "Grabbing Objectives": ground units step onto empty enemy road hexes, objectives
// first; the units still free head for their destinations.
void GrabObjectives();

// Under the advanced supply rule: supply ships and land supply units of CurSide go
// where supply is missing, and new ones are bought or raised.
void AISupplyUnits();

// "Air Transport": flights go on, air-landing and airborne units take off from
// airfields toward enemy airfields and objectives.
void AIAirTransportPhase();
// One flight: an air transport flies on, lands or drops its passenger; a ground unit
// takes off or heads for an airfield. CurUnit is restored.
void AIAirTransportMove(int unit);

// Whether the fuel reserve that pays for the unit's flight (the side's in converted
// scenarios, else CurNation's) holds more than one flight of the side's air transport.
bool AirTransportFuelAvailable(int unit);

// "Refit Phase": worn units act again through their orders, paid from the naval budget
// and the reserves.
void RefitPhase();
// "SP Phase": a second chance for air units, carriers and idle units; obsolete units on
// long-held objectives are re-equipped.
void SPPhase();

// "Bridges": engineers fortify coastal objectives and go to water crossings on the way
// to the enemy; an engineer is bought when none is at hand.
void BridgesPhase();

// "AI Recon Phase": aircraft fly over hidden enemy ground units within reach of the
// side's artillery; units mount a transport that scouts better.
void AIReconPhase();

}  // namespace game

#pragma once
// The computer opponent's per-unit move decisions: the order dispatcher, the general
// move decision, the air and carrier moves, transport destinations and landing hexes,
// regrouping around artillery and division leaders, the engineers, the debug run of the
// decision chain on the selected unit, disbanding, and the order labels and sector
// counts of debug mode and world scenarios. (MoveUnitToTarget is declared in
// unit_decisions.h, the short AIGroupMembers in opponent.h.)

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// Per world sector (sector column 0..SectorsAcross, sector row 0..SectorsDown, k 0..3):
// 0 world objectives of CurNation, 1 those of nations at war with it, 2 units of its
// allies (itself included), 3 units of nations at war with it. Filled by
// CountSectorAssets.
extern platform::basic::Array<int16_t> SectorAssets;

// ---- Long moves and group follow-up ---------------------------------------------------

// Brings up to two more unmoved units of CurUnit's nation and class after it, each
// toward the hex of the unit it follows.
void AIFollowGroupLeader();

// ---- Transport destinations, landing hexes, port pickets -------------------------------

// An intermediate objective for the unit whose target (col, row) is far: an own
// airfield within an aircraft's fuel nearer the target, a port on the target's sea well
// forward for a warship, an own objective well forward for a transport or ground unit.
// objective := 0 when none qualifies.
void TransportDestination(int16_t& col, int16_t& row, int16_t& objective, int unit);
// The first hex of the kind on rings 1 to radius around (col, row): kind 0 an own free
// land hex, 1 a front-line road hex, 2 an enemy-topped hex on CurUnit's land mass.
// col, row := the hex and ring := its ring; ring := -1 (col, row unchanged) when none.
void FindLandingHex(int& col, int& row, int& ring, int radius, int kind);
// Pickets the sea ring of the radius around a port with the nation's warships: every
// second hex of each ring side gets a submarine or capital ship, an own unit already
// there stays.
void AIMoveRefitCandidates(int col, int row, int radius);

// ---- Regrouping -------------------------------------------------------------------------

// Moves CurUnit beside a friendly artillery unit near the enemy (or lets it refit and
// fire where it stands); col, row := the hex chosen, -1 when none; unwritten for a unit
// of move rate 0.
void FindRegroupHex(int16_t& col, int16_t& row);
// A unit of CurSide of the target type (0 soft or hard) that reaches (col, row) this
// turn, mounted or dismounted as it needs; 0 when none.
void AIRegroupUnits(int col, int row, int16_t& unit, int targetType);
// The census of the unit's division: members, how many are within reach of the
// leader (inReach), their mean hex, and the member fit to lead the next move (pick: on
// entry 0 for a fixed reach of 12, on exit the member, 0 none). LastAnswer := the
// unmoved members within reach.
void AIGroupMembers(int16_t unit, int16_t& inReach, int16_t& meanCol, int16_t& meanRow,
                    int16_t& members, int16_t& pick);

// ---- Orders and move decision ------------------------------------------------------------

// The upkeep decision of CurUnit, carried out at once: withdraw, refuel and rearm,
// replacements, disband, return to port, airfield or carrier, embark, or head for an
// objective when cut off. AIPhaseCode is the caller's again afterwards.
void AIUnitOrders();
// The general move decision of CurUnit: hold, embark, intercept, attack or go for an
// objective chosen by its class.
void AIDecideUnitMove();

// ---- Air and carrier moves -------------------------------------------------------------

// Fallback move of the aircraft CurUnit toward (col, row) that it cannot reach: a
// forward airfield, a carrier sent to meet it, a new carrier, or an engineer sent to
// build an airfield.
void AIMoveCarrierOrAir(int col, int row);
// The bomber CurUnit attacks, or moves forward toward the nearest target objective.
void AIBomberMove();
// Spreads CurNation's aircraft out of overcrowded own airfields (CurUnit is the loop
// variable and ends past the last unit).
void AIRebaseAirUnit();
// Moves CurUnit to the hex of its move range nearest (col, row), when that gains at
// least two hexes.
void AIAirTargetHex(int col, int row);
// Brings a unit of the class to (col, row), or buys an air-defence unit at the nearest
// own objective of kind 7. CurUnit is the unit moved (unchanged when none).
void AILandAirUnit(int col, int row, int16_t& unitClass);

// ---- Engineers and road hexes ------------------------------------------------------------

// The engineers of CurNation fight, then build bridges on water and airfields where
// the side's aircraft lack one. CurUnit ends past the last unit.
void AIEngineerActions();
// Sends the nearest engineer of CurSide toward (col, row), or buys one at the nearest
// own objective of kind 2 (x is the purchase's result cell).
void SendEngineerToHex(int16_t& col, int16_t& row, int16_t& x);
// The nearest road hex at or around (col, row) that CurUnit may enter (foundCol,
// foundRow, ring), -1, -1 and 0 when none.
void FindFreeRoadNeighbour(int16_t& foundCol, int16_t& foundRow, int col, int row, int16_t& ring);

// ---- Debug run, disbanding, labels and sector counts ------------------------------------

// The decision chain run on the selected unit (the T key); nothing without a unit.
void AIRunSelectedUnit();
// Books the refund of the unit's value for its nation and eliminates it.
void AIDisbandUnit(int16_t& unit);
// Debug mode (DebugLevel 13): names every unit of a computer-run nation after its
// orders and target.
void LabelAIOrders();
// Fills SectorAssets for CurNation.
void CountSectorAssets();

}  // namespace game

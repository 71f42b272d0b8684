#pragma once
// Standing orders: at the end of a player's turn every unit of the side with a hold or
// go-to order moves toward its destination (StandingOrdersMove, declared with the End
// command's services), after a short engage-and-scout step. Also the test for a nearby
// enemy, the marking of a unit's group on the map and the rail move of the selected
// unit.

#include <cstdint>

namespace game {

// The engage-and-scout step of one unit before its standing-order move: it attacks an
// unspotted enemy within reach and, for a surface unit, scouts the rings of its range
// for enemies. CurUnit is restored.
void StandingOrderUnitMove(int16_t unit);
// result := 1 when the nearest-enemy search finds an enemy 1 to 16 hexes from CurUnit
// (for an aircraft: an enemy fighter anywhere but on its own hex), else 0.
void EnemyNearUnit(int16_t& result);
// Lights on the map the hexes of CurUnit's group: its division, or for a headquarters
// (class 20) the units under it down to five levels; the objective it targets is
// marked. CurUnit is restored; the picture keeps the marks until the next redraw.
void MarkGroupUnits();
// The G key: for a division leader its formation ("Formed(col,row)" or "Scattered(...)")
// on the trace line; for any selected unit its group marked on the map (and on the
// strategic picture while the Strategic View is open).
void DivisionDisplay();
// Prepares the rail move of CurUnit: the next map click chooses its destination
// (rail points) or the train it boards (rail units).
void AutoMoveSelected();

// Class of a headquarters unit, which MarkGroupUnits follows down its chain of command.
constexpr int kClassHeadquarters = 20;
// Radius of the enemy search that decides whether a unit rides its transport.
constexpr int kEnemyNearRadius = 16;
// Radius of the rail-point move from the selected unit's hex.
constexpr int kRailMoveRadius = 60;

}  // namespace game

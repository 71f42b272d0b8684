#pragma once
// Services of the main window's command handling that the orders and the turn
// sequence call: the carrier landing offer, unloading a ground transport and the
// standing orders of the End command.

namespace game {

// For each aircraft carrier of the unit's side in the surface stack of its hex with
// room for it, asks "Land on Aircraft Carrier ?" (yes during a computer move); on yes
// the unit is marked moved and lands. Stops once the unit has left the map.
void OfferCarrierLanding(int unit);
// Puts the transport's passenger (field 30) on the transport's hex, marked moved.
void UnloadTransport(int transport);
// Moves the units of CurSide with player orders toward their destinations.
void StandingOrdersMove();
// Marks in MoveCostMap the hexes of the units of the selected unit's group (unit field
// 66) and shows them in the overlay view; CurUnit is the same afterwards.
void MarkGroupUnits();

}  // namespace game

#pragma once
// What the move-cost map holds for the map clicks. A selection builds the move range of
// one unit into MoveCostMap and the overlay shows it; many other procedures (supply
// zones, routes of the computer, placement marks, another unit's selection) write the
// same map afterwards. A click that moves a unit is judged only by a map built for
// that unit and that action where the unit stands now: the map is noted when it is
// built, with its purpose, the unit's position, points and fuel and a fingerprint of
// the whole map, and a click asks whether the map still holds exactly that.

namespace game {

// What a noted map was built for: the move range of a selection, the landing hexes of
// a transport's passenger, the hexes a rail move reaches, the hexes or transports a
// boarding may take, the deployment hexes of a side, the hexes a choice of territory
// may take, the hexes a supply depot may be placed on.
enum class ClickMap { MoveRange, Landing, RailRange, Embark, Deployment, HexChoice, Depot };

// Notes that MoveCostMap now holds the map of that purpose for the unit as it stands.
void NoteClickMap(ClickMap purpose, int unit);
// True while MoveCostMap holds the map of that purpose noted for the unit, built where
// the unit now stands with its points and fuel as they are, and unchanged since.
bool ClickMapHolds(ClickMap purpose, int unit);
// True while MoveCostMap holds a noted map of that purpose for any unit, unchanged since.
bool ClickMapHeld(ClickMap purpose);
// Notes that MoveCostMap now holds the map of that purpose built for no one unit (the
// deployment hexes of a side, say).
void NoteClickMarks(ClickMap purpose);
// True while MoveCostMap holds the map of that purpose noted for no unit, unchanged
// since.
bool ClickMarksHeld(ClickMap purpose);
// Forgets the noted map: no click is judged by it any more.
void ForgetClickMap();

}  // namespace game

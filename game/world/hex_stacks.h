#pragma once
// The per-hex unit stacks: HexGroundUnit and HexAirUnit hold the first unit of each
// hex's surface and air stack, unit field 0 links the next unit of the same stack.
// Unit field 45 chooses the stack (0 surface, 1 air). The newest unit is first.

namespace game {

// Pushes the unit onto the front of its stack at (col, row) and sets its fields 1
// and 2. A unit stands in one stack at a time: the unit is first taken out of the
// stack it stands in (as RemoveUnitFromHex does), so a unit put on another hex leaves
// its old one and a unit put on its own hex again comes to the front, listed once.
// A unit whose field 45 is neither 0 nor 1 only leaves its stack and gets its
// position. A hex off the map throws and changes nothing. A unit that waited for its
// deployment is on the map from then on (map presence 0), and so is any unit the call
// lists in a stack (one that rode aboard or lay outside the world's window): a stack
// lists no unit that is not in play.
void PutUnitInHex(int col, int row, int unit);
// Unlinks the unit from its stack at the hex of its fields 1 and 2 (the stack of its
// layer, else the other stack of that hex) and sets its field 0 to 0; the position
// fields keep the old hex. A unit in neither chain leaves both as they are.
void RemoveUnitFromHex(int unit);
// True when the unit is in play: alive, on the map (map presence 0 or above) and listed
// in a stack of its own hex. Only a unit in play takes the acts and moves meant for a
// unit on the map. A unit waiting for its deployment or its arrival, one aboard a
// transport, a carrier or a train, and in a world game one outside the loaded window,
// stands in no stack and is not in play.
bool UnitInPlay(int unit);
// True when the unit is listed in a stack of the hex its record names (either layer),
// whatever its map presence says.
bool UnitListedInItsStack(int unit);
// True when the unit waits for its player to deploy it: alive, entry turn -1 and map
// presence kWaitingForDeployment (which keeps it in no stack). It is reached only
// through the deployment list and placed only by the list's click on its marks.
bool UnitWaitsForDeployment(int unit);
// Takes the unit out of its stack to wait for its deployment: entry turn -1, map
// presence kWaitingForDeployment; its column and row keep the hex it last stood on (0,0
// for a campaign's carried core unit). No step of a turn touches it until its placement.
void SendUnitToWaitForDeployment(int unit);
// Gives the waiting state to every living unit that waits as older games and older code
// left it (entry turn -1, map presence 0 or above, in no stack of its hex). The loaders
// and the campaign's next scenario call it once their units are in place.
void SettleWaitingUnits();
// True when the unit rides aboard a transport, a carrier or a train: off the map as a
// carried unit, or (outside a world game, where that presence means outside the loaded
// window) as a boarded one. Such a unit's record, mount and hex change only through
// its transport.
bool UnitAboard(int unit);
// Sum of the strengths (field 3) of one stack of the hex: the air stack while the
// map shows the air layer (AirLayerOn = -1), else the surface stack.
void HexStackStrength(int col, int row, int& total);

// The first unit of the hex's stack of a layer (0 surface, 1 air), 0 when empty or
// when the hex lies off the map.
int FirstUnitInStack(int layer, int col, int row);

// True when a unit of the nation may join the stack of the layer (0 surface, 1 air) at
// (col, row): every unit there, the unit `aside` excepted, is of the same nation or of
// one allied with it. Every unit is tested, not only the first: alliances are pairwise,
// so a stack led by an ally may hold a stranger deeper down. A hex off the map admits.
bool StackAdmitsNation(int layer, int col, int row, int nation, int aside = 0);
// The same test for a unit: its nation, into the stack of (col, row) of its own layer,
// itself excepted (it may already stand there).
bool StackAdmitsUnit(int unit, int col, int row);
// True when the unit fits in the stack of its own layer at (col, row), itself excepted,
// as a move ending there would allow: its strength and the stack's together within
// StackLimit. The surface stack is always limited, the air stack only without the
// naval and air rules (NavalAirRules 0), under which aircraft stack freely.
bool StackHasRoomFor(int unit, int col, int row);
// The same room test for a strength arriving in the stack of the layer at (col, row),
// the unit `aside` not counted (one that leaves the hex as the other arrives).
bool StackHasRoomForStrength(int layer, int col, int row, int strength, int aside = 0);

// Visits the units of a stack in chain order; visit(unit) returning false stops the
// walk early. A chain that loops back on itself ends after UnitCount + 1 steps.
template <typename Visit>
void WalkStack(int first, Visit&& visit);

}  // namespace game

#include <type_traits>
#include <utility>

#include "game/world/unit_state.h"

namespace game {

template <typename Visit>
void WalkStack(int first, Visit&& visit) {
  int guard = UnitCount + 1;
  for (int u = first; u > 0 && u <= UnitCount && guard-- > 0;
       u = std::as_const(UnitData)(u, UnitField::NextInStack)) {
    if constexpr (std::is_same_v<decltype(visit(u)), bool>) {
      if (!visit(u)) return;
    } else {
      visit(u);
    }
  }
}

}  // namespace game

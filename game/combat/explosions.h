#pragma once
// Two short animations on the map picture; neither changes the game's state. The ring
// explosion (ExplosionRings) is declared with the map view's explosion that uses it.

#include "game/combat/explosion_rings.h"

namespace game {

// The sinking of a ship: the hex redrawn without it, the explosion sound when the hex
// was not in sight, and the seven frames of the x104 strip over the hex.
void ExplosionAtHex(int col, int row);

}  // namespace game

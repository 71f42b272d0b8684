#pragma once
// Two short animations on the map picture; neither changes the game's state.

namespace game {

// The sinking of a ship: the hex redrawn without it, the explosion sound when the hex
// was not in sight, and the seven frames of the x104 strip over the hex.
void ExplosionAtHex(int col, int row);
// Five growing filled circles of one random colour family on the centre of a hex.
void ExplosionRings(int col, int row);

}  // namespace game

#pragma once
// The ring explosion that combat draws on the main map picture in scenarios that ask
// for it (scenario type 10).

namespace game {

// Draws an explosion as rings around the hex centre on the map picture, then restores
// the view with BlitPic1.
void ExplosionRings(int col, int row);

}  // namespace game

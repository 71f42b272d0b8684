// The ring explosion with only the behaviour the map view needs of it so far: the view
// is restored as after the rings. Replaced when combat is built.

#include "game/combat/explosion_rings.h"

#include "game/view/map_view.h"

namespace game {

void ExplosionRings(int, int) { BlitPic1(); }

}  // namespace game

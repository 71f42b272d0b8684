// The view settings with only the behaviour that the loaders need so far: the
// strength-figure sheet is drawn by the map view, which loads its pictures itself
// when it is built; until then loading them has nothing to fill.

#include "game/view/view_settings.h"

namespace game {

int16_t HexOutlinesOn = 0;

void LoadNationTiles() {}

}  // namespace game

#pragma once
// Single sprites of the map, exposed for the tests and the counter strip.

#include "sample/art/canvas.h"

namespace sample::art {

// The hex mask: black inside the hex, white outside.
Surface HexMaskPicture();
// Marker cell k (0 bomb damage, 1 ready to fire, 2 cannot fire, 3 not yet moved,
// 4 moved, 5 primary objective, 6 cross-hair, 7 selection, 8 oil) onto a sprite canvas.
void DrawMarkerCell(Surface& canvas, int cell);
// Explosion frame f (0..6) at x = 60 f: a blast, or a splash.
void DrawExplosionFrame(Surface& canvas, int frame, bool splash);

}  // namespace sample::art

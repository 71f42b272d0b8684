#pragma once
// Painted scenery for window backgrounds: panels, sky and ground, and the silhouettes
// of vehicles, aircraft and ships.

#include "sample/art/canvas.h"

namespace sample::art {

// A dark metal panel with a bevelled frame and rivets.
void Panel(Surface& s, int x, int y, int w, int h, Rgb base, uint32_t seed);
// A sunken frame (for picture bands and text areas).
void Inset(Surface& s, int x, int y, int w, int h, Rgb inside);
// Sky from top colour to horizon colour between y0 and y1.
void Sky(Surface& s, int y0, int y1, Rgb top, Rgb horizon);
// A rolling ground silhouette from height baseY, filled down to the bottom.
void Hills(Surface& s, double baseY, double amplitude, uint32_t seed, Rgb c);
// Silhouettes, (x, y) the point on the ground (or the centre for aircraft); size scales.
void TankSilhouette(Surface& s, double x, double y, double size, Rgb c);
void PlaneSilhouette(Surface& s, double x, double y, double size, Rgb c, bool bomber);
void ShipSilhouette(Surface& s, double x, double y, double size, Rgb c, bool carrier);
void SoldierSilhouette(Surface& s, double x, double y, double size, Rgb c);
// A faint hex grid over a rectangle.
void HexGrid(Surface& s, int x, int y, int w, int h, double r, Rgb c);

}  // namespace sample::art

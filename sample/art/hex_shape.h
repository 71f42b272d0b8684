#pragma once
// The hexagon inside a tile cell: which pixels belong to the hex, its corners, the
// midpoints of its sides and the places where features cross into the neighbours.
// Hexes of neighbouring columns interlock along the slanted sides; the pixel test is
// half-open so that every map pixel belongs to exactly one hex.

#include "sample/art/canvas.h"

namespace sample::art {

// True when pixel (x, y) of a tile cell lies inside the hex.
bool InHex(int x, int y);
// The six corners, clockwise from the top-left one.
std::vector<PointF> HexCorners(double inset = 0.0);
PointF HexCentre();
// Midpoint of side s (0 north, 1 north-east, 2 south-east, 3 south, 4 south-west,
// 5 north-west).
PointF SideMidpoint(int side);
// Unit vector from the centre towards side s.
PointF SideDirection(int side);
// Blacks every pixel of a tile cell at (x, y) of the surface that lies outside the hex.
void BlackOutsideHex(Surface& s, int x, int y);

}  // namespace sample::art

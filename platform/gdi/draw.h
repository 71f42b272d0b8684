#pragma once
// Points, lines, boxes and circles on surfaces, as the BASIC drawing methods make
// them. Everything is clipped to the surface; colours are &HBBGGRR.

#include "platform/gdi/surface.h"

namespace platform::gdi {

// One pixel; outside the surface nothing happens.
void PSet(Surface& s, int x, int y, Colour colour);

// A straight line from (x1, y1) to (x2, y2), both ends included. A width above 1
// draws with a square pen of that many pixels centred on the line (an even width
// extends one pixel more to the right and below).
void Line(Surface& s, int x1, int y1, int x2, int y2, Colour colour, int width = 1);

// The rectangle with corners (x1, y1) and (x2, y2), both included (Line ... B): its
// outline drawn with the pen width, or filled wholly with the colour (Line ... BF).
void Box(Surface& s, int x1, int y1, int x2, int y2, Colour colour, int width = 1,
         bool filled = false);

// A circle around (cx, cy): the outline in the outline colour, and when filled the
// inside in the fill colour first. A radius of 0 sets the centre pixel.
void Circle(Surface& s, int cx, int cy, int radius, Colour outline, bool filled = false,
            Colour fill = 0);

}  // namespace platform::gdi

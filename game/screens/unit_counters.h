#pragma once
// Unit counters drawn on the force windows as on the map: the counter picture, the
// strength figure, the second counter to the right (a transport or a passenger's
// vehicle), the small white silhouette of a carrier to the left, and the experience
// medals.

#include "platform/gdi/surface.h"

namespace game {

// The pictures of a unit's row: the main counter, the counter to its right and the
// silhouette to its left (0 = none; the main counter is drawn even when 0).
struct RowPictures {
  int main = 0;
  int right = 0;
  int silhouette = 0;
};
RowPictures PicturesOfUnit(int unit);

// Draws a row's counters with its top-left corner at (x, y): main counter, strength
// figure, right counter and silhouette.
void DrawUnitRow(platform::gdi::Surface& dst, int x, int y, int unit);
// The chosen-row mark: the sixth frame of the effect sheet ORed over the counter.
void DrawChosenMark(platform::gdi::Surface& dst, int x, int y);
// Experience as five medal cells of the medal sheet (full medals, then one cell
// showing the fifths of the next medal), at (x + 120, y + 20).
void DrawMedalCells(platform::gdi::Surface& dst, int x, int y, int unit);
// Experience as five medals filled to their height (full medals, then one partly
// filled), at (x + 120, y + 20).
void DrawMedalHeights(platform::gdi::Surface& dst, int x, int y, int unit);

// The medal cell (left edge in the sheet) of each of the five slots, and the filled
// height of each of the five slots (0 for none).
int MedalCellLeft(int experience, int slot);
int MedalHeight(int experience, int slot);

}  // namespace game

#pragma once
// The arithmetic of the main window's layout: the map picture holds a whole number of
// hex columns with the slanted edge of the last one, and a whole number of rows.

namespace mapeditor {

struct ViewLayout {
  int pictureWidth = 0;  // map picture, pixels
  int pictureHeight = 0;
  int colSpan = 0;  // hex columns shown minus one
  int rowSpan = 0;  // hex rows shown minus one
};

// The map picture for a client area of clientWidth x clientHeight pixels, given the
// hex pitches, the slant of a hex side, the vertical bar's width, the horizontal bar's
// height and the height of the top row. The view keeps at least one column and row.
ViewLayout ComputeViewLayout(int clientWidth, int clientHeight, int colPixels, int rowPixels,
                             int slantPixels, int vBarWidth, int hBarHeight, int topRowHeight);

}  // namespace mapeditor

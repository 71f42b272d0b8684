/*
 * Keeps the off-screen view buffer in step with the main window's scroll bars. A bar's change
 * handler compares the bar with the current top-left index, stores the new index, and then either
 * shifts the buffer and draws one strip or has the whole buffer redrawn; BlitPic1 follows in both
 * handlers. The shift functions work out their strip from the stored index, so it has to be
 * updated before they run. The remaining functions set the bars' ranges and starting position for
 * a map.
 */
#include "mapeditor/windows/scrolling.h"

#include <algorithm>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/gdi/blit.h"

namespace mapeditor {

using platform::gdi::BitBlt;
using platform::gdi::SRCCOPY;

// From 5 to 6 the difference is -1, one step forward; from 5 to 4 it is 1, one step back; from 5
// to 7 the view is redrawn whole.
ScrollKind ScrollFor(int oldIndex, int newIndex) {
  const int d = oldIndex - newIndex;
  if (d == 0) return ScrollKind::None;
  if (d == 1) return ScrollKind::OneBack;
  if (d == -1) return ScrollKind::OneForward;
  return ScrollKind::Whole;
}

// With a highest index of 32 and a span of 12 the maximum is 20; with a highest index of 10 it
// would be -2 and is raised to 1.
int ScrollMaximum(int mapMax, int span) {
  return std::max(1, mapMax - span);
}

namespace {

// One row past the span, but not past the map: top row 1 and span 10 give row 12, or row 9 on a
// map that ends there.
int LastRow() {
  return std::min<int>(ViewTopLeftRow + ViewRowSpan + 1, MapMaxRow);
}
int LastCol() {
  return std::min<int>(ViewTopLeftCol + ViewColSpan + 1, MapMaxCol);
}

// A column outside the map draws nothing. The rows begin one above the view's top row, held at 0,
// and run to LastRow, so the strip also covers the hexes bordering the view.
void DrawColumn(int col) {
  if (col < 0 || col > MapMaxCol) return;
  for (int r = std::max(ViewTopLeftRow - 1, 0); r <= LastRow(); ++r)
    Print_hex(static_cast<int16_t>(col), static_cast<int16_t>(r), 1);
}

void DrawRow(int row) {
  if (row < 0 || row > MapMaxRow) return;
  for (int c = std::max(ViewTopLeftCol - 1, 0); c <= LastCol(); ++c)
    Print_hex(static_cast<int16_t>(c), static_cast<int16_t>(row), 1);
}

}  // namespace

// The picture moves right by one column's width, and the freed strip at the left is filled with
// the column before the new top-left one. The copied width is smaller by the same amount, so the
// copy ends at the buffer's edge.
void ScrollLeft() {
  const int W = ViewBufferWidth, H = ViewBufferHeight;
  BitBlt(ViewBufferDC, HexColPixels, 0, W - HexColPixels, H, ViewBufferDC, 0, 0, SRCCOPY);
  DrawColumn(ViewTopLeftCol - 1);
}

void ScrollRight() {
  const int W = ViewBufferWidth, H = ViewBufferHeight;
  BitBlt(ViewBufferDC, 0, 0, W - HexColPixels, H, ViewBufferDC, HexColPixels, 0, SRCCOPY);
  DrawColumn(LastCol());
}

void ScrollUp() {
  const int W = ViewBufferWidth, H = ViewBufferHeight;
  BitBlt(ViewBufferDC, 0, HexRowPixels, W, H - HexRowPixels, ViewBufferDC, 0, 0, SRCCOPY);
  DrawRow(ViewTopLeftRow - 1);
}

void ScrollDown() {
  const int W = ViewBufferWidth, H = ViewBufferHeight;
  BitBlt(ViewBufferDC, 0, 0, W, H - HexRowPixels, ViewBufferDC, 0, HexRowPixels, SRCCOPY);
  DrawRow(LastRow());
}

void SetScrollRanges() {
  Form1& main = MainWindow();
  main.HScroll1.SetMax(ScrollMaximum(MapMaxCol, ViewColSpan));
  main.VScroll1.SetMax(ScrollMaximum(MapMaxRow, ViewRowSpan));
}

// Nothing is drawn here; the caller has to redraw the view after the position has changed.
void StartViewAtTopLeft() {
  Form1& main = MainWindow();
  ViewTopLeftCol = 1;
  ViewTopLeftRow = 1;
  main.HScroll1.SetValueSilently(1);
  main.VScroll1.SetValueSilently(1);
  SetScrollRanges();
}

void Form1::HScroll1_Change() {
  // While centring is on, the bar's value is not taken over and the existing buffer is just shown
  // again.
  if (CentringOn == 0) {
    const int value = std::max(1, HScroll1.Value());
    const ScrollKind kind = ScrollFor(ViewTopLeftCol, value);
    // Stored before the scroll call, which reads it: going from 5 to 4, ScrollLeft must draw
    // column 3, one before the new index.
    ViewTopLeftCol = value;
    if (kind == ScrollKind::OneForward) ScrollRight();
    if (kind == ScrollKind::OneBack) ScrollLeft();
    if (kind == ScrollKind::Whole) RedrawBuffers();
  }
  BlitPic1();
}

void Form1::VScroll1_Change() {
  if (CentringOn == 0) {
    const int value = std::max(1, VScroll1.Value());
    const ScrollKind kind = ScrollFor(ViewTopLeftRow, value);
    ViewTopLeftRow = value;
    if (kind == ScrollKind::OneForward) ScrollDown();
    if (kind == ScrollKind::OneBack) ScrollUp();
    if (kind == ScrollKind::Whole) RedrawBuffers();
  }
  BlitPic1();
}

}  // namespace mapeditor

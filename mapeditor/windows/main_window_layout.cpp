/*
 * Fits the map view to the main window in whole hexes and places the other controls around it.
 * ComputeViewLayout does the arithmetic alone; LayOut applies it, sends the view back to the top
 * left and enlarges the view buffer if needed. Each control is placed from the edges of earlier
 * ones, so the order of the moves matters.
 */
#include "mapeditor/windows/main_window_layout.h"

#include <algorithm>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/scrolling.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/gdi/surface.h"

namespace mapeditor {

// With SW 800, 40-pixel columns and a 16-pixel bar, (800 - 96) / 40 gives 17 columns. A slant of
// 10 makes the picture 695 wide and colSpan 695 / 40 - 1 = 16, the distance from the first column
// to the last. A tiny window still gets one column and one row.
ViewLayout ComputeViewLayout(int SW, int SH, int colPixels, int rowPixels, int slantPixels,
                             int vBarWidth, int hBarHeight, int topRowHeight) {
  ViewLayout v;
  const int columns = std::max(1, (SW - (2 * colPixels + vBarWidth)) / colPixels);
  const int rows = std::max(1, (SH - (hBarHeight + topRowHeight + rowPixels)) / rowPixels);
  v.pictureWidth = columns * colPixels + slantPixels + 5;
  v.pictureHeight = rows * rowPixels + 4;
  v.colSpan = v.pictureWidth / colPixels - 1;
  v.rowSpan = v.pictureHeight / rowPixels - 1;
  return v;
}

void Form1::Form_Resize() {
  // Only a maximised window with some width is laid out again.
  if (ScaleWidth() == 0 || WindowState() == ui::vbNormal || WindowState() == ui::vbMinimized)
    return;
  LayOut(false);
}

void Form1::LayOut(bool startUp) {
  Text1.Move(0, 0);
  const ViewLayout v =
      ComputeViewLayout(ScaleWidth(), ScaleHeight(), HexColPixels, HexRowPixels, HexSlantPixels,
                        VScroll1.Width(), HScroll1.Height(), Text1.Height());
  Picture1.Move(HexColPixels, Text1.Top() + Text1.Height(), v.pictureWidth, v.pictureHeight);
  ViewPixelHeight = Picture1.ScaleHeight();
  ViewPixelWidth = Picture1.ScaleWidth();
  ViewTopLeftCol = 1;
  ViewTopLeftRow = 1;
  ViewRowSpan = static_cast<int16_t>(v.rowSpan);
  ViewColSpan = static_cast<int16_t>(v.colSpan);

  HScroll1.Move(Picture1.Left(), Picture1.Top() + Picture1.Height(), Picture1.Width());
  HScroll1.SetMin(1);
  // A view one column wide can have span 0, hence the lower limit of 1.
  HScroll1.SetLargeChange(startUp ? std::max<int>(1, ViewColSpan) : 10);
  HScroll1.SetSmallChange(1);
  Picture2.SetTop(HScroll1.Top() + HScroll1.Height());
  Picture2.SetScaleMode(ui::vbPixels);
  Picture2.LoadPicture(startUp ? "\\bmp\\roads.bmp" : "\\bmp\\roadsp.bmp");
  VScroll1.Move(Picture1.Left() + Picture1.Width(), Picture1.Top(), VScroll1.Width(),
                Picture1.Height());
  VScroll1.SetMin(1);
  VScroll1.SetLargeChange(startUp ? std::max<int>(1, ViewRowSpan) : 10);
  VScroll1.SetSmallChange(1);
  // The view goes back to its top-left hex, the bars with it.
  StartViewAtTopLeft();

  Command1.Move(Text1.Left() + Text1.Width(), Text1.Top());
  Command3.Move(Command1.Left() + Command1.Width(), Command1.Top());
  Command5.Move(Command3.Left() + Command3.Width(), Text1.Top());
  Command6.Move(Command5.Left() + Command5.Width(), Text1.Top());
  Command2.Move(Command6.Left() + Command6.Width(), Text1.Top());
  Label3.SetTop(Command6.Top() + 6);  // centred on the buttons

  Label1.Move(Picture2.Left() + Picture2.Width(), Picture2.Top());
  Label2.Move(Label1.Left(), Label1.Top() + Label1.Height());
  Text2.Move(Label1.Left() + Label1.Width() + 40, Label1.Top());
  // Cleared only at start-up, so a resize keeps the name in the box.
  if (startUp) Text2.SetText("");
  Command4.Move(Text2.Left() + Text2.Width(), Text2.Top());
  Command7.Move(Command4.Left(), Command4.Top() + Command4.Height());

  // A view grown beyond the buffer gets a buffer of its size, drawn afresh.
  if (!ViewBufferDC.Empty() && (ViewBufferWidthFor(ViewColSpan) > ViewBufferWidth ||
                                ViewBufferHeightFor(ViewRowSpan) > ViewBufferHeight)) {
    ViewBufferWidth = ViewBufferWidthFor(ViewColSpan);
    ViewBufferHeight = ViewBufferHeightFor(ViewRowSpan);
    ViewBufferDC.Resize(ViewBufferWidth, ViewBufferHeight);
  }
  // At start-up, or while there is no buffer, nothing is drawn here.
  if (!ViewBufferDC.Empty() && !startUp) RedrawBuffers();
}

}  // namespace mapeditor

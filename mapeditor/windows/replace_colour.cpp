// Replace Colour and the click on the Bitmap Utility's picture.

#include "mapeditor/windows/replace_colour.h"

#include <algorithm>

#include "mapeditor/bitmaps/colour_reduction.h"
#include "mapeditor/bitmaps/image_bytes.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/windows/bitmap_to_map.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/ui/message_box.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace b = platform::basic;
namespace files = platform::files;

int16_t ReplaceColourMode = 0;
platform::basic::Array<uint8_t> NewColour;

// The window is built at the first call, and later calls return the same object.
Form15& ReplaceColourWindow() {
  static Form15 window;
  return window;
}

// The clamp comes before the cast, because a byte would otherwise wrap: 300 gives 255, not 44, and
// -5 gives 0. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
uint8_t ColourValueFromText(std::string_view text) {
  return static_cast<uint8_t>(std::clamp(b::RoundHalfEven(b::Val(text)), 0.0, 255.0));
}

Form15::Form15() : ui::Form("Form15") {
  UI_HANDLE_ARRAY(Text1, Change, Text1_Change);
  UI_HANDLE(Command1, Click, Command1_Click);
}

void Form15::InitializeComponent() {
  constexpr int T = ui::kTwipsPerPixel;
  SetCaption("Form15");
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(320, 196);
  Move((ui::ScreenPixelWidth() - 320) / 2 * T, (ui::ScreenPixelHeight() - 196) / 2 * T);
  Label1(0).SetCaption("New Colour Values");
  Label1(0).SetFontBold(true);
  Label1(0).Move(14 * T, 10 * T, 200 * T, 18 * T);
  const char* captions[] = {"Red Value 0-255", "Green VAlue 0-255", "Blue Value 0-255"};
  // Label1(0) is the heading, so the label of value box i is Label1(i + 1). The boxes stand 32
  // pixels apart, at 40, 72 and 104.
  for (int i = 0; i <= 2; ++i) {
    Label1(i + 1).SetCaption(captions[i]);
    Label1(i + 1).Move(14 * T, (44 + 32 * i) * T, 110 * T, 16 * T);
    Text1(i).SetText("Text1");
    Text1(i).Move(126 * T, (40 + 32 * i) * T, 64 * T, 22 * T);
  }
  Frame1.SetCaption("Preview");
  Frame1.Move(208 * T, 34 * T, 98 * T, 90 * T);
  Label2.SetCaption("Preview");
  Label2.SetAlignment(ui::vbCenter);
  Label2.Move(208 * T, 128 * T, 98 * T, 16 * T);
  Command1.SetCaption("Done");
  Command1.Move(120 * T, 156 * T, 80 * T, 28 * T);
}

// The index of the changed box is not needed: the three boxes are read again at each change, so
// NewColour holds a complete colour from the first change on. A box that is still empty counts as
// 0.
void Form15::Text1_Change(int) {
  NewColour.Redim(b::Dim(0, 2));
  for (int i = 0; i <= 2; ++i) NewColour(i) = ColourValueFromText(Text1(i).Text());
  // Red sits in the low byte, green in the next and blue above it: 255, 128, 0 gives 255 + 128 *
  // 256 = 33023.
  Frame1.SetBackColor(static_cast<platform::gdi::Colour>(NewColour(0)) |
                      static_cast<platform::gdi::Colour>(NewColour(1)) << 8 |
                      static_cast<platform::gdi::Colour>(NewColour(2)) << 16);
}

// The colour was already taken over by Text1_Change, so Done just tells the user the next step and
// closes the window.
void Form15::Command1_Click() {
  ui::MsgBox("Click on old colour to replace with new colour.");
  Unload();
}

void Form4::Replace_Colour_Click() {
  // The mode is set before the window opens and closing the window does not clear it, so later
  // picture clicks replace colours whichever way the window was closed.
  ReplaceColourMode = -1;
  LoadImageData();
  ReplaceColourWindow().Show(ui::vbModal);
}

namespace {

// A replace click at pixel (x0, y0) of the working picture.
void ReplaceClick(Form4& w, int x0, int y0) {
  // NewColour has no elements before the first change of a value box, and the loop below indexes
  // it, so the click ends here with a hint.
  if (!NewColour.IsAllocated()) {
    ui::MsgBox(
        "Type the new colour's red, green and blue values first (Utilities, Replace Colour).",
        ui::vbExclamation);
    return;
  }
  // The array may still hold another picture (the window was closed and opened again).
  const platform::gdi::BitmapInfo info = platform::gdi::GetObject(w.Picture2.Image());
  if (ImageWidth() != info.width || ImageHeight() != info.height) w.LoadImageData();
  // A click beyond the picture's edge is dropped here, before its coordinates are used as array
  // indexes.
  if (!ImageHasPixel(x0, y0)) return;
  // The old colour is kept as a value of its own, so recolouring the clicked pixel in the loop
  // does not alter what the other pixels are compared with.
  const platform::gdi::Colour clicked = PixelColour(x0, y0);
  // The refusal goes by colour, not by place: a click anywhere on a pixel that matches the upper
  // left corner is turned down.
  if (clicked == PixelColour(0, 0)) {
    ui::MsgBox("you can not replace the background colour. (colour in upper left corner)");
    return;
  }
  // The smaller of the picture box and the array bounds the loop, so x and y stay inside the array
  // even when the box is larger.
  const int width = std::min(w.Picture2.Width(), ImageWidth());
  const int height = std::min(w.Picture2.Height(), ImageHeight());
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y)
      if (PixelColour(x, y) == clicked)
        SetPixelColour(x, y, NewColour(0), NewColour(1), NewColour(2));
    // Besides the full blocks, the last column also triggers a write, so the caption ends on the
    // highest column number: 99 for a width of 100.
    if (x % kProgressColumns == kProgressColumns - 1 || x == width - 1) {
      WriteImageBytes(w.Picture2.hDC());
      w.SetCaption(b::CStr(x));
    }
  }
  WriteImageBytes(w.Picture2.hDC());
  const std::string path = ProgramPath(kWorkingPicturePath);
  // An earlier working file is removed before the new one is written, and the "Saved" message
  // appears only when the save succeeded.
  if (files::Exists(path)) files::Kill(path);
  if (SavePictureOrSay(w.Picture2.Image(), path)) ui::MsgBox("Saved " + MessagePath(path));
  w.Picture2.CommitImage();
  w.Picture2.Refresh();
}

}  // namespace

// The shared ImageBytes array is the source here, so it must hold the working picture's pixels
// when this is called. The map view is redrawn because a conversion click may have changed hexes.
void FinishPictureClick() {
  Form4& w = BitmapUtility();
  WriteImageBytes(w.Picture2.hDC());
  w.Picture2.CommitImage();
  SavePictureOrSay(w.Picture2.Image(), kWorkingPicturePath);
  RedrawBuffers();
}

void Form4::Picture2_MouseDown(int, int, float X, float Y) {
  const int x = static_cast<int>(b::RoundHalfEven(X));
  const int y = static_cast<int>(b::RoundHalfEven(Y));
  // Replacing takes precedence over converting when both modes are on. It returns early because
  // ReplaceClick writes, saves and refreshes the picture itself.
  if (ReplaceColourMode != 0) {
    ReplaceClick(*this, x, y);
    return;
  }
  if (BitmapToMapMode != 0) ConvertPictureClick(x, y);
  FinishPictureClick();
}

}  // namespace mapeditor

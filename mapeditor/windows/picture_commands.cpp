// The Bitmap Utility's commands that run the picture tools on its working picture:
// Reduce Colours, the colour separation of the Colours menu, the reduction value frame
// and the sprite mask.

#include <algorithm>
#include <cstdlib>

#include "mapeditor/bitmaps/colour_reduction.h"
#include "mapeditor/bitmaps/image_bytes.h"
#include "mapeditor/bitmaps/sprite_mask.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"

namespace mapeditor {

namespace b = platform::basic;

// A reduction value of 0 counts as not set and becomes 4, which then stays for later commands. The
// pixels are read into the shared ImageBytes array, reduced there one colour byte at a time and
// written back to Picture2, so the working picture itself changes. The caller gets the picture's
// size through width and height.
void Form4::ReduceColours(int32_t& width, int32_t& height) {
  if (ColourReductionValue == 0) ColourReductionValue = 4;
  const int reduction = ColourReductionValue;
  ReadImageBytes(Picture2.Image());
  const int w = ImageWidth(), h = ImageHeight();
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y)
      for (int c : {kRed, kGreen, kBlue})
        ImageBytes(c, x, y) = ReduceColourByte(ImageBytes(c, x, y), reduction);
    // True at the last column of a full block of kProgressColumns, so the user sees the work
    // advance. A last block that is not full is covered by the write after the loop.
    if (x % kProgressColumns == kProgressColumns - 1) {
      WriteImageBytes(Picture2.hDC());
      Picture2.CommitImage();
      Picture2.Refresh();
    }
  }
  WriteImageBytes(Picture2.hDC());
  Picture2.CommitImage();
  width = w;
  height = h;
  SavePictureOrSay(Picture2.Image(), kWorkingPicturePath);
}

// Picture3 is given the working picture and the bytes are read from there, but the result goes to
// Picture2. A second separation therefore starts from the result of the first, not from the
// picture as loaded.
void Form4::SeparateColour(int32_t channel) {
  if (ColourReductionValue == 0) ColourReductionValue = 4;
  Picture3.SetAutoSize(true);
  Picture3.SetPicture(Picture2.Image());
  ReadImageBytes(Picture3.Image());
  const int w = ImageWidth(), h = ImageHeight();
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      int r = ImageBytes(kRed, x, y), g = ImageBytes(kGreen, x, y), bl = ImageBytes(kBlue, x, y);
      SeparatePixel(channel, r, g, bl);
      SetPixelColour(x, y, r, g, bl);
    }
    if (x % kProgressColumns == kProgressColumns - 1) {
      WriteImageBytes(Picture2.hDC());
      Picture2.CommitImage();
      Picture2.Refresh();
    }
  }
  WriteImageBytes(Picture2.hDC());
  Picture2.CommitImage();
  SavePictureOrSay(Picture2.Image(), "\\temp.bmp");
}

// The menu has no use for the size that ReduceColours hands back; the two locals just receive it.
void Form4::menuRC_Click() {
  int32_t w = 0, h = 0;
  ReduceColours(w, h);
}

void Form4::red_Click() {
  SeparateColour(kRed);
}

void Form4::green_Click() {
  SeparateColour(kGreen);
}

void Form4::blue_Click() {
  SeparateColour(kBlue);
}

void Form4::ChangeCRV_Click() {
  Frame1.SetVisible(true);
  Text1.SetText(b::Str(static_cast<int>(ColourReductionValue)));
}

// What was typed takes effect here, not while typing. Should the value come out as 0, the next
// reduction or separation turns it into 4.
void Form4::Label1_Click() {
  ColourReductionValue = ReductionValueFromText(Text1.Text());
  Frame1.SetVisible(false);
}

// The mask is built in Picture3 and nothing is written to Picture2, so the working picture can be
// used on afterwards.
void Form4::CreateMask_Click() {
  // The mask is named after the picture in the window, whatever file was chosen since.
  if (!BitmapLoadedOrSay()) return;
  SetMousePointer(ui::vbHourglass);
  const std::string path = MaskPathOf(BitmapFilePath);
  SetCaption("Creating " + MessagePath(path));
  // Auto-size goes on before the picture is set, so that Picture3 has the picture's full size when
  // the mask pixels are written to it.
  Picture3.SetAutoSize(true);
  Picture3.SetPicture(Picture2.Image());
  ReadImageBytes(Picture3.Image());
  MakeMaskPixels();
  WriteImageBytes(Picture3.hDC());
  SavePictureOrSay(Picture3.Image(), path);
  SetMousePointer(ui::vbArrow);
}

}  // namespace mapeditor

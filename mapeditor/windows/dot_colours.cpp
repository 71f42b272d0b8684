/*
 * Flattens the palette's tile sheet cell by cell. The bytes of Picture2 go into the shared image
 * buffer, each cell is averaged and recoloured there, and the buffer is then written back to
 * Picture2 and saved.
 */
#include "mapeditor/windows/dot_colours.h"

#include <algorithm>

#include "mapeditor/bitmaps/image_bytes.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "mapeditor/windows/tile_palette.h"

namespace mapeditor {

namespace b = platform::basic;

platform::basic::Array<uint8_t> TileDotColour;

namespace {

// A zero in one channel is enough to leave a pixel out, so pure red is skipped just as black is.
bool Counts(int x, int y) {
  return ImageBytes(kRed, x, y) != 0 && ImageBytes(kGreen, x, y) != 0 &&
         ImageBytes(kBlue, x, y) != 0;
}

}  // namespace

void ReduceMapl() {
  Form2& palette = TilePalette();
  TileDotColour.Redim(b::Dim(0, 2), b::Dim(0, std::max<int>(TileCount, 0)));
  ReadImageBytes(palette.Picture2.Image());
  const int w = ImageWidth(), h = ImageHeight();
  int t = 0;
  for (int y0 = 0; y0 <= h - 1; y0 += kDotCellHeight)
    for (int x0 = 0; x0 <= w - 1; x0 += kDotCellWidth) {
      const int x1 = std::min(x0 + kDotCellWidth - 1, w - 1);
      const int y1 = std::min(y0 + kDotCellHeight - 1, h - 1);
      // A full cell adds at most 60 * 50 * 255 = 765000 per channel, well within 32 bits.
      int32_t count = 0, sum[3] = {0, 0, 0};
      for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
          if (Counts(x, y)) {
            ++count;
            for (int c : {kBlue, kGreen, kRed}) sum[c] += ImageBytes(c, x, y);
          }
      if (count > 0) {
        const int red = sum[kRed] / count, green = sum[kGreen] / count, blue = sum[kBlue] / count;
        for (int x = x0; x <= x1; ++x)
          for (int y = y0; y <= y1; ++y)
            if (Counts(x, y)) SetPixelColour(x, y, red, green, blue);
        // Cells beyond the last tile (a sheet not a whole number of cells) keep no entry.
        if (t <= TileCount) {
          TileDotColour(kRed, t) = static_cast<uint8_t>(red);
          TileDotColour(kGreen, t) = static_cast<uint8_t>(green);
          TileDotColour(kBlue, t) = static_cast<uint8_t>(blue);
        }
      }
      // Counted for empty cells too, so that t stays the cell's position, row by row from the top
      // left.
      ++t;
    }
  WriteImageBytes(palette.Picture2.hDC());
  SavePictureOrSay(palette.Picture2.Image(), "\\dot.bmp");
}

}  // namespace mapeditor

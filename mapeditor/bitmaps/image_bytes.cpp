/*
 * Moves a picture's pixels into the shared ImageBytes array and back, and gives the tools access
 * to single pixels. ReadImageBytes must run first, since it sets the array's shape; the size
 * functions and WriteImageBytes rely on that shape.
 */
#include "mapeditor/bitmaps/image_bytes.h"

namespace mapeditor {

basic::Array<uint8_t> ImageBytes;

namespace {
constexpr int kBytesPerPixel = 4;
}

gdi::BitmapInfo ReadImageBytes(const gdi::Surface& picture) {
  const gdi::BitmapInfo info = gdi::GetObject(picture);
  if (info.width <= 0 || info.height <= 0) {
    ImageBytes.Erase();
    return info;
  }
  // The channel bound comes from the bitmap's depth: 32 bits give channels 0 to 3.
  ImageBytes.Redim(basic::Dim(0, info.bitsPixel / 8 - 1), basic::Dim(0, info.width - 1),
                   basic::Dim(0, info.height - 1));
  gdi::GetBitmapBits(picture, info.widthBytes * info.height, ImageBytes.data());
  return info;
}

bool WriteImageBytes(gdi::Surface& picture) {
  const gdi::BitmapInfo info = gdi::GetObject(picture);
  // The shape test also ensures that the array holds four bytes for each pixel copied out.
  if (!ImageBytes.IsAllocated() || ImageBytes.UBound(1) != kBytesPerPixel - 1 ||
      ImageWidth() != info.width || ImageHeight() != info.height)
    return false;
  gdi::SetBitmapBits(picture, info.widthBytes * info.height, ImageBytes.data());
  return true;
}

int ImageWidth() {
  return ImageBytes.IsAllocated() ? ImageBytes.UBound(2) + 1 : 0;
}

int ImageHeight() {
  return ImageBytes.IsAllocated() ? ImageBytes.UBound(3) + 1 : 0;
}

bool ImageHasPixel(int x, int y) {
  // Testing the red channel, the highest one the tools use, covers blue and green as well.
  return ImageBytes.IsAllocated() && ImageBytes.InBounds(kRed, x, y);
}

gdi::Colour PixelColour(int x, int y) {
  // Red lands in the lowest byte: red 16, green 32, blue 48 give &H302010.
  return static_cast<gdi::Colour>(ImageBytes(kRed, x, y)) |
         static_cast<gdi::Colour>(ImageBytes(kGreen, x, y)) << 8 |
         static_cast<gdi::Colour>(ImageBytes(kBlue, x, y)) << 16;
}

void SetPixelColour(int x, int y, int red, int green, int blue) {
  // The casts keep only the low eight bits, so callers pass values from 0 to 255.
  ImageBytes(kRed, x, y) = static_cast<uint8_t>(red);
  ImageBytes(kGreen, x, y) = static_cast<uint8_t>(green);
  ImageBytes(kBlue, x, y) = static_cast<uint8_t>(blue);
}

}  // namespace mapeditor

#pragma once
// ImageBytes, the pixel array that every picture tool of the map editor shares, and the
// two rules by which pixels move between it and a picture: the read rule fills it from
// a picture's bitmap, the write rule copies it back.
//
// The array is indexed (channel, column, row), channel fastest: 0 blue, 1 green, 2 red
// and a fourth byte that no tool reads or writes. Pictures are always held with four
// bytes per pixel, so a bitmap row is exactly four bytes per pixel long and the array
// and the bitmap stay in step for every width.

#include <cstdint>

#include "platform/basic/array.h"
#include "platform/gdi/picture_io.h"
#include "platform/gdi/surface.h"

namespace mapeditor {

namespace basic = platform::basic;
namespace gdi = platform::gdi;

extern basic::Array<uint8_t> ImageBytes;  // (channel 0..3, x 0..W-1, y 0..H-1)

// Channels of a pixel in ImageBytes.
enum PixelChannel : int { kBlue = 0, kGreen = 1, kRed = 2 };

// Re-dimensions ImageBytes from the picture's bitmap description and copies its pixel
// bytes in; returns the description. An empty picture leaves the array erased.
gdi::BitmapInfo ReadImageBytes(const gdi::Surface& picture);

// Copies ImageBytes into the picture's bitmap. Only an array of the picture's own
// shape is copied (one read from another picture would move the wrong pixels); the
// answer says whether it was.
bool WriteImageBytes(gdi::Surface& picture);

// Width and height of the picture last read into ImageBytes (0 when erased).
int ImageWidth();
int ImageHeight();
// True when (x, y) is a pixel of the array.
bool ImageHasPixel(int x, int y);

// The red, green and blue bytes of a pixel as one &HBBGGRR value, and back.
gdi::Colour PixelColour(int x, int y);
void SetPixelColour(int x, int y, int red, int green, int blue);

}  // namespace mapeditor

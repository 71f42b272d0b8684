#pragma once
// Pictures to and from files, and the raw pixel access of a picture's bitmap.

#include <cstdint>
#include <filesystem>

#include "platform/gdi/surface.h"

namespace platform::gdi {

// Reads a picture file: BMP (1, 4, 8, 16, 24 and 32 bits per pixel, palettised,
// uncompressed or run-length coded, bottom-up or top-down; 1-bit masks come out black
// and white through their palette) and GIF (first frame, at most 4096 x 4096 pixels).
// Other formats are not read.
// Pixels come out with the fourth byte 0. A missing or unreadable file returns false
// and leaves out empty. A file read again with the same bytes gives the pixels decoded
// before (see remembered_pictures.h).
bool LoadPicture(const std::filesystem::path& file, Surface& out);

// How many pictures LoadPicture has decoded since the program started.
uint64_t PicturesDecoded();

// Writes the surface as an uncompressed bottom-up BMP of 24 or 32 bits per pixel
// (32 bits keep the fourth byte of each pixel), replacing any file of that name.
// Returns false for another depth, an empty surface or a write error.
bool SaveBmp(const Surface& s, const std::filesystem::path& file, int bitsPerPixel = 24);

// Writes the surface as a GIF picture. A picture with at most 256 colours keeps them
// exactly; one with more is reduced to a fixed palette of 6 x 7 x 6 levels of red,
// green and blue. Returns false for an empty surface or a write error.
bool SaveGif(const Surface& s, const std::filesystem::path& file);

// A surface described as a bitmap object: always 32 bits per pixel in one plane, rows
// of 4 * width bytes.
struct BitmapInfo {
  int32_t type = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t widthBytes = 0;
  int16_t planes = 1;
  int16_t bitsPixel = 32;
};
BitmapInfo GetObject(const Surface& s);

// Pixel bytes in the layout of a 32-bit bitmap: rows from the top, pixels from the
// left, 4 bytes per pixel: blue, green, red and a fourth byte that a surface keeps in
// the top byte of its pixel word. At most count bytes (and at most the surface's
// 4 * width * height) are copied; the number copied is returned.
int32_t GetBitmapBits(const Surface& s, int32_t count, uint8_t* bytes);
int32_t SetBitmapBits(Surface& s, int32_t count, const uint8_t* bytes);

}  // namespace platform::gdi

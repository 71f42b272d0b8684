#pragma once
// The file formats behind picture_io.h: each codec works on bytes in memory.

#include <cstdint>
#include <vector>

#include "platform/gdi/surface.h"

namespace platform::gdi {

// A BMP file's bytes to a surface; false (and out untouched) when they are malformed.
bool DecodeBmp(const std::vector<uint8_t>& file, Surface& out);
// A surface as the bytes of a BMP file of 24 or 32 bits per pixel.
std::vector<uint8_t> EncodeBmp(const Surface& s, int bitsPerPixel);
// A surface as the bytes of a GIF file.
std::vector<uint8_t> EncodeGif(const Surface& s);
// A GIF file's bytes (first frame) to a surface, through stb_image; false for another
// format, a malformed file or a picture of more than 4096 x 4096 pixels.
bool DecodeWithStb(const std::vector<uint8_t>& file, Surface& out);

}  // namespace platform::gdi

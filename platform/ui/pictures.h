#pragma once
// Picture files for window code, with the programs' path strings ("\graphics\x.gif").
//   Picture1.SetPicture(LoadPictureFile("\\graphics\\blank.gif"));
//   SavePicture(Picture1.Image(), "\\picture2.bmp");

#include <string_view>

#include "platform/gdi/surface.h"

namespace platform::ui {

// Reads a BMP, GIF (or PNG, JPEG) picture; a missing or unreadable file gives an empty
// picture (which clears a window's or control's picture when assigned).
gdi::Surface LoadPictureFile(std::string_view path);

// Writes a picture as a BMP file of 24 (default) or 32 bits per pixel, replacing the
// file. Returns false when it cannot be written or the picture is empty.
bool SavePicture(const gdi::Surface& picture, std::string_view path, int bitsPerPixel = 24);

}  // namespace platform::ui

#pragma once
// Create Sprite Mask: the mask of a sprite sheet drawn on pure black, saved beside the
// picture under its name with "m" added ("units.bmp" gives "unitsm.bmp"): white where
// the sheet is black background, black wherever a sprite is.

#include <string>

namespace mapeditor {

// The mask file of a picture file.
std::string MaskPathOf(const std::string& picturePath);

// Turns the pixels of ImageBytes into the mask: pure black becomes white, every other
// colour black.
void MakeMaskPixels();

}  // namespace mapeditor

/*
 * Keeps the chosen picture's name; the caption handed over with it is ignored.
 */
#include "mapeditor/tiling/bitmap_utility.h"

namespace mapeditor {

std::string BitmapUtilityPictureName;

void SetBitmapUtilityPicture(const std::string& name, const std::string&) {
  BitmapUtilityPictureName = name;
}

}  // namespace mapeditor

#pragma once
// The Bitmap Utility's picture as chosen in the File Open window.

#include <string>

namespace mapeditor {

// The name of the picture the Bitmap Utility works on ("" until one is chosen).
extern std::string BitmapUtilityPictureName;

// The File Open window's choice of a picture: its name and the caption the utility's
// window shows.
void SetBitmapUtilityPicture(const std::string& name, const std::string& caption);

}  // namespace mapeditor

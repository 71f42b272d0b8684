// Picture files through the path mapping of the file layer.

#include "platform/ui/pictures.h"

#include "platform/files/paths.h"
#include "platform/gdi/picture_io.h"

namespace platform::ui {

gdi::Surface LoadPictureFile(std::string_view path) {
  gdi::Surface picture;
  if (path.empty() || !gdi::LoadPicture(files::Resolve(path), picture)) return gdi::Surface();
  return picture;
}

bool SavePicture(const gdi::Surface& picture, std::string_view path, int bitsPerPixel) {
  if (picture.Empty()) return false;
  return gdi::SaveBmp(picture, files::Resolve(path), bitsPerPixel);
}

}  // namespace platform::ui

// GIF pictures (and whatever else the stb_image decoder is given), decoded by the
// picture loader's stb_image path.

#include <vector>

#include "platform/gdi/picture_codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> file(data, data + size);
  platform::gdi::Surface out;
  platform::gdi::DecodeWithStb(file, out);
  return 0;
}

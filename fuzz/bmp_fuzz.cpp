// BMP pictures, decoded by our own reader.

#include <vector>

#include "platform/gdi/picture_codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> file(data, data + size);
  platform::gdi::Surface out;
  platform::gdi::DecodeBmp(file, out);
  return 0;
}

// The stb_image reader, compiled privately into this library for GIF pictures only:
// the programs use no other format it knows (BMP has its own reader), and each
// decoder compiled in is one more reader of outside data.

#include "platform/gdi/picture_codecs.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS (1 << 15)
#define STBI_ONLY_GIF
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <climits>

namespace platform::gdi {

namespace {

// The largest GIF picture read, in pixels (4096 x 4096): window backgrounds and
// pictures are far smaller, and the decoder needs several bytes per pixel that a
// file of a few bytes could otherwise claim.
constexpr long long kMaxGifPixels = 1LL << 24;

}  // namespace

bool DecodeWithStb(const std::vector<uint8_t>& file, Surface& out) {
  if (file.empty() || file.size() > static_cast<size_t>(INT_MAX)) return false;
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels)) return false;
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxGifPixels) return false;
  stbi_uc* data =
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels, 4);
  if (!data) return false;
  Surface s(w, h);
  const stbi_uc* p = data;
  for (int y = 0; y < h; ++y) {
    uint32_t* d = s.Row(y);
    for (int x = 0; x < w; ++x, p += 4) {
      // Transparent parts show over black.
      const uint32_t a = p[3];
      const uint32_t r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
      d[x] = (r << 16) | (g << 8) | b;
    }
  }
  stbi_image_free(data);
  out = std::move(s);
  return true;
}

}  // namespace platform::gdi

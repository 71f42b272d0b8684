// The stb_image reader, compiled privately into this library for GIF and the other
// compressed formats.

#include "platform/gdi/picture_codecs.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS (1 << 15)
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <climits>

namespace platform::gdi {

// The reader inlined here trips GCC's may-be-uninitialized analysis on fields of its
// own context that it sets before use.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
bool DecodeWithStb(const std::vector<uint8_t>& file, Surface& out) {
  if (file.empty() || file.size() > static_cast<size_t>(INT_MAX)) return false;
  int w = 0, h = 0, channels = 0;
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
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace platform::gdi

#pragma once
// A drawing surface: 32-bit pixels in blue, green, red, unused byte order (BGRX),
// rows from the top. It stands in for a device context with its selected bitmap;
// every picture, buffer and window surface of the programs is one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/basic/zeroed_storage.h"

namespace platform::gdi {

// Colours as the programs write them: &HBBGGRR (red in the low byte).
using Colour = uint32_t;

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height) { Resize(width, height); }

  // New size; the contents become black.
  void Resize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (count <= pixels_.capacity()) {
      pixels_.assign(count, 0u);
    } else {
      // Fresh pixels are black already: a new picture of a whole map is not written over.
      PixelStore fresh;
      fresh.resize(count);
      pixels_.swap(fresh);
    }
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Raw pixel words, 0x00RRGGBB as read from memory in BGRX byte order. The top byte
  // is 0 unless SetBitmapBits or a SRCCOPY block transfer carried a fourth byte in.
  uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  uint32_t* Pixels() { return pixels_.data(); }
  const uint32_t* Pixels() const { return pixels_.data(); }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Pixel words to and from &HBBGGRR colours.
  static uint32_t FromColour(Colour c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }
  static Colour ToColour(uint32_t px) {
    return ((px >> 16) & 0xFFu) | (px & 0xFF00u) | ((px & 0xFFu) << 16);
  }

  bool operator==(const Surface&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  // A window's pictures come from the heap: a window shown again paints into memory
  // that its last showing touched. Pictures of 2 MiB or more (the map view's buffers, a
  // sheet of tiles, a section of a whole map) are large pages of their own.
  static constexpr std::size_t kOwnPagesFrom = basic::zeroed::kLargePage;
  using PixelStore = std::vector<uint32_t, basic::ZeroedAllocator<uint32_t, kOwnPagesFrom>>;
  PixelStore pixels_;
};

}  // namespace platform::gdi

/*
 * Turns the bytes of a BMP file into a Surface and back. For decoding, ReadHeader fills a Header
 * with size, depth, channel masks and palette and refuses combinations the readers cannot handle;
 * ReadRows or ReadRle then relies on those checks while writing pixels. The picture is built in a
 * local surface and moved to the caller's only on success. Encoding writes a fixed 54-byte header
 * followed by uncompressed rows, bottom row first.
 */
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/gdi/picture_codecs.h"

namespace platform::gdi {
namespace {

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6;
constexpr long long kMaxPixels = 1LL << 27;

// Little-endian reads that yield 0 past the end of the file, so ReadHeader can fetch a field
// without its own bounds check; a colour mask that is cut off becomes an empty channel.
uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
  return at + 2 <= b.size() ? static_cast<uint32_t>(b[at] | (b[at + 1] << 8)) : 0u;
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return at + 4 <= b.size() ? (U16(b, at) | (U16(b, at + 2) << 16)) : 0u;
}

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
  return (r << 16) | (g << 8) | b;
}

// One colour channel described by a bit mask, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
  // The search for the lowest set bit ends because a zero mask has already returned. Mask 0x03E0
  // gives shift 5 and max 31.
  explicit Channel(uint32_t m = 0) : mask(m) {
    if (!m) return;
    while (!((m >> shift) & 1u)) ++shift;
    max = m >> shift;
  }
  // Scales the field to the full range, rounding down: with max 31, a field of 16 gives 16 * 255 /
  // 31 = 131 and 31 gives 255. An absent channel has max 0 and reads as 0 instead of dividing by
  // zero.
  uint32_t Of(uint32_t v) const { return max ? ((v & mask) >> shift) * 255u / max : 0u; }
};

struct Header {
  int width = 0, height = 0, bpp = 0;
  bool topDown = false;
  uint32_t compression = kBiRgb;
  Channel red, green, blue;
  // Filled only for depths up to 8, with 2^bpp entries, so no index of bpp bits can fall outside
  // it.
  std::vector<uint32_t> palette;
};

bool ReadHeader(const std::vector<uint8_t>& b, Header& h) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t hdrSize = U32(b, 14);
  size_t paletteAt = 14 + static_cast<size_t>(hdrSize);
  size_t entrySize = 4;
  uint32_t colours = 0;
  // The 12-byte header has unsigned 16-bit sides, so it cannot ask for top-down rows, and its
  // palette entries take 3 bytes instead of 4.
  if (hdrSize == 12) {
    h.width = static_cast<int>(U16(b, 18));
    h.height = static_cast<int>(U16(b, 20));
    h.bpp = static_cast<int>(U16(b, 24));
    entrySize = 3;
  } else if (hdrSize >= 40 && hdrSize <= 256 && b.size() >= 54) {
    h.width = static_cast<int32_t>(U32(b, 18));
    const int32_t height = static_cast<int32_t>(U32(b, 22));
    // This one value has no positive counterpart, so the negation below would overflow.
    if (height == INT32_MIN) return false;
    h.topDown = height < 0;
    h.height = height < 0 ? -height : height;
    h.bpp = static_cast<int>(U16(b, 28));
    h.compression = U32(b, 30);
    colours = U32(b, 46);
    // Offset 54 is 14 + 40: the masks directly follow a 40-byte header and lie at the same place
    // inside a longer one.
    if (h.compression == kBiBitfields || h.compression == kBiAlphaBitfields) {
      h.red = Channel(U32(b, 54));
      h.green = Channel(U32(b, 58));
      h.blue = Channel(U32(b, 62));
      if (hdrSize == 40) paletteAt += h.compression == kBiBitfields ? 12 : 16;
    }
  } else {
    return false;
  }
  // The product is taken in 64 bits, so two large sides cannot wrap round to a small count.
  if (h.width <= 0 || h.height <= 0 || static_cast<long long>(h.width) * h.height > kMaxPixels)
    return false;
  switch (h.bpp) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      return false;
  }
  const bool fields = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
  // Ties each compression to the depths its reader handles: ReadRle chooses between nibbles and
  // bytes by the compression alone, and ReadRows applies masks only at 16 and 32 bits.
  if (!(h.compression == kBiRgb || (h.compression == kBiRle8 && h.bpp == 8) ||
        (h.compression == kBiRle4 && h.bpp == 4) || (fields && (h.bpp == 16 || h.bpp == 32))))
    return false;
  // ReadRle places rows from the bottom up and does not consult topDown.
  if ((h.compression == kBiRle8 || h.compression == kBiRle4) && h.topDown) return false;
  // Without masks in the file, 16-bit pixels hold five bits each of red, green and blue.
  if (h.compression == kBiRgb && h.bpp == 16) {
    h.red = Channel(0x7C00);
    h.green = Channel(0x03E0);
    h.blue = Channel(0x001F);
  }
  if (h.bpp <= 8) {
    // A count of 0 means a full palette, and a larger one is cut to what the depth can index: 300
    // at 8 bits becomes 256.
    const uint32_t count = colours ? std::min(colours, 1u << h.bpp) : 1u << h.bpp;
    h.palette.assign(1u << h.bpp, 0u);  // indices past the palette show black
    for (uint32_t i = 0; i < count; ++i) {
      const size_t at = paletteAt + i * entrySize;
      if (at + 3 > b.size()) return false;
      h.palette[i] = Rgb(b[at + 2], b[at + 1], b[at]);
    }
  }
  return true;
}

// True when the file holds every uncompressed row that the header announces.
bool HoldsRows(const std::vector<uint8_t>& b, size_t at, const Header& h) {
  // Rows are padded to a multiple of 4 bytes. A width of 3 at 24 bits has 72 bits, so stride is 12
  // while used is 9.
  const size_t stride = ((static_cast<size_t>(h.width) * h.bpp + 31) / 32) * 4;
  const size_t used = (static_cast<size_t>(h.width) * h.bpp + 7) / 8;
  // The last row may lack its padding: two such rows need 12 + 9 = 21 bytes. The offset is
  // compared first, since the unsigned subtraction would wrap for one beyond the end.
  return at <= b.size() && (b.size() - at) >= stride * (h.height - 1) + used;
}

// Uncompressed rows, stored bottom-up unless the header says top-down.
bool ReadRows(const std::vector<uint8_t>& b, size_t at, const Header& h, Surface& s) {
  const size_t stride = ((static_cast<size_t>(h.width) * h.bpp + 31) / 32) * 4;
  if (!HoldsRows(b, at, h)) return false;
  // The depth is decided once per picture; each row is then decoded in one tight loop.
  const auto decodeRows = [&](auto&& row) {
    for (int r = 0; r < h.height; ++r)
      row(b.data() + at + stride * static_cast<size_t>(r), s.Row(h.topDown ? r : h.height - 1 - r));
  };
  const int w = h.width;
  switch (h.bpp) {
    case 1:
      decodeRows([&](const uint8_t* p, uint32_t* d) {
        for (int x = 0; x < w; ++x) d[x] = h.palette[(p[x >> 3] >> (7 - (x & 7))) & 1u];
      });
      break;
    case 4:
      decodeRows([&](const uint8_t* p, uint32_t* d) {
        for (int x = 0; x < w; ++x) d[x] = h.palette[(p[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu];
      });
      break;
    case 8:
      decodeRows([&](const uint8_t* p, uint32_t* d) {
        for (int x = 0; x < w; ++x) d[x] = h.palette[p[x]];
      });
      break;
    case 16:
      decodeRows([&](const uint8_t* p, uint32_t* d) {
        for (int x = 0; x < w; ++x) {
          const uint32_t v = static_cast<uint32_t>(p[2 * x] | (p[2 * x + 1] << 8));
          d[x] = Rgb(h.red.Of(v), h.green.Of(v), h.blue.Of(v));
        }
      });
      break;
    case 24:
      decodeRows([&](const uint8_t* p, uint32_t* d) {
        for (int x = 0; x < w; ++x, p += 3) d[x] = Rgb(p[2], p[1], p[0]);
      });
      break;
    case 32:
      if (h.compression == kBiRgb) {
        decodeRows([&](const uint8_t* p, uint32_t* d) {
          // The fourth byte of the file is ignored and becomes 0 in the surface.
          for (int x = 0; x < w; ++x, p += 4) d[x] = Rgb(p[2], p[1], p[0]);
        });
      } else {
        decodeRows([&](const uint8_t* p, uint32_t* d) {
          for (int x = 0; x < w; ++x, p += 4) {
            // The cast keeps the shift of the top byte out of the sign bit of an int.
            const uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
            d[x] = Rgb(h.red.Of(v), h.green.Of(v), h.blue.Of(v));
          }
        });
      }
      break;
  }
  return true;
}

// Run-length coded 8- or 4-bit rows. Pixels the codes skip keep palette colour 0.
bool ReadRle(const std::vector<uint8_t>& b, size_t at, const Header& h, Surface& s) {
  const bool four = h.compression == kBiRle4;
  for (int y = 0; y < h.height; ++y) std::fill(s.Row(y), s.Row(y) + h.width, h.palette[0]);
  int x = 0, row = 0;  // row counts from the bottom
  // Pixels beyond the right edge are dropped, not wrapped to the next row, but x still advances;
  // only an end-of-row code sets it back to 0.
  auto put = [&](uint32_t index) {
    if (x < h.width && row < h.height) s.Row(h.height - 1 - row)[x] = h.palette[index & 0xFFu];
    ++x;
  };
  while (at + 2 <= b.size()) {
    const uint8_t n = b[at], v = b[at + 1];
    at += 2;
    if (n > 0) {
      // Nibbles alternate, high one first: n = 5 with v = 0x12 gives 1, 2, 1, 2, 1.
      for (int i = 0; i < n; ++i) put(four ? ((i & 1) ? v & 0xF : v >> 4) : v);
    } else if (v == 0) {
      x = 0;
      ++row;
    } else if (v == 1) {
      return true;
    } else if (v == 2) {
      // A skip: the next two bytes move the position right and up without writing, leaving the
      // background set above.
      if (at + 2 > b.size()) return false;
      x += b[at];
      row += b[at + 1];
      at += 2;
    } else {
      const size_t bytes = four ? (v + 1u) / 2u : v;
      if (at + bytes > b.size()) return false;
      for (int i = 0; i < v; ++i)
        put(four ? ((i & 1) ? b[at + i / 2] & 0xF : b[at + i / 2] >> 4) : b[at + i]);
      // Literal pixels are padded to an even byte count: five 4-bit pixels take 3 bytes and
      // advance at by 4.
      at += (bytes + 1) & ~static_cast<size_t>(1);
    }
    if (row >= h.height) return true;
  }
  return true;  // a missing end-of-picture code ends the picture all the same
}

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFFu);
  Put16(b, v >> 16);
}

}  // namespace

bool DecodeBmp(const std::vector<uint8_t>& file, Surface& out) {
  Header h;
  if (!ReadHeader(file, h)) return false;
  const size_t at = U32(file, 10);
  const bool rle = h.compression == kBiRle8 || h.compression == kBiRle4;
  // A short file that announces a huge picture is refused before the picture is made.
  if (!rle && !HoldsRows(file, at, h)) return false;
  // From here on a failure discards s, including rows that ReadRle has already written.
  Surface s(h.width, h.height);
  const bool ok = rle ? ReadRle(file, at, h, s) : ReadRows(file, at, h, s);
  if (!ok) return false;
  out = std::move(s);
  return true;
}

std::vector<uint8_t> EncodeBmp(const Surface& s, int bitsPerPixel) {
  const int bytesPerPixel = bitsPerPixel / 8;
  const size_t stride = ((static_cast<size_t>(s.Width()) * bytesPerPixel + 3) / 4) * 4;
  const size_t dataSize = stride * s.Height();
  std::vector<uint8_t> b;
  b.reserve(54 + dataSize);
  b.push_back('B');
  b.push_back('M');
  Put32(b, static_cast<uint32_t>(54 + dataSize));
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(s.Width()));
  // The height is written positive, which marks the rows as bottom-up, matching the loop below.
  Put32(b, static_cast<uint32_t>(s.Height()));
  Put16(b, 1);
  Put16(b, static_cast<uint32_t>(bitsPerPixel));
  Put32(b, kBiRgb);
  Put32(b, static_cast<uint32_t>(dataSize));
  Put32(b, 3780);  // 96 pixels per inch
  Put32(b, 3780);
  Put32(b, 0);
  Put32(b, 0);
  for (int r = s.Height() - 1; r >= 0; --r) {
    const uint32_t* p = s.Row(r);
    const size_t start = b.size();
    for (int x = 0; x < s.Width(); ++x) {
      b.push_back(static_cast<uint8_t>(p[x]));
      b.push_back(static_cast<uint8_t>(p[x] >> 8));
      b.push_back(static_cast<uint8_t>(p[x] >> 16));
      // At 32 bits the fourth byte is saved too, though DecodeBmp sets it to 0 when reading such a
      // file back.
      if (bytesPerPixel == 4) b.push_back(static_cast<uint8_t>(p[x] >> 24));
    }
    // Adds the zero padding that brings the row to stride bytes.
    b.resize(start + stride, 0);
  }
  return b;
}

}  // namespace platform::gdi

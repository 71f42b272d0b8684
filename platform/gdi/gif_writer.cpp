/*
 * Encodes a surface as a single-image GIF. ToIndexed reduces the pixels to at most 256 palette
 * colours, EncodeGif writes the header and the palette padded to a power of two, and Lzw
 * compresses the indices through a CodeWriter that packs the codes into blocks. The surface must
 * have at least one pixel and sides that fit in 16 bits.
 */
#include <algorithm>
#include <unordered_map>

#include "platform/gdi/picture_codecs.h"

namespace platform::gdi {
namespace {

// Colour indices of every pixel and the palette they index.
struct Indexed {
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  std::vector<uint8_t> pixels;
};

Indexed ToIndexed(const Surface& s) {
  Indexed out;
  out.pixels.resize(static_cast<size_t>(s.Width()) * s.Height());
  std::unordered_map<uint32_t, uint8_t> seen;
  bool exact = true;
  for (int y = 0; y < s.Height() && exact; ++y) {
    const uint32_t* p = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) {
      // The fourth byte is masked off, so words that differ only there share one palette entry.
      const uint32_t c = p[x] & 0xFFFFFFu;
      auto it = seen.find(c);
      if (it == seen.end()) {
        // The 257th colour ends both loops through exact. Up to then the size is below 256 on
        // insertion, so the new index fits in a byte.
        if (out.palette.size() == 256) {
          exact = false;
          break;
        }
        it = seen.emplace(c, static_cast<uint8_t>(out.palette.size())).first;
        out.palette.push_back(c);
      }
      out.pixels[static_cast<size_t>(y) * s.Width() + x] = it->second;
    }
  }
  if (exact) return out;

  // More than 256 colours: nearest of 6 levels of red, 7 of green, 6 of blue.
  out.palette.clear();
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 7; ++g)
      for (int b = 0; b < 6; ++b)
        out.palette.push_back(
            static_cast<uint32_t>((r * 255 / 5) << 16 | (g * 255 / 6) << 8 | (b * 255 / 5)));
  for (int y = 0; y < s.Height(); ++y) {
    const uint32_t* p = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) {
      // Adding 127 before dividing by 255 rounds to the nearest level: red 200 gives (1000 + 127)
      // / 255 = 4, which the palette holds as 204.
      const uint32_t r = ((p[x] >> 16) & 0xFF) * 5 + 127, g = ((p[x] >> 8) & 0xFF) * 6 + 127,
                     b = (p[x] & 0xFF) * 5 + 127;
      // The weights follow the nesting of the palette loops: one red level spans 7 * 6 = 42
      // entries and one green level 6. All indices from the exact attempt are overwritten.
      out.pixels[static_cast<size_t>(y) * s.Width() + x] =
          static_cast<uint8_t>((r / 255) * 42 + (g / 255) * 6 + b / 255);
    }
  }
  return out;
}

// Variable-length codes packed from the lowest bit up, written in sub-blocks of at
// most 255 bytes.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Put(int code, int bits) {
    // Fewer than 8 bits remain between calls, so a code of up to 12 bits fits. Codes 4, 1, 5 of 3
    // bits each make 0x14C: byte 0x4C goes out and one bit stays.
    acc_ |= static_cast<uint32_t>(code) << count_;
    count_ += bits;
    while (count_ >= 8) {
      Byte(static_cast<uint8_t>(acc_));
      acc_ >>= 8;
      count_ -= 8;
    }
  }
  void Finish() {
    // The last partial byte goes out with zeros in its unused high bits.
    if (count_ > 0) Byte(static_cast<uint8_t>(acc_));
    acc_ = 0;
    count_ = 0;
    FlushBlock();
    out_.push_back(0);  // block terminator
  }

 private:
  void Byte(uint8_t b) {
    block_.push_back(b);
    if (block_.size() == 255) FlushBlock();
  }
  void FlushBlock() {
    // An empty block would write a length of 0, which readers take as the terminator.
    if (block_.empty()) return;
    out_.push_back(static_cast<uint8_t>(block_.size()));
    out_.insert(out_.end(), block_.begin(), block_.end());
    block_.clear();
  }
  std::vector<uint8_t>& out_;
  std::vector<uint8_t> block_;
  uint32_t acc_ = 0;
  int count_ = 0;
};

void Lzw(const std::vector<uint8_t>& pixels, int minCodeSize, std::vector<uint8_t>& out) {
  // Codes below clear stand for single indices; clear and end follow them, so the first string
  // added gets end + 1. No string code is 0, which lets 0 mark a free slot in next.
  const int clear = 1 << minCodeSize, end = clear + 1;
  // next[code * 256 + byte]: the code of string code+byte, 0 when not in the table.
  std::vector<uint16_t> next(4096 * 256, 0);
  std::vector<size_t> used;  // slots to clear when the table starts again
  used.reserve(4096);
  CodeWriter w(out);
  int codeSize = minCodeSize + 1;
  int maxCode = end;
  w.Put(clear, codeSize);
  // Reads the first pixel unconditionally, so pixels must not be empty; SaveGif refuses empty
  // surfaces.
  int current = pixels[0];
  for (size_t i = 1; i < pixels.size(); ++i) {
    const uint8_t c = pixels[i];
    const size_t slot = static_cast<size_t>(current) * 256 + c;
    if (next[slot]) {
      current = next[slot];
      continue;
    }
    w.Put(current, codeSize);
    next[slot] = static_cast<uint16_t>(++maxCode);
    used.push_back(slot);
    // A decoder adds each string one code later than this loop does, so the width grows only once
    // maxCode no longer fits: with 3-bit codes, adding 7 keeps the width and adding 8 raises it to
    // 4.
    if (maxCode >= (1 << codeSize)) ++codeSize;
    if (maxCode == 4095) {
      w.Put(clear, 12);
      // Resets only the slots in use rather than the whole table of about a million entries.
      for (size_t u : used) next[u] = 0;
      used.clear();
      codeSize = minCodeSize + 1;
      maxCode = end;
    }
    current = c;
  }
  w.Put(current, codeSize);
  w.Put(end, codeSize);
  w.Finish();
}

void Put16(std::vector<uint8_t>& b, int v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

std::vector<uint8_t> EncodeGif(const Surface& s) {
  const Indexed picture = ToIndexed(s);
  // The smallest table that holds the palette, with at least two entries: 5 colours give bits = 3
  // and 8 entries, the rest padded with black.
  int bits = 1;
  while ((1u << bits) < picture.palette.size()) ++bits;
  std::vector<uint8_t> b = {'G', 'I', 'F', '8', '7', 'a'};
  Put16(b, s.Width());
  Put16(b, s.Height());
  // The size fields store bits - 1, so 3 bits give 0xA2.
  b.push_back(static_cast<uint8_t>(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global table
  b.push_back(0);  // background colour index
  b.push_back(0);  // square pixels
  for (uint32_t i = 0; i < (1u << bits); ++i) {
    const uint32_t c = i < picture.palette.size() ? picture.palette[i] : 0u;
    b.push_back(static_cast<uint8_t>(c >> 16));
    b.push_back(static_cast<uint8_t>(c >> 8));
    b.push_back(static_cast<uint8_t>(c));
  }
  b.push_back(0x2C);  // image descriptor
  Put16(b, 0);
  Put16(b, 0);
  Put16(b, s.Width());
  Put16(b, s.Height());
  b.push_back(0);  // no local table, not interlaced
  // GIF requires a minimum code size of 2 even for a two-colour picture, so clear is 4 there
  // although the table has two entries.
  const int minCodeSize = std::max(2, bits);
  b.push_back(static_cast<uint8_t>(minCodeSize));
  Lzw(picture.pixels, minCodeSize, b);
  b.push_back(0x3B);  // trailer
  return b;
}

}  // namespace platform::gdi

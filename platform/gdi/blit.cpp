#include "platform/gdi/blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::gdi {
namespace {

constexpr uint32_t kColourBits = 0x00FFFFFFu;

// The boolean function byte of a raster operation.
uint32_t FunctionOf(uint32_t rop) {
  return (rop >> 16) & 0xFFu;
}

// With the pattern taken as all ones, the result for source bit S and destination
// bit D is bit 4 + 2S + D of the function byte.
bool UsesSource(uint32_t fn) {
  return ((fn >> 4) & 3u) != ((fn >> 6) & 3u);
}

uint32_t GenericOp(uint32_t fn, uint32_t s, uint32_t d) {
  uint32_t r = 0;
  if (fn & 0x10u) r |= ~s & ~d;
  if (fn & 0x20u) r |= ~s & d;
  if (fn & 0x40u) r |= s & ~d;
  if (fn & 0x80u) r |= s & d;
  return r & kColourBits;
}

// Calls apply(op) with a function object combining a source and a destination word.
template <class Apply>
void WithOperation(uint32_t fn, Apply&& apply) {
  switch (fn) {
    case 0xCC:
      apply([](uint32_t s, uint32_t) { return s; });
      break;
    case 0x88:
      apply([](uint32_t s, uint32_t d) { return (s & d) & kColourBits; });
      break;
    case 0xEE:
      apply([](uint32_t s, uint32_t d) { return (s | d) & kColourBits; });
      break;
    case 0xBB:
      apply([](uint32_t s, uint32_t d) { return (~s | d) & kColourBits; });
      break;
    case 0x66:
      apply([](uint32_t s, uint32_t d) { return (s ^ d) & kColourBits; });
      break;
    case 0x33:
      apply([](uint32_t s, uint32_t) { return ~s & kColourBits; });
      break;
    case 0x55:
      apply([](uint32_t, uint32_t d) { return ~d & kColourBits; });
      break;
    case 0x00:
      apply([](uint32_t, uint32_t) { return 0u; });
      break;
    case 0xFF:
      apply([](uint32_t, uint32_t) { return kColourBits; });
      break;
    default:
      apply([fn](uint32_t s, uint32_t d) { return GenericOp(fn, s, d); });
      break;
  }
}

// Applies an operation that ignores the source to a clipped destination block.
void ApplyWithoutSource(Surface& dst, int x, int y, int w, int h, uint32_t fn) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, dst.Width()), y1 = std::min(y + h, dst.Height());
  if (x0 >= x1 || y0 >= y1) return;
  WithOperation(fn, [&](auto op) {
    for (int row = y0; row < y1; ++row) {
      uint32_t* d = dst.Row(row);
      for (int col = x0; col < x1; ++col) d[col] = op(0u, d[col]);
    }
  });
}

// A copy of a block of a surface, for reading a source that is also the destination.
Surface CopyBlock(const Surface& src, int x, int y, int w, int h) {
  Surface block(w, h);
  for (int row = 0; row < h; ++row)
    std::memcpy(block.Row(row), src.Row(y + row) + x, sizeof(uint32_t) * static_cast<size_t>(w));
  return block;
}

}  // namespace

void FillRect(Surface& dst, int x, int y, int w, int h, Colour colour) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + std::max(w, 0), dst.Width());
  const int y1 = std::min(y + std::max(h, 0), dst.Height());
  // A block wholly outside the surface fills nothing (its clipped left edge would lie
  // past its right one).
  if (x0 >= x1 || y0 >= y1) return;
  const uint32_t px = Surface::FromColour(colour);
  for (int row = y0; row < y1; ++row) std::fill(dst.Row(row) + x0, dst.Row(row) + x1, px);
}

bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            uint32_t rop) {
  if (w < 0 || h < 0) return false;
  const uint32_t fn = FunctionOf(rop);
  if (!UsesSource(fn)) {
    ApplyWithoutSource(dst, x, y, w, h, fn);
    return true;
  }
  // Offsets into the block that lie inside both surfaces.
  const int c0 = std::max({0, -x, -sx});
  const int c1 = std::min({w, dst.Width() - x, src.Width() - sx});
  const int r0 = std::max({0, -y, -sy});
  const int r1 = std::min({h, dst.Height() - y, src.Height() - sy});
  if (c0 >= c1 || r0 >= r1) return true;
  const int cw = c1 - c0, ch = r1 - r0;

  const Surface* from = &src;
  int fx = sx + c0, fy = sy + r0;
  const int tx = x + c0, ty = y + r0;
  if (&dst == &src && fn == 0xCC) {
    // A scroll: rows in an order that reads each before it is overwritten.
    for (int i = 0; i < ch; ++i) {
      const int row = ty > fy ? ch - 1 - i : i;
      std::memmove(dst.Row(ty + row) + tx, dst.Row(fy + row) + fx,
                   sizeof(uint32_t) * static_cast<size_t>(cw));
    }
    return true;
  }
  Surface block;
  if (&dst == &src) {
    block = CopyBlock(src, fx, fy, cw, ch);
    from = &block;
    fx = fy = 0;
  }
  if (fn == 0xCC) {
    for (int row = 0; row < ch; ++row)
      std::memcpy(dst.Row(ty + row) + tx, from->Row(fy + row) + fx,
                  sizeof(uint32_t) * static_cast<size_t>(cw));
    return true;
  }
  WithOperation(fn, [&](auto op) {
    for (int row = 0; row < ch; ++row) {
      const uint32_t* s = from->Row(fy + row) + fx;
      uint32_t* d = dst.Row(ty + row) + tx;
      for (int col = 0; col < cw; ++col) d[col] = op(s[col], d[col]);
    }
  });
  return true;
}

namespace {

// For the destination positions [first, last) of n, the source position each reads
// (or -1 when that lies outside [0, limit)), indexed from first. The source span has
// length len starting at start, read backwards when mirrored.
std::vector<int> SourceMap(int first, int last, int n, int start, int len, bool mirrored,
                           int limit) {
  std::vector<int> map(static_cast<size_t>(last - first));
  for (int i = first; i < last; ++i) {
    const int j = mirrored ? n - 1 - i : i;
    const long long offset = (2LL * j + 1) * len / (2LL * n);
    const long long pos = start + offset;
    map[static_cast<size_t>(i - first)] = (pos >= 0 && pos < limit) ? static_cast<int>(pos) : -1;
  }
  return map;
}

}  // namespace

bool StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, uint32_t rop) {
  if (w == 0 || h == 0) return true;
  if (sw == 0 || sh == 0) return false;
  // A negative extent runs the other way: the span starts that much earlier and is
  // mirrored (twice mirrored is not mirrored).
  bool mirrorX = false, mirrorY = false;
  auto unflip = [](int& pos, int& size, bool& mirror) {
    if (size >= 0) return;
    pos += size;
    size = -size;
    mirror = !mirror;
  };
  unflip(x, w, mirrorX);
  unflip(y, h, mirrorY);
  unflip(sx, sw, mirrorX);
  unflip(sy, sh, mirrorY);

  const uint32_t fn = FunctionOf(rop);
  if (!UsesSource(fn)) {
    ApplyWithoutSource(dst, x, y, w, h, fn);
    return true;
  }
  const int c0 = std::max(0, -x), c1 = std::min(w, dst.Width() - x);
  const int r0 = std::max(0, -y), r1 = std::min(h, dst.Height() - y);
  if (c0 >= c1 || r0 >= r1) return true;

  const std::vector<int> cols = SourceMap(c0, c1, w, sx, sw, mirrorX, src.Width());
  const std::vector<int> rows = SourceMap(r0, r1, h, sy, sh, mirrorY, src.Height());
  Surface copy;
  const Surface* from = &src;
  if (&dst == &src) {
    copy = src;
    from = &copy;
  }
  WithOperation(fn, [&](auto op) {
    for (int r = r0; r < r1; ++r) {
      const int srow = rows[static_cast<size_t>(r - r0)];
      if (srow < 0) continue;
      const uint32_t* s = from->Row(srow);
      uint32_t* d = dst.Row(y + r) + x;
      for (int c = c0; c < c1; ++c) {
        const int scol = cols[static_cast<size_t>(c - c0)];
        if (scol >= 0) d[c] = op(s[scol], d[c]);
      }
    }
  });
  return true;
}

}  // namespace platform::gdi

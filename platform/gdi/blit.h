#pragma once
// Block transfers between surfaces with raster operations, and rectangle fills.

#include <cstdint>

#include "platform/gdi/surface.h"

namespace platform::gdi {

// Raster operations: the third byte selects the boolean function of pattern, source
// and destination (bit P*4 + S*2 + D of it is the result for those input bits).
inline constexpr uint32_t SRCCOPY = 0xCC0020;     // dst := src
inline constexpr uint32_t SRCAND = 0x8800C6;      // dst := dst AND src
inline constexpr uint32_t SRCPAINT = 0xEE0086;    // dst := dst OR src
inline constexpr uint32_t MERGEPAINT = 0xBB0226;  // dst := dst OR NOT src
inline constexpr uint32_t SRCINVERT = 0x660046;   // dst := dst XOR src
inline constexpr uint32_t NOTSRCCOPY = 0x330008;  // dst := NOT src
inline constexpr uint32_t DSTINVERT = 0x550009;   // dst := NOT dst
inline constexpr uint32_t BLACKNESS = 0x42;       // dst := black
inline constexpr uint32_t WHITENESS = 0xFF0062;   // dst := white

// Copies the w x h block at (sx, sy) of src to (x, y) of dst, combining it with the
// destination by rop. Raster operation 0 fills with black, as BLACKNESS does; so does
// any operation whose function byte is 0. Operations that use a pattern treat it as
// white (the default brush of a memory context).
// The block is clipped to both surfaces: destination pixels whose source pixel lies
// outside src are left as they are. src and dst may be the same surface with
// overlapping rectangles; the result is as if the source block were read first.
// SRCCOPY copies whole pixel words (the unused fourth byte too); every other
// operation works on the colour bytes and leaves the fourth byte 0.
// Returns false only for a negative width or height.
bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            uint32_t rop);

// Copies the sw x sh block at (sx, sy) of src onto the w x h block at (x, y) of dst,
// scaled by nearest pixel: destination column i (0 <= i < |w|) reads source column
// sx + floor((2i + 1) * |sw| / (2 |w|)), the source pixel under the centre of the
// destination pixel; rows likewise. Nothing is blended.
// A negative source width mirrors: the source block is then the columns
// [sx + sw, sx), read from right to left, so destination column i of a same-size copy
// reads source column sx - 1 - i. The mirror of the cell [cx, cx + cw) is therefore
//   StretchBlt(dst, x, y, cw, h, src, cx + cw, cy, -cw, h, rop)
// (the cell's right edge is cx + cw). A negative source height mirrors rows the same
// way, and a negative destination width or height mirrors onto [x + w, x).
// Clipping, overlapping and raster operations as for BitBlt.
// Returns false when the source width or height is 0 and the destination's is not.
bool StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, uint32_t rop);

// Fills the w x h block at (x, y) with an &HBBGGRR colour, clipped to the surface.
void FillRect(Surface& dst, int x, int y, int w, int h, Colour colour);

}  // namespace platform::gdi

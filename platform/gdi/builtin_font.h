#pragma once
// A small bitmap font for when the font files cannot be read: 5 x 7 pixel glyphs of
// the printable ASCII characters, one byte per row from the top, bit 4 the leftmost
// pixel.

#include <array>
#include <cstdint>

namespace platform::gdi {

inline constexpr int kBuiltinGlyphWidth = 5;
inline constexpr int kBuiltinGlyphHeight = 7;

// Rows of the glyph for a byte; characters outside ' '..'~' show as '?'.
const std::array<uint8_t, 7>& BuiltinGlyph(unsigned char c);

}  // namespace platform::gdi

#pragma once
// Text on surfaces, drawn with FreeType from the DejaVu Sans font files so that the
// pixels are the same in tests and on screen. Text is single-byte: bytes are read as
// Latin-1 characters. A carriage return, a line feed, or the pair CR LF break lines.

#include <filesystem>
#include <string_view>

#include "platform/gdi/surface.h"

namespace platform::gdi {

struct Font {
  int pixelSize = 11;  // em size in pixels
  bool bold = false;
  bool smooth = true;  // anti-aliased edges blended into the surface
};

struct TextSize {
  int width = 0;       // widest line, in pixels
  int height = 0;      // all lines: number of lines x lineHeight
  int lineHeight = 0;  // distance from one line's top to the next
};

// Draws text with its top-left corner at (x, y), as Print does at CurrentX/CurrentY.
// The background stays as it is. Each line starts again at x.
void DrawText(Surface& s, int x, int y, std::string_view text, Colour colour,
              const Font& font = {});

// The block DrawText covers for this text; an empty text is one empty line.
TextSize MeasureText(std::string_view text, const Font& font = {});

// Height of one line of text in this font.
int LineHeight(const Font& font = {});

// Where the regular and bold faces are read from. By default they are the system's
// DejaVuSans.ttf and DejaVuSans-Bold.ttf (in /usr/share/fonts/truetype/dejavu on
// Debian, or another usual fonts folder). Clears every cached glyph. When a file cannot be read,
// text is drawn with a small built-in bitmap font instead. Returns true when both files load.
bool UseFontFiles(const std::filesystem::path& regular, const std::filesystem::path& bold);

}  // namespace platform::gdi

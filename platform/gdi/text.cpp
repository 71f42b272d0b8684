/*
 * Turns byte strings into pixels on a surface and measures them with the same layout code, so that
 * both agree. The public functions lock one shared cache, take the line metrics, split the text
 * into lines and walk each line glyph by glyph. The cache opens the font faces at first use, keeps
 * what it renders, and falls back to a bitmap font when no face loads. The lock must be held while
 * a reference from the cache is in use, because changing the font files empties it.
 */
#include "platform/gdi/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/builtin_font.h"

namespace platform::gdi {
namespace {

// Where systems keep the DejaVu fonts; the first folder holding a file wins.
const char* const kFontFolders[] = {
    "/usr/share/fonts/truetype/dejavu",   "/usr/share/fonts/TTF",   "/usr/share/fonts/dejavu",
    "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts", "/usr/share/fonts/truetype"};

// The error_code overload makes an unreadable folder count as a miss instead of throwing. When
// nothing is found, the path in the first folder is returned anyway, and Open then leaves that
// face null.
std::filesystem::path SystemFont(const char* name) {
  std::error_code ec;
  for (const char* folder : kFontFolders) {
    const std::filesystem::path file = std::filesystem::path(folder) / name;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::filesystem::path(kFontFolders[0]) / name;
}

// A rendered character: coverage 0..255 per pixel, placed relative to the pen on the
// baseline (left to the right, top upwards).
struct Glyph {
  int left = 0, top = 0, width = 0, height = 0, advance = 0;
  std::vector<uint8_t> coverage;
};

struct Metrics {
  int ascent = 0;
  int lineHeight = 0;
};

// Keeps zero and negative sizes drawable, and keeps the size within the 12 bits it has in the key
// of GlyphOf.
int SizeOf(const Font& font) {
  return std::clamp(font.pixelSize, 1, 400);
}

// The faces, loaded once, and every glyph rendered so far.
class FontCache {
 public:
  ~FontCache() { Close(); }

  std::mutex mutex;

  // Close has to run first: it resets opened_, without which Open would return at once and keep
  // the old faces. On false, one face may still have loaded, and it then serves both weights.
  bool Use(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    Close();
    files_[0] = regular;
    files_[1] = bold;
    Open();
    return faces_[0] && faces_[1];
  }

  // Metrics are stored by size alone and come from the regular face if there is one, so bold and
  // regular lines share baseline and spacing.
  const Metrics& MetricsOf(const Font& font) {
    Open();
    const int size = SizeOf(font);
    auto it = metrics_.find(size);
    if (it != metrics_.end()) return it->second;
    Metrics m;
    if (FT_Face face = faces_[0] ? faces_[0] : faces_[1];
        face && !FT_Set_Pixel_Sizes(face, 0, size)) {
      const FT_Size_Metrics& sm = face->size->metrics;
      // FreeType counts in 1/64 pixel. Ascent and descent round up so that no ink is cut: 650
      // gives (650 + 63) >> 6 = 11. The descender is negative below the baseline, hence the sign
      // change.
      m.ascent = static_cast<int>((sm.ascender + 63) >> 6);
      const int descent = static_cast<int>((-sm.descender + 63) >> 6);
      m.lineHeight = std::max(m.ascent + descent, static_cast<int>((sm.height + 32) >> 6));
    } else {
      const int scale = BuiltinScale(size);
      m.ascent = 8 * scale;
      m.lineHeight = 10 * scale;
    }
    // References into an unordered_map survive later insertions, so the result stays valid until
    // Close clears the map.
    return metrics_.emplace(size, m).first->second;
  }

  const Glyph& GlyphOf(const Font& font, unsigned char byte) {
    Open();
    const int size = SizeOf(font);
    // Byte in bits 0-7, size in 8-19, bold in 20, smooth in 21. A smooth regular 'A' at 11 pixels
    // is 65 + 11 * 256 + 2097152 = 2100033.
    const uint64_t key = byte | (static_cast<uint64_t>(size) << 8) |
                         (static_cast<uint64_t>(font.bold) << 20) |
                         (static_cast<uint64_t>(font.smooth) << 21);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    // Bold text falls back to the regular face, and regular text to the bold one, before the
    // built-in font is considered.
    FT_Face face = font.bold && faces_[1] ? faces_[1] : faces_[0] ? faces_[0] : faces_[1];
    if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0)) {
      // Control characters take no room.
    } else if (face) {
      Render(face, size, font.smooth, byte, g);
    } else {
      Builtin(size, font.bold, byte, g);
    }
    return glyphs_.emplace(key, std::move(g)).first->second;
  }

 private:
  // Size 11 gives 15 / 9 = 1 and size 14 gives 18 / 9 = 2; sizes below 5 would give 0 and are
  // raised to 1.
  static int BuiltinScale(int size) { return std::max(1, (size + 4) / 9); }

  // opened_ is set before loading is tried, so a failure is not repeated for each glyph; only
  // Close allows another attempt.
  void Open() {
    if (opened_) return;
    opened_ = true;
    if (FT_Init_FreeType(&library_)) {
      library_ = nullptr;
      return;
    }
    for (int i = 0; i < 2; ++i)
      if (FT_New_Face(library_, files_[i].c_str(), 0, &faces_[i])) faces_[i] = nullptr;
  }

  // Faces go before the library they belong to. The maps are emptied too, since their entries were
  // made from these faces.
  void Close() {
    for (FT_Face& face : faces_) {
      if (face) FT_Done_Face(face);
      face = nullptr;
    }
    if (library_) FT_Done_FreeType(library_);
    library_ = nullptr;
    opened_ = false;
    glyphs_.clear();
    metrics_.clear();
  }

  // An early return leaves the glyph as it is so far: a character the face lacks has no ink and no
  // advance. The pixel size is set on each call because one face serves all sizes.
  static void Render(FT_Face face, int size, bool smooth, unsigned char byte, Glyph& g) {
    if (FT_Set_Pixel_Sizes(face, 0, size)) return;
    const FT_UInt index = FT_Get_Char_Index(face, byte);  // Latin-1 bytes are code points
    if (!index) return;
    if (FT_Load_Glyph(face, index, smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO)) return;
    FT_GlyphSlot slot = face->glyph;
    // Read before rendering, so a glyph whose rendering fails still takes its room. Rounds to the
    // nearest pixel: 480 / 64 = 7.5 becomes 8.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO)) return;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int r = 0; r < g.height; ++r) {
      // pitch is the signed byte distance between rows and can differ from the width, hence the
      // signed arithmetic.
      const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
      for (int c = 0; c < g.width; ++c) {
        uint8_t v = 0;
        // Mono rows hold eight pixels per byte, leftmost in the highest bit: column 10 is bit 5 of
        // byte 1.
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
          v = ((row[c >> 3] >> (7 - (c & 7))) & 1) ? 255 : 0;
        else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
          v = static_cast<uint8_t>(bm.num_grays == 256 ? row[c]
                                                       : row[c] * 255 / (bm.num_grays - 1));
        g.coverage[static_cast<size_t>(r) * g.width + c] = v;
      }
    }
  }

  // Each font pixel becomes a scale x scale block standing on the baseline. Bold draws each pixel
  // again one to the right, which is why width and advance grow by one at any scale.
  static void Builtin(int size, bool bold, unsigned char byte, Glyph& g) {
    const int scale = BuiltinScale(size);
    const auto& rows = BuiltinGlyph(byte);
    const int extra = bold ? 1 : 0;
    g.width = kBuiltinGlyphWidth * scale + extra;
    g.height = kBuiltinGlyphHeight * scale;
    g.top = g.height;
    g.advance = (kBuiltinGlyphWidth + 1) * scale + extra;
    g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int r = 0; r < g.height; ++r)
      for (int c = 0; c < kBuiltinGlyphWidth * scale; ++c)
        if ((rows[static_cast<size_t>(r / scale)] >> (kBuiltinGlyphWidth - 1 - c / scale)) & 1)
          for (int e = 0; e <= extra; ++e)
            g.coverage[static_cast<size_t>(r) * g.width + c + e] = 255;
  }

  std::filesystem::path files_[2] = {SystemFont("DejaVuSans.ttf"),
                                     SystemFont("DejaVuSans-Bold.ttf")};
  bool opened_ = false;
  FT_Library library_ = nullptr;
  FT_Face faces_[2] = {nullptr, nullptr};
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<int, Metrics> metrics_;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

// The text split at CR, LF and CR LF.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into text, which must outlive them.
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Runs even when nothing is left, so "a\n" gives two lines and an empty text gives one.
  lines.push_back(text.substr(start));
  return lines;
}

// Walks one line, calling place(glyph, penX) for each character. A first glyph that
// would reach left of the start is moved right so that no ink lies before it.
// Returns the line's width: the further of the pen's end and the rightmost ink.
template <class Place>
int LayOut(FontCache& cache, std::string_view line, const Font& font, Place&& place) {
  int pen = 0, right = 0;
  bool first = true;
  for (char ch : line) {
    const Glyph& g = cache.GlyphOf(font, static_cast<unsigned char>(ch));
    // Glyphs without ink do not count as the first. With left = -2 at pen 0, the pen moves to 2
    // and the ink starts at 0.
    if (first && g.width > 0) {
      if (g.left < 0) pen -= g.left;
      first = false;
    }
    place(g, pen);
    // Ink can pass the advance: left 1, width 8 and advance 7 at pen 0 give a width of 9, not 7.
    if (g.width > 0) right = std::max(right, pen + g.left + g.width);
    pen += g.advance;
  }
  return std::max(pen, right);
}

// Mixes the three low bytes separately; adding 127 rounds to nearest. Source 200 over 100 with a =
// 128 gives (25600 + 12700 + 127) / 255 = 150.
void Blend(uint32_t& d, uint32_t px, uint32_t a) {
  if (a == 255) {
    d = px;
    return;
  }
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t s = (px >> shift) & 0xFF, t = (d >> shift) & 0xFF;
    out |= ((s * a + t * (255 - a) + 127) / 255) << shift;
  }
  d = out;
}

}  // namespace

void DrawText(Surface& s, int x, int y, std::string_view text, Colour colour, const Font& font) {
  FontCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  const Metrics m = cache.MetricsOf(font);
  const uint32_t px = Surface::FromColour(colour);
  int lineTop = y;
  for (std::string_view line : Lines(text)) {
    const int baseline = lineTop + m.ascent;
    LayOut(cache, line, font, [&](const Glyph& g, int pen) {
      // top counts upwards and rows count downwards: baseline 20 and top 8 start at row 12. Rows
      // and columns are clipped below, so text may begin or end outside the surface.
      const int gx = x + pen + g.left, gy = baseline - g.top;
      for (int r = 0; r < g.height; ++r) {
        if (gy + r < 0 || gy + r >= s.Height()) continue;
        uint32_t* row = s.Row(gy + r);
        for (int c = 0; c < g.width; ++c) {
          const uint8_t a = g.coverage[static_cast<size_t>(r) * g.width + c];
          if (a && gx + c >= 0 && gx + c < s.Width()) Blend(row[gx + c], px, a);
        }
      }
    });
    lineTop += m.lineHeight;
  }
}

// Lays out with a callback that draws nothing, so the width includes the first glyph's shift and
// any overhanging ink.
TextSize MeasureText(std::string_view text, const Font& font) {
  FontCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  const Metrics m = cache.MetricsOf(font);
  TextSize size;
  size.lineHeight = m.lineHeight;
  const auto lines = Lines(text);
  for (std::string_view line : lines)
    size.width = std::max(size.width, LayOut(cache, line, font, [](const Glyph&, int) {}));
  size.height = static_cast<int>(lines.size()) * m.lineHeight;
  return size;
}

int LineHeight(const Font& font) {
  FontCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  return cache.MetricsOf(font).lineHeight;
}

// Waits for the lock, so faces are not swapped in the middle of a draw. Sizes measured earlier may
// no longer fit.
bool UseFontFiles(const std::filesystem::path& regular, const std::filesystem::path& bold) {
  FontCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  return cache.Use(regular, bold);
}

}  // namespace platform::gdi

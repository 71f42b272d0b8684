/*
 * Tests text, lines, boxes and circles by looking at the pixels they leave. The text checks
 * compare drawing with measuring: InkOf scans a surface for pixels that differ from a known
 * background and tells whether they stay in the block MeasureText promised. The shape checks probe
 * single pixels on, inside and just beyond an outline.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/blit.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/text.h"

namespace platform::gdi {
namespace {

// Neither black nor white, so white text stands out from it and from an unpainted surface.
constexpr uint32_t kBack = 0x203040;

Surface Background(int w, int h) {
  Surface s(w, h);
  std::fill(s.Pixels(), s.Pixels() + w * h, kBack);
  return s;
}

// Whether any pixel differs from the background, and whether all such pixels lie in
// the block at (x, y) of the given size.
struct Ink {
  bool any = false;
  // Stays true when nothing was drawn, so a caller has to check any as well.
  bool inside = true;
};
Ink InkOf(const Surface& s, int x, int y, int w, int h) {
  Ink ink;
  for (int py = 0; py < s.Height(); ++py)
    for (int px = 0; px < s.Width(); ++px)
      if (s.Row(py)[px] != kBack) {
        ink.any = true;
        if (px < x || py < y || px >= x + w || py >= y + h) ink.inside = false;
      }
  return ink;
}

// Pairs each text with each font; the texts include CR LF, a lone CR, a lone LF and bytes above
// 0x7F.
void ExpectTextInsideItsMeasure() {
  const std::string texts[] = {"Hello, World", "jig", "Tiger\r\nPanzer\rSherman\nT-34",
                               "\xC4rger \xE9t\xE9 \xDF", "W"};
  const Font fonts[] = {{}, {11, true}, {16, false, false}, {24, true}};
  for (const std::string& text : texts)
    for (const Font& font : fonts) {
      SCOPED_TRACE(text + " size " + std::to_string(font.pixelSize));
      Surface s = Background(300, 200);
      // Starting at (20, 30) leaves background to the left and above, where stray ink would be
      // noticed.
      DrawText(s, 20, 30, text, 0xFFFFFF, font);
      const TextSize size = MeasureText(text, font);
      EXPECT_EQ(size.lineHeight, LineHeight(font));
      const Ink ink = InkOf(s, 20, 30, size.width, size.height);
      EXPECT_TRUE(ink.any);
      EXPECT_TRUE(ink.inside);
    }
}

TEST(Text, DrawnPixelsLieInsideTheMeasuredBlock) {
  ExpectTextInsideItsMeasure();
}

TEST(Text, BuiltInFontWhenTheFontFilesAreMissing) {
  EXPECT_FALSE(UseFontFiles("/nonexistent/a.ttf", "/nonexistent/b.ttf"));
  ExpectTextInsideItsMeasure();
  // The choice of font outlasts the call, so the font files are put back for tests that run later
  // in the same process.
  EXPECT_TRUE(UseFontFiles("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
}

TEST(Text, LineBreaksAndMetrics) {
  const Font font;
  const int line = LineHeight(font);
  EXPECT_GT(line, 8);
  // Empty text still takes up one line.
  EXPECT_EQ(MeasureText("", font).height, line);
  EXPECT_EQ(MeasureText("", font).width, 0);
  EXPECT_EQ(MeasureText("a\r\nb", font).height, 2 * line);  // CR LF is one break
  EXPECT_EQ(MeasureText("a\rb\nc", font).height, 3 * line);
  EXPECT_EQ(MeasureText("ab\r\nabcd", font).width, MeasureText("abcd", font).width);
  EXPECT_GT(MeasureText("abcd", {11, true}).width, MeasureText("ab", {11, true}).width);
  EXPECT_GT(LineHeight({24}), line);
  // Text runs off the surface's edges without harm.
  Surface s = Background(10, 10);
  DrawText(s, -5, -5, "Clipped\r\ntext", 0, {30});
}

TEST(Draw, LinesAndBoxesIncludeBothEnds) {
  Surface s(8, 8);
  Line(s, 1, 1, 6, 1, 0x0000FF);
  EXPECT_EQ(s.Row(1)[1], 0xFF0000u);
  EXPECT_EQ(s.Row(1)[6], 0xFF0000u);
  EXPECT_EQ(s.Row(1)[7], 0u);

  Surface box(8, 8);
  // The frame spans columns 1 to 5 and rows 2 to 6; its centre (3, 4) stays black because no fill
  // was asked for.
  Box(box, 5, 6, 1, 2, 0xFFFFFF);  // corners in any order
  EXPECT_EQ(box.Row(2)[1], 0xFFFFFFu);
  EXPECT_EQ(box.Row(6)[5], 0xFFFFFFu);
  EXPECT_EQ(box.Row(4)[3], 0u);
  Box(box, 1, 2, 5, 6, 0x00FF00, 1, true);
  for (int y = 2; y <= 6; ++y)
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(box.Row(y)[x], 0x00FF00u);
  EXPECT_EQ(box.Row(1)[1], 0u);

  Surface wide(8, 8);
  // The pen covers the given row and the next: rows 0 and 1 at the top, rows 7 and 8 at the
  // bottom, where 8 is clipped and 6 stays black.
  Box(wide, 0, 0, 7, 7, 0xFFFFFF, 2);  // a frame of width 2 clipped at the edges
  EXPECT_EQ(wide.Row(0)[3], 0xFFFFFFu);
  EXPECT_EQ(wide.Row(1)[3], 0xFFFFFFu);
  EXPECT_EQ(wide.Row(7)[3], 0xFFFFFFu);  // an even pen extends below the bottom edge
  EXPECT_EQ(wide.Row(6)[3], 0u);
  EXPECT_EQ(wide.Row(3)[3], 0u);
  PSet(wide, 8, 3, 0xFFFFFF);  // outside: nothing happens
}

TEST(Draw, FilledCircleIsSymmetricWithItsOutline) {
  Surface s(21, 21);
  // With centre 10 and radius 6 the outline reaches column 16 and row 4, and column 17 stays
  // black.
  Circle(s, 10, 10, 6, 0x0000FF, true, 0x00FF00);
  EXPECT_EQ(s.Row(10)[10], 0x00FF00u);  // inside: fill
  EXPECT_EQ(s.Row(10)[16], 0xFF0000u);  // rightmost point: outline
  EXPECT_EQ(s.Row(4)[10], 0xFF0000u);
  EXPECT_EQ(s.Row(10)[17], 0u);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      // Mirroring about column 10 and swapping x with y together imply all eight symmetries of the
      // square.
      EXPECT_EQ(s.Row(y)[x], s.Row(y)[20 - x]);
      EXPECT_EQ(s.Row(y)[x], s.Row(x)[y]);
    }
}

}  // namespace
}  // namespace platform::gdi

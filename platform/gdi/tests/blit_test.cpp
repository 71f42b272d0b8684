/*
 * Checks the block transfers and fills against small surfaces whose right answer can be worked out
 * pixel by pixel. Most sources come from Numbered, where a pixel's word tells its own coordinates,
 * so a wrong offset, flip or sampling point shows up as a wrong word. Destinations are often
 * prefilled with a marker value to prove that pixels outside the clipped block stay as they were.
 * Each test builds its own surfaces and shares no state with the others.
 */
#include "platform/gdi/blit.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace platform::gdi {
namespace {

// A surface whose every pixel word is distinct: 0x00YYXX01.
Surface Numbered(int w, int h) {
  Surface s(w, h);
  // Pixel (3, 2) becomes 0x020301. The low 1 keeps (0, 0) apart from the black of a fresh surface;
  // x and y below 256 keep the words distinct and the top byte 0.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.Row(y)[x] = static_cast<uint32_t>((y << 16) | (x << 8) | 1);
  return s;
}

uint32_t At(const Surface& s, int x, int y) {
  return s.Row(y)[x];
}

// A surface made or resized to any size is black, painted before or not, a picture of
// a whole large map included.
TEST(Surface, EverySizeStartsBlack) {
  Surface s;
  // The order matters: 40 x 40 fits the storage left by 2048 x 2048, so Resize has to clear old
  // pixels, while the larger sizes before and after it ask for fresh storage that must arrive
  // black.
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{3, 2}, {300, 300}, {2048, 2048}, {40, 40}, {2048, 2049}}) {
    s.Resize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(At(s, x, y), 0u) << w << " x " << h;
    // White paint makes leftovers visible if the next Resize reuses this storage without clearing
    // it.
    FillRect(s, 0, 0, w, h, 0xFFFFFF);
  }
  EXPECT_EQ(Surface(2048, 2048), Surface(2048, 2048));
}

struct RopCase {
  const char* name;
  uint32_t rop;
  uint32_t expected;
};

TEST(BitBlt, EachRasterOperationCombinesSourceAndDestination) {
  // The red and green bytes pair every combination of source and destination bit. Worked out: S &
  // D is 0x224400, S | D is 0xBBDDFF, S ^ D is 0x9999FF and ~S | D is 0x77EE0F once the mask drops
  // the top byte that ~S sets.
  const uint32_t S = 0x00AA55F0, D = 0x0033CC0F;
  const RopCase cases[] = {
      {"SRCCOPY", SRCCOPY, S},
      {"SRCAND", SRCAND, S & D},
      {"SRCPAINT", SRCPAINT, S | D},
      {"MERGEPAINT", MERGEPAINT, (~S | D) & 0xFFFFFF},
      {"SRCINVERT", SRCINVERT, S ^ D},
      {"BLACKNESS", BLACKNESS, 0},
      {"rop 0", 0, 0},
      {"WHITENESS", WHITENESS, 0xFFFFFF},
  };
  for (const RopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Surface src(3, 3), dst(4, 4);
    std::fill(src.Pixels(), src.Pixels() + 9, S);
    std::fill(dst.Pixels(), dst.Pixels() + 16, D);
    // A 2 x 2 block at (1, 1) leaves a ring of untouched pixels on all four sides of the 4 x 4
    // destination.
    EXPECT_TRUE(BitBlt(dst, 1, 1, 2, 2, src, 0, 0, c.rop));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
        EXPECT_EQ(At(dst, x, y), inside ? c.expected : D) << x << "," << y;
      }
  }
}

TEST(BitBlt, MaskThenPictureDrawsASprite) {
  // Mask black where the sprite shows, white elsewhere; picture black outside.
  Surface mask(2, 1), picture(2, 1), dst(2, 1);
  mask.Row(0)[0] = 0x000000;
  mask.Row(0)[1] = 0xFFFFFF;
  picture.Row(0)[0] = 0x123456;
  picture.Row(0)[1] = 0x000000;
  dst.Row(0)[0] = dst.Row(0)[1] = 0x00FF00;
  // The mask has to go first: it blacks out pixel 0 and keeps the green of pixel 1, then the OR
  // adds 0x123456 to black. In the other order the AND would wipe out the sprite just painted.
  BitBlt(dst, 0, 0, 2, 1, mask, 0, 0, SRCAND);
  BitBlt(dst, 0, 0, 2, 1, picture, 0, 0, SRCPAINT);
  EXPECT_EQ(At(dst, 0, 0), 0x123456u);
  EXPECT_EQ(At(dst, 1, 0), 0x00FF00u);
}

TEST(BitBlt, BlacknessNeedsNoSource) {
  Surface dst = Numbered(3, 3);
  // The empty source must not clip the block away. Starting at (-1, -1), the block covers only
  // columns and rows 0 and 1 of dst, so (2, 1) keeps its number.
  EXPECT_TRUE(BitBlt(dst, -1, -1, 3, 3, Surface(), 0, 0, 0));
  EXPECT_EQ(At(dst, 1, 1), 0u);
  EXPECT_EQ(At(dst, 2, 1), Numbered(3, 3).Row(1)[2]);
}

// Scrolling a buffer copies it onto itself; each direction must read the source
// block before it is overwritten.
TEST(BitBlt, OverlappingSelfCopyInEveryDirection) {
  // The shifts by 2 right, 3 down and 3 up also push the block one column or row off the 10 x 8
  // surface, so clipping and overlap are tested together.
  const int shifts[][2] = {{2, 0}, {-2, 0}, {0, 3}, {0, -3}, {1, 1}, {-1, -2}};
  for (const uint32_t rop : {SRCCOPY, SRCINVERT})
    for (const auto& shift : shifts) {
      SCOPED_TRACE(testing::Message() << rop << ": " << shift[0] << "," << shift[1]);
      // The untouched copy supplies the expected values, since s is both source and destination.
      const Surface original = Numbered(10, 8);
      Surface s = original;
      // Copy the 6 x 4 block at (3, 2) by the shift.
      BitBlt(s, 3 + shift[0], 2 + shift[1], 6, 4, s, 3, 2, rop);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
          const bool copied =
              x >= 3 + shift[0] && x < 9 + shift[0] && y >= 2 + shift[1] && y < 6 + shift[1];
          // For the shift (1, 1), pixel (4, 3) should hold what (3, 2) held, 0x020301, even though
          // the blocks overlap.
          const uint32_t from = copied ? At(original, x - shift[0], y - shift[1]) : 0;
          const uint32_t expected = !copied          ? At(original, x, y)
                                    : rop == SRCCOPY ? from
                                                     : from ^ At(original, x, y);
          EXPECT_EQ(At(s, x, y), expected) << x << "," << y;
        }
    }
}

TEST(BitBlt, ClipsToBothSurfacesAndLeavesTheRestAlone) {
  const Surface src = Numbered(4, 4);
  Surface dst(5, 5);
  // Numbered words end in 01, so this marker cannot be mistaken for a copied pixel.
  std::fill(dst.Pixels(), dst.Pixels() + 25, 0x777777u);
  // Destination partly above-left of dst, source partly left of and below src.
  EXPECT_TRUE(BitBlt(dst, -1, 1, 4, 6, src, -1, 1, SRCCOPY));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      // dst (x, y) reads src (x, y); the block ends at column 3, src at row 4.
      const bool drawn = x < 3 && y >= 1 && y < 4;
      EXPECT_EQ(At(dst, x, y), drawn ? At(src, x, y) : 0x777777u) << x << "," << y;
    }
  // A negative width is refused here, whereas StretchBlt takes one in the source as mirroring.
  EXPECT_FALSE(BitBlt(dst, 0, 0, -1, 2, src, 0, 0, SRCCOPY));
}

TEST(StretchBlt, DoublesEachPixel) {
  const Surface src = Numbered(3, 2);
  Surface dst(6, 4);
  EXPECT_TRUE(StretchBlt(dst, 0, 0, 6, 4, src, 0, 0, 3, 2, SRCCOPY));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(At(dst, x, y), At(src, x / 2, y / 2));
}

TEST(StretchBlt, ShrinksNineToSixKeepingEdgesAndCentre) {
  // A flag: a red border of one pixel round a blue field with a white centre.
  Surface flag(9, 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x)
      flag.Row(y)[x] = (x == 0 || y == 0 || x == 8 || y == 8) ? 0xFF0000u
                       : (x == 4 && y == 4)                   ? 0xFFFFFFu
                                                              : 0x0000FFu;
  Surface dst(6, 6);
  StretchBlt(dst, 0, 0, 6, 6, flag, 0, 0, 9, 9, SRCCOPY);
  // Column i samples at (i + 0.5) * 9 / 6: 0.75, 2.25, 3.75, 5.25, 6.75 and 8.25, rounded down.
  // Columns 1, 4 and 7 are skipped, so the white pixel at (4, 4) is not picked and (2, 2) reads
  // the blue one at (3, 3).
  const int pick[6] = {0, 2, 3, 5, 6, 8};  // source pixel under each centre
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(At(dst, x, y), At(flag, pick[x], pick[y])) << x << "," << y;
  EXPECT_EQ(At(dst, 0, 0), 0xFF0000u);
  EXPECT_EQ(At(dst, 5, 5), 0xFF0000u);
  EXPECT_EQ(At(dst, 2, 2), 0x0000FFu);
}

TEST(StretchBlt, NegativeWidthFromTheCellsRightEdgeMirrorsTheCell) {
  const int cw = 5, ch = 4;
  const Surface sheet = Numbered(3 * cw, ch);
  for (int cell = 0; cell < 3; ++cell) {
    SCOPED_TRACE(cell);
    const int cx = cell * cw;
    // One spare column on each side catches a mirrored copy that lands a pixel off.
    Surface dst(cw + 2, ch);
    // The source x is the edge just past the cell. For cell 1 that is 10, and dst columns 1 to 5
    // read sheet columns 9 down to 5.
    EXPECT_TRUE(StretchBlt(dst, 1, 0, cw, ch, sheet, cx + cw, 0, -cw, ch, SRCCOPY));
    for (int y = 0; y < ch; ++y) {
      EXPECT_EQ(At(dst, 0, y), 0u);
      EXPECT_EQ(At(dst, cw + 1, y), 0u);
      for (int i = 0; i < cw; ++i) EXPECT_EQ(At(dst, 1 + i, y), At(sheet, cx + cw - 1 - i, y));
    }
  }
}

TEST(StretchBlt, MirroredShrinkAndNegativeHeight) {
  const Surface src = Numbered(4, 4);
  Surface dst(2, 2);
  // Rows [0, 4) read upwards from the bottom edge, halved.
  StretchBlt(dst, 0, 0, 2, 2, src, 4, 4, -4, -4, SRCCOPY);
  // Centres lie 1 and 3 pixels in from the far edge at 4, giving 3 and 1: the reverse of the 1 and
  // 3 that an unmirrored halving samples.
  const int pick[2] = {3, 1};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(At(dst, x, y), At(src, pick[x], pick[y]));
}

TEST(StretchBlt, SourcePartlyOutsideDrawsOnlyWhatExists) {
  const Surface src = Numbered(4, 2);
  Surface dst(4, 2);
  std::fill(dst.Pixels(), dst.Pixels() + 8, 0x777777u);
  // Source columns 2 to 5 are asked for but only 2 and 3 exist; the scale stays 1 to 1 and the
  // rest of dst is left alone.
  StretchBlt(dst, 0, 0, 4, 2, src, 2, 0, 4, 2, SRCCOPY);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(At(dst, 0, y), At(src, 2, y));
    EXPECT_EQ(At(dst, 1, y), At(src, 3, y));
    EXPECT_EQ(At(dst, 2, y), 0x777777u);
    EXPECT_EQ(At(dst, 3, y), 0x777777u);
  }
}

TEST(StretchBlt, StretchingABlockOfASurfaceOverItself) {
  Surface s = Numbered(4, 4);
  const uint32_t inner = At(s, 1, 1);
  // The single source pixel, 0x010101, lies inside the destination it is stretched over.
  StretchBlt(s, 0, 0, 4, 4, s, 1, 1, 1, 1, SRCCOPY);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(s.Pixels()[i], inner);
}

TEST(FillRect, FillsTheClippedBlockWithTheColour) {
  Surface s(3, 3);
  // Columns 1 to 5 and rows -1 to 1 clip to columns 1 and 2 and rows 0 and 1. The colour 0x0000FF
  // is stored as the pixel word 0xFF0000.
  FillRect(s, 1, -1, 5, 3, 0x0000FF);  // &HBBGGRR red
  EXPECT_EQ(At(s, 1, 0), 0xFF0000u);
  EXPECT_EQ(At(s, 2, 1), 0xFF0000u);
  EXPECT_EQ(At(s, 0, 0), 0u);
  EXPECT_EQ(At(s, 1, 2), 0u);
  // Blocks wholly outside the surface, on each side, change nothing.
  const int outside[][4] = {{5, 0, 2, 2}, {-4, 0, 2, 2}, {0, 5, 2, 2}, {0, -4, 2, 2}, {3, 3, 1, 1}};
  // Clipping can leave a start beyond the end, as with x = 5 on a width of 3; that has to count as
  // nothing to draw.
  for (const auto& b : outside) {
    Surface t(3, 3);
    FillRect(t, b[0], b[1], b[2], b[3], 0x0000FF);
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) EXPECT_EQ(At(t, x, y), 0u) << b[0] << "," << b[1];
  }
}

}  // namespace
}  // namespace platform::gdi

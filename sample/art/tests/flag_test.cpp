// Flags read as their nations at every size: the union flag's cross is centred with the
// field in its corners, the stars and stripes alternate under a starred canton.
#include <gtest/gtest.h>

#include "sample/art/canvas.h"
#include "sample/art/nation_art.h"

namespace sample::art {
namespace {

constexpr Rgb kBlue = 0x102870, kRed = 0xD02020, kWhiteish = 0xF4F4F4;

TEST(Flags, UnionFlagHasACentredCrossAndTheFieldInItsCorners) {
  NationArt n;
  n.flagLayout = FlagPattern::Union;
  n.colour1 = kBlue;
  n.colour2 = kRed;
  n.colour3 = kWhiteish;
  for (auto [w, h] : {std::pair{21, 14}, std::pair{20, 13}, std::pair{9, 9}}) {
    Surface s(w, h);
    DrawFlag(s, 0, 0, w, h, n, false);
    // The red cross runs through the middle, mirror-symmetric about both axes.
    EXPECT_EQ(Get(s, w / 2, 0), kRed) << w;
    EXPECT_EQ(Get(s, 0, h / 2), kRed) << w;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        ASSERT_EQ(Get(s, x, y), Get(s, w - 1 - x, y)) << w << " at " << x << "," << y;
        ASSERT_EQ(Get(s, x, y), Get(s, x, h - 1 - y)) << w << " at " << x << "," << y;
      }
    // The blue field shows in each quarter.
    int blue = 0;
    for (int y = 0; y < h / 2; ++y)
      for (int x = 0; x < w / 2; ++x) blue += Get(s, x, y) == kBlue;
    EXPECT_GE(blue, 4) << w;
  }
}

TEST(Flags, StarsAndStripesAlternateUnderAStarredCanton) {
  NationArt n;
  n.flagLayout = FlagPattern::StarsAndStripes;
  n.colour1 = kRed;
  n.colour2 = kBlue;
  n.colour3 = kWhiteish;
  for (auto [w, h] : {std::pair{21, 14}, std::pair{20, 13}, std::pair{9, 9}}) {
    Surface s(w, h);
    DrawFlag(s, 0, 0, w, h, n, false);
    EXPECT_EQ(Get(s, w - 1, 0), kRed) << w;
    EXPECT_EQ(Get(s, w - 1, h - 1), kRed) << w;
    int changes = 0;
    for (int y = 1; y < h; ++y) changes += Get(s, w - 1, y) != Get(s, w - 1, y - 1);
    EXPECT_GE(changes, std::min(h - 1, 12) - 2) << w;
    EXPECT_EQ(Get(s, 0, 0), kBlue) << w;
    EXPECT_EQ(Get(s, 1, 1), kWhiteish) << w;  // a star
  }
}

}  // namespace
}  // namespace sample::art

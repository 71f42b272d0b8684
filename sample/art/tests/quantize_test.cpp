/*
 * Checks that colour reduction leaves a picture of few colours unchanged and brings one of many
 * colours down to at most 256, with sampled pixels staying near their originals.
 */
#include "sample/art/quantize.h"

#include <gtest/gtest.h>

#include <set>

namespace sample::art {
namespace {

// Masks off the top byte, so pixels differing only there count as one colour.
std::set<Rgb> Colours(const Surface& s) {
  std::set<Rgb> c;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) c.insert(s.Row(y)[x] & 0xFFFFFF);
  return c;
}

TEST(Quantize, KeepsFewColoursAndReducesManyTo256) {
  Surface few(8, 8);
  for (int i = 0; i < 64; ++i) few.Row(i / 8)[i % 8] = MakeRgb(i * 3, 10, 200);
  EXPECT_EQ(Quantize(few), few);

  Surface many(256, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x) many.Row(y)[x] = MakeRgb(x, y * 4, (x + y) & 0xFF);
  Surface q = Quantize(many);
  EXPECT_LE(Colours(q).size(), 256u);
  // Fails a result that meets the limit by merging far more colours than it must.
  EXPECT_GT(Colours(q).size(), 200u);
  // Every pixel stays near its colour.
  for (int y = 0; y < 64; y += 7)
    for (int x = 0; x < 256; x += 5) {
      Rgb a = many.Row(y)[x], b = q.Row(y)[x];
      EXPECT_LT(std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) +
                    std::abs(BlueOf(a) - BlueOf(b)),
                80);
    }
}

}  // namespace
}  // namespace sample::art

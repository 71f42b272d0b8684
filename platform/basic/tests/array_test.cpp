#include "platform/basic/array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {
using platform::basic::Array;
using platform::basic::SubscriptOutOfRange;

TEST(Array, FirstIndexVariesFastestInStorage) {
  Array<int16_t> a({0, 2}, {1, 2});
  int16_t v = 0;
  for (int r = 1; r <= 2; ++r)
    for (int c = 0; c <= 2; ++c) a(c, r) = v++;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a.data()[i], i);
  EXPECT_EQ(a.Bytes().size(), 12u);
  EXPECT_EQ(a.LBound(2), 1);
  EXPECT_EQ(a.UBound(1), 2);
}

TEST(Array, EveryDimensionIsCheckedBothWays) {
  Array<int> a({-1, 3}, {0, 4});
  EXPECT_NO_THROW(a(-1, 0));
  EXPECT_NO_THROW(a(3, 4));
  EXPECT_THROW(a(-2, 0), SubscriptOutOfRange);
  EXPECT_THROW(a(4, 0), SubscriptOutOfRange);
  EXPECT_THROW(a(0, 5), SubscriptOutOfRange);
  EXPECT_THROW(a(0), SubscriptOutOfRange);  // wrong number of indexes
  Array<int> empty;
  EXPECT_THROW(empty(0), SubscriptOutOfRange);
  EXPECT_FALSE(empty.IsAllocated());
}

TEST(Array, RedimClearsAndRedimPreserveKeepsTheOverlap) {
  Array<std::string> names(3);
  names(2) = "Alpha";
  names.RedimPreserve(5);
  EXPECT_EQ(names(2), "Alpha");
  EXPECT_EQ(names(5), "");

  Array<int> grid({0, 3}, {0, 3});
  grid(1, 1) = 11;
  grid(3, 3) = 33;
  grid.RedimPreserve({0, 2}, {0, 5});
  EXPECT_EQ(grid(1, 1), 11);
  EXPECT_THROW(grid(3, 3), SubscriptOutOfRange);
  grid.Redim({0, 2}, {0, 5});
  EXPECT_EQ(grid(1, 1), 0);
}
}  // namespace

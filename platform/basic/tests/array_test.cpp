#include "platform/basic/array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {
using platform::basic::Array;
using platform::basic::ArrayWatch;
using platform::basic::Dim;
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

// Every new shape reads all zeros, whether it grows into a fresh allocation (small, of
// its own pages, of large pages) or reuses the one it had, after every element was
// written; a copy and a preserving re-shape of a large table keep what it holds.
TEST(Array, EveryNewShapeStartsAtZerosWhateverItsSizeAndHistory) {
  struct Plain {
    int32_t a;
    double b;
    bool c;
  };
  const std::vector<int> lengths = {10, 70000, 1 << 20, 3 << 20, 100, 3 << 20, 5 << 20};
  Array<int32_t> table;
  Array<Plain> records;
  for (int n : lengths) {
    table.Redim(n - 1);
    records.Redim({1, n / 16 + 1});
    for (int32_t v : table) ASSERT_EQ(v, 0) << n;
    for (const Plain& p : records) ASSERT_TRUE(p.a == 0 && p.b == 0.0 && !p.c) << n;
    table.Fill(-1);
    for (Plain& p : records) p = {7, 1.5, true};
  }
  table.Redim({0, 2047}, {0, 2047});
  table(2047, 2047) = 5;
  table(0, 0) = 3;
  const Array<int32_t> copy = table;
  EXPECT_EQ(copy(2047, 2047), 5);
  EXPECT_EQ(copy(1000, 1000), 0);
  table.RedimPreserve({0, 2047}, {0, 3000});
  EXPECT_EQ(table(0, 0), 3);
  EXPECT_EQ(table(2047, 2047), 5);
  EXPECT_EQ(table(2047, 3000), 0);
}

// A table asked for small pages, of any size, keeps what it holds, takes new values and
// starts its next shape at zeros.
TEST(Array, ATableAskedForSmallPagesKeepsWhatItHolds) {
  for (int n : {100, 70000, 3 << 20}) {
    SCOPED_TRACE(n);
    Array<int32_t> table(Dim(0, n - 1));
    table(0) = 1;
    table(n - 1) = 2;
    table.PreferSmallPages();
    EXPECT_EQ(table(0), 1);
    EXPECT_EQ(table(n - 1), 2);
    table(n / 2) = 3;
    EXPECT_EQ(table(n / 2), 3);
    table.Redim(n - 1);
    EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](int32_t v) { return v == 0; }));
  }
}

// A watch that notes what it is told: the first element of each range, or kWhole for
// the whole array. One that leaves removes itself from the array at the first thing it
// is told, as a watch that gives up does.
constexpr std::size_t kWhole = static_cast<std::size_t>(-1);
class NotingWatch final : public ArrayWatch {
 public:
  NotingWatch(Array<int16_t>& array, bool leaves) : array_(array), leaves_(leaves) {
    array.AddWatch(this);
  }
  void BeforeChange(std::size_t first, std::size_t) override { Told(first); }
  void BeforeWholeChange() override { Told(kWhole); }
  std::vector<std::size_t> told;

 private:
  void Told(std::size_t what) {
    told.push_back(what);
    if (leaves_) array_.RemoveWatch(this);
  }
  Array<int16_t>& array_;
  bool leaves_;
};

// A watch that removes itself while it is told leaves the array telling every other
// watch, older and newer, of that change and of every later one; it is told no more.
TEST(Array, AWatchThatRemovesItselfAsItIsToldLeavesTheOthersTold) {
  struct Case {
    const char* name;
    std::function<void(Array<int16_t>&)> change;
    std::size_t told;
  };
  const Case cases[] = {
      {"an element reached", [](Array<int16_t>& a) { a(1, 2) = 5; }, 7},
      {"a range of elements", [](Array<int16_t>& a) { a.Elements(4, 3)[0] = 5; }, 4},
      {"a fill", [](Array<int16_t>& a) { a.Fill(1); }, kWhole},
      {"a new shape", [](Array<int16_t>& a) { a.Redim(Dim(0, 2), Dim(0, 3)); }, kWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array<int16_t> a(Dim(0, 2), Dim(0, 3));
    NotingWatch oldest(a, false), leaving(a, true), newest(a, false);
    c.change(a);
    a(0, 0) = 1;
    const std::vector<std::size_t> both{c.told, 0};
    EXPECT_EQ(oldest.told, both);
    EXPECT_EQ(newest.told, both);
    EXPECT_EQ(leaving.told, std::vector<std::size_t>{c.told});
    a.RemoveWatch(&oldest);
    a.RemoveWatch(&newest);
  }
}
}  // namespace

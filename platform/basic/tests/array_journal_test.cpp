#include "platform/basic/array_journal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace {
using platform::basic::Array;
using platform::basic::ArrayJournal;
using platform::basic::Dim;

// A 600 x 300 table (a few thousand blocks) with a value in every element.
Array<int16_t> Table() {
  Array<int16_t> a(Dim(0, 599), Dim(0, 299));
  for (int r = 0; r <= 299; ++r)
    for (int c = 0; c <= 599; ++c) a(c, r) = static_cast<int16_t>(c * 7 + r);
  return a;
}

// Whatever path changes the array while its journal is open, the journal sees the
// change and gives the array back exactly; it holds only the blocks reached, unless the
// whole array was.
TEST(ArrayJournal, EveryPathOfAChangeIsSeenAndGivenBackExactly) {
  struct Case {
    const char* name;
    std::function<void(Array<int16_t>&)> change;
    bool whole;
  };
  const Case cases[] = {
      {"one element", [](Array<int16_t>& a) { a(3, 4) = -1; }, false},
      {"elements far apart", [](Array<int16_t>& a) { a(0, 0) = a(599, 299) = a(300, 150) = 5; }, false},
      {"a range of elements", [](Array<int16_t>& a) { a.Elements(1000, 900)[899] = 0; }, false},
      {"a new shape", [](Array<int16_t>& a) { a.Redim(Dim(0, 3)); }, true},
      {"a row added", [](Array<int16_t>& a) { a.RedimPreserve(Dim(0, 599), Dim(0, 300)); }, true},
      {"a fill", [](Array<int16_t>& a) { a.Fill(2); }, true},
      {"a raw pointer", [](Array<int16_t>& a) { a.data()[7] = 1; }, true},
      {"the raw bytes", [](Array<int16_t>& a) { a.Bytes()[1] = std::byte{9}; }, true},
      {"an assignment", [](Array<int16_t>& a) { a = Array<int16_t>(Dim(0, 1)); }, true},
      {"a move out of it", [](Array<int16_t>& a) { Array<int16_t> taken(std::move(a)); }, true},
      {"an element changed, then the whole array",
       [](Array<int16_t>& a) {
         a(10, 10) = 99;
         a.Fill(0);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array<int16_t> a = Table();
    const Array<int16_t> before = a;
    ArrayJournal<int16_t> j(a);
    EXPECT_TRUE(j.Unchanged());
    c.change(a);
    EXPECT_FALSE(a == before);
    EXPECT_FALSE(j.Unchanged());
    if (c.whole) {
      EXPECT_GE(j.Bytes(), before.Count() * sizeof(int16_t));
    } else {
      EXPECT_LT(j.Bytes(), before.Count() * sizeof(int16_t) / 20);
    }
    j.GiveBack();
    EXPECT_TRUE(a == before);
    EXPECT_TRUE(j.Unchanged());
  }
}

// A value only read through a non-const access, or written with the value it held,
// leaves the array unchanged; a journal stopped sees no later change, and two journals
// opened at different moments each give back their own moment.
TEST(ArrayJournal, JournalsOfTwoMomentsEachGiveBackTheirOwn) {
  Array<int16_t> a = Table();
  const Array<int16_t> first = a;
  auto older = std::make_unique<ArrayJournal<int16_t>>(a);
  a(5, 5) = a(5, 5);
  const int read = a(6, 6);
  EXPECT_EQ(read, 6 * 7 + 6);
  EXPECT_TRUE(older->Unchanged());
  a(5, 5) = 1;
  older->Stop();
  const Array<int16_t> second = a;
  ArrayJournal<int16_t> newer(a);
  a(5, 5) = 2;
  a(200, 200) = 3;
  EXPECT_FALSE(newer.Unchanged());
  newer.GiveBack();
  EXPECT_TRUE(a == second);
  older->GiveBack();
  EXPECT_TRUE(a == first);
  // The older journal was stopped: it is destroyed without touching the array.
  older.reset();
  a(1, 1) = 4;
  EXPECT_FALSE(newer.Unchanged());
}

}  // namespace

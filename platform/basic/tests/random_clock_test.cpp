#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/basic/clock.h"
#include "platform/basic/random.h"

namespace platform::basic {
namespace {

std::vector<float> Draw(int n) {
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.push_back(Rnd());
  return v;
}

TEST(Random, SameSeedSameSequence) {
  Randomize(1234);
  const auto a = Draw(50);
  Randomize(1234);
  EXPECT_EQ(Draw(50), a);
  Randomize(1235);
  EXPECT_NE(Draw(50), a);
}

TEST(Random, AStatePutBackRepeatsTheValuesDrawnSinceItWasTaken) {
  Randomize(77);
  Draw(3);
  const RandomState at = GetRandomState();
  const auto a = Draw(20);
  Randomize(78);
  Draw(5);
  SetRandomState(at);
  EXPECT_TRUE(GetRandomState() == at);
  EXPECT_EQ(Draw(20), a);
}

TEST(Random, ValuesInUnitIntervalAndRollsCoverRange) {
  Randomize(99);
  std::vector<int> counts(7, 0);
  double sum = 0;
  for (int i = 0; i < 60000; ++i) {
    const float r = Rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    sum += r;
  }
  EXPECT_NEAR(sum / 60000, 0.5, 0.01);
  for (int i = 0; i < 60000; ++i) {
    const int k = Roll(6);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 6);
    ++counts[k];
  }
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(counts[k], 10000, 500) << k;
  EXPECT_EQ(Roll(1), 1);
  EXPECT_EQ(Roll(0), 1);
}

TEST(Random, SeedSourceMakesClockReseedDeterministic) {
  uint32_t next = 10;
  SetSeedSource([&] { return next++; });
  Randomize();
  const auto a = Draw(10);
  Randomize(10);
  EXPECT_EQ(Draw(10), a);
  Randomize();  // seed 11
  const auto b = Draw(10);
  EXPECT_NE(a, b);
  SetSeedSource({});
  Randomize();  // back to the real clock: must not call the old source
  EXPECT_EQ(next, 12u);
}

TEST(Random, ClockReseedRepeatsUnderVirtualTime) {
  SetSeedSource({});  // seeds from the clock, whatever an earlier test installed
  SetVirtualClockStep(1);  // every read moves the clock, whatever an earlier test set
  UseVirtualClock();
  Randomize();
  const auto a = Draw(10);
  Randomize();  // the clock moved on by the read: another sequence
  const auto b = Draw(10);
  EXPECT_NE(a, b);
  UseVirtualClock();  // start again: the same reseeds give the same sequences
  Randomize();
  EXPECT_EQ(Draw(10), a);
  Randomize();
  EXPECT_EQ(Draw(10), b);
}

TEST(Clock, VirtualTimeMovesOnlyWhenAdvanced) {
  SetVirtualClockStep(0);
  UseVirtualClock(23LL * 3600 * 1000 + 59LL * 60 * 1000 + 59500, 0xFFFFFF00u);
  EXPECT_TRUE(IsVirtualClock());
  EXPECT_DOUBLE_EQ(Timer(), 86399.5);
  EXPECT_EQ(GetTickCount(), 0xFFFFFF00u);
  EXPECT_EQ(Timer(), Timer());
  AdvanceVirtualClock(700);  // past midnight, and the tick count wraps
  EXPECT_NEAR(Timer(), 0.2, 1e-9);
  EXPECT_EQ(GetTickCount(), 0xFFFFFF00u + 700u);
  EXPECT_LT(GetTickCount(), 1000u);
  const int64_t before = ClockMilliseconds();
  WaitMilliseconds(750);
  EXPECT_EQ(ClockMilliseconds() - before, 750);
  AdvanceVirtualClock(-5);
  EXPECT_EQ(ClockMilliseconds() - before, 750);
}

TEST(Clock, BusyWaitsOnVirtualTimeEnd) {
  SetVirtualClockStep(1);
  UseVirtualClock();
  // A loop polling the tick count until a deadline, as the 20 ms and 750 ms waits do.
  const uint32_t start = GetTickCount();
  int reads = 0;
  while (static_cast<int32_t>(GetTickCount() - start) < 750) ++reads;
  EXPECT_EQ(reads, 749);
  // Pause's guard: the timer of the day or, at the latest, the clock time.
  const double t0 = Timer();
  const int64_t c0 = ClockTimeSeconds();
  while (Timer() < t0 + 0.1 && ClockTimeSeconds() < c0 + 5) {
  }
  EXPECT_GE(Timer(), t0 + 0.1);
  SetVirtualClockStep(10);
  const int64_t m = ClockMilliseconds();
  EXPECT_EQ(ClockMilliseconds() - m, 10);
}

TEST(Clock, RealClockRuns) {
  UseRealClock();
  EXPECT_FALSE(IsVirtualClock());
  const double t = Timer();
  EXPECT_GE(t, 0.0);
  EXPECT_LT(t, 86400.0);
  const uint32_t a = GetTickCount();
  WaitMilliseconds(20);
  EXPECT_GE(static_cast<uint32_t>(GetTickCount() - a), 15u);
  AdvanceVirtualClock(100000);  // ignored under the real clock
  EXPECT_LT(static_cast<uint32_t>(GetTickCount() - a), 100000u);
}

}  // namespace
}  // namespace platform::basic
